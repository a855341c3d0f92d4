#include "dataaccess/embedded/functions.h"

#include <new>

#include "dataaccess/embedded/values.h"
#include "platform/text.h"

namespace vexa::embedded {
namespace {

using Body = void(sqlite3_context* call, sqlite3_value** arguments);

std::string_view TextOf(sqlite3_value* value) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
  if (text == nullptr) throw std::bad_alloc();
  return {text, static_cast<size_t>(sqlite3_value_bytes(value))};
}

void ReturnText(sqlite3_context* call, const std::string& text) {
  sqlite3_result_text64(call, text.c_str(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void Like(sqlite3_context* call, sqlite3_value** arguments) {
  sqlite3_result_int(call, MatchesLike(TextOf(arguments[0]), TextOf(arguments[1])));
}

void Lower(sqlite3_context* call, sqlite3_value** arguments) {
  ReturnText(call, ToLower(TextOf(arguments[0])));
}

// A text that is no number gives null, not an error: SQLite may convert a row before it tests the
// condition that would have left it out.
void ToInteger(sqlite3_context* call, sqlite3_value** arguments) {
  if (const auto number = ParseInteger(TextOf(arguments[0]))) sqlite3_result_int64(call, *number);
}

void ToReal(sqlite3_context* call, sqlite3_value** arguments) {
  if (const auto number = ParseReal(TextOf(arguments[0]))) sqlite3_result_double(call, *number);
}

void ToBit(sqlite3_context* call, sqlite3_value** arguments) {
  const std::string_view text = Trim(TextOf(arguments[0]));
  const bool is_true = EqualsIgnoreCase(text, "TRUE");
  if (is_true || EqualsIgnoreCase(text, "FALSE")) {
    sqlite3_result_int(call, is_true);
  } else if (const auto number = ParseInteger(text)) {
    sqlite3_result_int(call, *number != 0);
  } else {
    sqlite3_result_error(call, "a text is no bit value", -1);
  }
}

void ToDateTime(sqlite3_context* call, sqlite3_value** arguments) {
  if (const auto date = ParseDateTime(TextOf(arguments[0]))) {
    ReturnText(call, *date);
  } else {
    sqlite3_result_error(call, "a text is no date", -1);
  }
}

void Divisor(sqlite3_context* call, sqlite3_value** arguments) {
  if (sqlite3_value_double(arguments[0]) == 0) {
    sqlite3_result_error(call, "division by zero", -1);
  } else {
    sqlite3_result_value(call, arguments[0]);
  }
}

// SQL Server also admits what converts to money, where commas may stand among the digits.
void IsNumeric(sqlite3_context* call, sqlite3_value** arguments) {
  const int type = sqlite3_value_type(arguments[0]);
  const std::string text =
      type == SQLITE_TEXT ? RemoveCharacters(Trim(TextOf(arguments[0])), ",") : "";
  sqlite3_result_int(
      call, type == SQLITE_INTEGER || type == SQLITE_FLOAT || (!text.empty() && ParseReal(text)));
}

// No exception may cross SQLite's frames, and the bodies throw only for lack of memory.
template <Body kBody, bool kNullGivesNull = true>
void Guarded(sqlite3_context* call, int count, sqlite3_value** arguments) noexcept {
  for (int i = 0; kNullGivesNull && i < count; ++i) {
    if (sqlite3_value_type(arguments[i]) == SQLITE_NULL) return;
  }
  try {
    kBody(call, arguments);
  } catch (...) {
    sqlite3_result_error_nomem(call);
  }
}

struct Function {
  const char* name;
  int arguments;
  void (*entry)(sqlite3_context*, int, sqlite3_value**);
};

constexpr Function kFunctions[] = {
    {"tsql_like", 2, Guarded<Like>},       {"tsql_lower", 1, Guarded<Lower>},
    {"tsql_int", 1, Guarded<ToInteger>},   {"tsql_float", 1, Guarded<ToReal>},
    {"tsql_bit", 1, Guarded<ToBit>},       {"tsql_datetime", 1, Guarded<ToDateTime>},
    {"tsql_divisor", 1, Guarded<Divisor>}, {"tsql_isnumeric", 1, Guarded<IsNumeric, false>},
};

}  // namespace

void AddFunctions(Database& database) {
  for (const Function& function : kFunctions) {
    database.Check(sqlite3_create_function_v2(database.handle(), function.name, function.arguments,
                                              SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                              function.entry, nullptr, nullptr, nullptr));
  }
}

}  // namespace vexa::embedded
