// The statements that write. Each function starts behind the keywords that name its statement, and
// adds steps to the plan.
#pragma once

#include <string_view>

#include "dataaccess/embedded/query_translator.h"
#include "dataaccess/embedded/script.h"

namespace vexa::embedded {

// changes.cpp
void TranslateInsert(Script& script);
void TranslateUpdate(Script& script);
void TranslateDelete(Script& script);

// The rows of a query, converted for the columns or variables that receive them.
std::string CastRows(const Query& query, const Columns& targets,
                     Expression (*cast)(Expression, const Column&));

void AddChange(Script& script, std::string_view sql, Step::Kind kind = Step::kChange);

// definitions.cpp
void TranslateCreateTable(Script& script);
// Starts behind CREATE.
void TranslateCreateIndex(Script& script);
void TranslateDropTable(Script& script);
// Keeps the whole text of the script under a name.
void StoreRoutine(Script& script, std::string_view name);

}  // namespace vexa::embedded
