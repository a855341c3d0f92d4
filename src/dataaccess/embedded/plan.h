// A translated batch: statements for SQLite, and the order in which they run.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dataaccess/embedded/shape.h"
#include "dataaccess/embedded/types.h"

namespace vexa::embedded {

// Where the value of a "?" comes from.
struct Parameter {
  enum Kind : char { kLiteral = 'L', kVariable = 'V', kIdentity = 'I' };

  Kind kind;
  size_t index = 0;
};

// Stands for a parameter in SQL that is still being put together.
std::string Placeholder(Parameter parameter);

struct Step {
  enum Kind {
    kChange,
    // Also notes the new row's identity value.
    kInsertWithIdentity,
    // Its rows become the result of the batch.
    kSelect,
    // Its last row, if any, goes into `variables`.
    kAssign,
    // Without a row, the batch goes on at `target`.
    kBranch,
    // Has no SQL: the batch goes on at `target`.
    kJump,
  };

  // Turns the placeholders into parameters.
  explicit Step(Kind step_kind, std::string_view sql_with_placeholders = "");

  Kind kind;
  std::string sql;
  std::vector<Parameter> parameters;
  Columns columns;
  std::vector<size_t> variables;
  size_t target = 0;
  // Where the statement of the batch that made it begins in the text of the shape.
  std::optional<size_t> statement;
};

struct Plan {
  // Whether it serves another batch of the shape that it was made from.
  bool Fits(const Shape& shape) const;

  std::vector<Step> steps;
  size_t variable_count = 0;
  bool writes = false;
  bool changes_schema = false;
  // The literals, by number, whose values went into the translation.
  std::vector<std::pair<size_t, std::string>> constants;
};

}  // namespace vexa::embedded
