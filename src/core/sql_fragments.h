// Pieces of SQL that the statements of several modules share.
#pragma once

#include <string_view>

#include "dataaccess/sql.h"
#include "dataaccess/vexa_data.h"

namespace vexa {

// The kind of repair whose text a work's name can do without.
inline constexpr int kSilentKorId = 4;

// "[name].dbo.", by which a statement on one source reaches the tables of another; empty when the
// source's connection text names no database.
Sql GetDatabasePrefix(Source source);

// The expression lower-cased, without blanks and dots: to be compared with NormalizeSearchText.
Sql SqlNormalizedExpr(const Sql& expression);

// These join the texts, in a language, of the ids in `column`. The prefix is empty or a database
// prefix, and an empty alias stands for the table's own name.

// An outer join of TB_Qual_Qual_TXT.
Sql JoinQualText(const Sql& prefix, const Sql& alias, std::string_view language, const Sql& column,
                 bool with_zero);

// An inner join of TB_Topic_ItemMp_TXT.
Sql JoinItemMpText(const Sql& prefix, const Sql& alias, std::string_view language,
                   const Sql& column);

// Outer joins of TB_Topic_ItemMp_TXT and TB_LT_Kor_TXT.
Sql JoinItemMpAndKorText(const Sql& prefix, const Sql& item_alias, const Sql& kor_alias,
                         std::string_view language, const Sql& item_column, const Sql& kor_column,
                         bool skip_silent_kor);

}  // namespace vexa
