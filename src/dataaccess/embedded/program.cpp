#include "dataaccess/embedded/program.h"

#include <charconv>
#include <new>
#include <optional>

#include "dataaccess/embedded/errors.h"
#include "dataaccess/embedded/values.h"
#include "platform/text.h"

namespace vexa::embedded {
namespace {

struct ValueDeleter {
  void operator()(sqlite3_value* value) const { sqlite3_value_free(value); }
};

}  // namespace

// What a batch carries from one statement to the next. A variable without a value is null.
struct BatchState {
  const std::vector<Literal>& literals;
  std::vector<std::unique_ptr<sqlite3_value, ValueDeleter>> variables;
  std::optional<int64_t> identity;
};

namespace {

struct StatementResetter {
  void operator()(Statement* statement) const { statement->Reset(); }
};

std::string FromHex(std::string_view digits) {
  const auto value = [](char c) { return IsDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10; };
  std::string bytes(digits.size() / 2, '\0');
  for (size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<char>(value(digits[2 * i]) << 4 | value(digits[2 * i + 1]));
  return bytes;
}

int BindLiteral(sqlite3_stmt* statement, int number, const Literal& literal) {
  const std::string_view text = literal.text;
  if (literal.kind == LiteralKind::kInteger) {
    int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return sqlite3_bind_int64(statement, number, value);
  }
  if (literal.kind == LiteralKind::kReal) {
    const std::optional<double> value = ParseReal(text);
    if (!value) Fail("a number is out of range");
    return sqlite3_bind_double(statement, number, *value);
  }
  if (literal.kind == LiteralKind::kBinary) {
    const std::string bytes = FromHex(text);
    return sqlite3_bind_blob64(statement, number, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
  }
  if (IsWrittenAsIs(text))
    return sqlite3_bind_text64(statement, number, text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
  const std::string plain = TextValue(text);
  return sqlite3_bind_text64(statement, number, plain.data(), plain.size(), SQLITE_TRANSIENT,
                             SQLITE_UTF8);
}

// A parameter that is left unbound is null.
void Bind(Statement& statement, const Step& step, const BatchState& state) {
  int number = 0;
  for (const auto [kind, index] : step.parameters) {
    ++number;
    if (kind == Parameter::kLiteral) {
      statement.Check(BindLiteral(statement.handle(), number, state.literals[index]));
    } else if (kind == Parameter::kVariable && state.variables[index]) {
      statement.Check(sqlite3_bind_value(statement.handle(), number, state.variables[index].get()));
    } else if (kind == Parameter::kIdentity && state.identity) {
      statement.Check(sqlite3_bind_int64(statement.handle(), number, *state.identity));
    }
  }
}

void AddValue(RecordSet& rows, const Statement& statement, int column, Type type) {
  switch (sqlite3_column_type(statement.handle(), column)) {
    case SQLITE_NULL:
      return rows.AddNull();
    case SQLITE_INTEGER:
      if (type != Type::kReal)
        return rows.AddInteger(sqlite3_column_int64(statement.handle(), column));
      [[fallthrough]];
    case SQLITE_FLOAT:
      return rows.AddReal(sqlite3_column_double(statement.handle(), column));
    case SQLITE_TEXT:
      return rows.AddBytes(type == Type::kDateTime ? ValueType::kDateTime : ValueType::kText,
                           statement.Bytes(column));
    default:
      return rows.AddBytes(ValueType::kBinary, statement.Bytes(column));
  }
}

RecordSet ReadRows(Statement& statement, const Columns& columns) {
  std::vector<std::string> names;
  names.reserve(columns.size());
  for (const Column& column : columns) names.push_back(column.name);
  RecordSet rows(std::move(names));
  while (statement.NextRow()) {
    int index = 0;
    for (const Column& column : columns) AddValue(rows, statement, index++, column.declared.type);
  }
  return rows;
}

void ReadVariables(Statement& statement, const Step& step, BatchState& state) {
  while (statement.NextRow()) {
    int column = 0;
    for (const size_t slot : step.variables) {
      state.variables[slot].reset(
          sqlite3_value_dup(sqlite3_column_value(statement.handle(), column++)));
      if (!state.variables[slot]) throw std::bad_alloc();
    }
  }
}

}  // namespace

Program::Program(Plan plan) : plan_(std::move(plan)), statements_(plan_.steps.size()) {
  for (const Step& step : plan_.steps) {
    memory_ += sizeof(Step) + step.sql.size() + step.parameters.size() * sizeof(Parameter) +
               step.columns.size() * sizeof(Column);
  }
}

RecordSet Program::Run(Database& database, const Shape& batch) {
  BatchState state = {batch.literals()};
  state.variables.resize(plan_.variable_count);
  RecordSet rows;
  for (size_t next = 0; next < plan_.steps.size();) {
    const Step& step = plan_.steps[next];
    if (step.kind == Step::kJump) {
      next = step.target;
      continue;
    }
    try {
      next = RunStep(database, next, state, rows);
    } catch (const CVexaException& failure) {
      if (!step.statement) throw;
      throw StatementError(failure, *step.statement);
    }
  }
  return rows;
}

size_t Program::RunStep(Database& database, size_t next, BatchState& state, RecordSet& rows) {
  const Step& step = plan_.steps[next];
  Statement& statement = Prepared(database, next++);
  const std::unique_ptr<Statement, StatementResetter> reset_at_end(&statement);
  Bind(statement, step, state);
  if (step.kind == Step::kSelect) {
    rows = ReadRows(statement, step.columns);
  } else if (step.kind == Step::kAssign) {
    ReadVariables(statement, step, state);
  } else if (step.kind == Step::kBranch) {
    if (!statement.NextRow()) next = step.target;
  } else {
    statement.NextRow();
    if (step.kind == Step::kInsertWithIdentity && sqlite3_changes(database.handle()) > 0)
      state.identity = sqlite3_last_insert_rowid(database.handle());
  }
  return next;
}

Statement& Program::Prepared(Database& database, size_t step) {
  Statement& statement = statements_[step];
  if (statement.handle() == nullptr) {
    statement = Statement(database, plan_.steps[step].sql);
    memory_ += sqlite3_stmt_status(statement.handle(), SQLITE_STMTSTATUS_MEMUSED, 0);
  }
  return statement;
}

}  // namespace vexa::embedded
