/*
 * Supplies the SQL functions that translated statements call where SQLite lacks the server's
 * behaviour. SQLite enters through Guarded, which deals with nulls and exceptions and then calls a
 * body; the body reads its arguments and sets a result or an error. A body that sets neither gives
 * null, which is how the TRY_CAST variants answer a text that does not convert. AddFunctions must
 * have run on a connection before a statement that uses these names is prepared there.
 */
#include "dataaccess/embedded/functions.h"

#include <new>
#include <utility>

#include "dataaccess/embedded/values.h"
#include "platform/text.h"

namespace vexa::embedded {
namespace {

using Body = void(sqlite3_context* call, sqlite3_value** arguments);

std::string_view TextOf(sqlite3_value* value) {
  // The text must be asked for before its size, because the call may convert the value and so
  // change its length. Nulls do not get this far, so a null pointer means that memory ran out.
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
  if (text == nullptr) throw std::bad_alloc();
  return {text, static_cast<size_t>(sqlite3_value_bytes(value))};
}

void ReturnText(sqlite3_context* call, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, which may be gone once the body returns.
  sqlite3_result_text64(call, text.c_str(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void Like(sqlite3_context* call, sqlite3_value** arguments) {
  sqlite3_result_int(call, MatchesLike(TextOf(arguments[0]), TextOf(arguments[1])));
}

void Lower(sqlite3_context* call, sqlite3_value** arguments) {
  ReturnText(call, ToLower(TextOf(arguments[0])));
}

void NoConversion(sqlite3_context* call, std::string_view what) {
  sqlite3_result_error(call, what.data(), static_cast<int>(what.size()));
}

// The server's collation ignores case, and REPLACE follows it, here for ASCII letters as "=" does.
void Replace(sqlite3_context* call, sqlite3_value** arguments) {
  const std::string_view text = TextOf(arguments[0]);
  const std::string_view pattern = TextOf(arguments[1]);
  const std::string_view replacement = TextOf(arguments[2]);
  std::string replaced;
  // Everything before this position has been copied. For "aXbx" with "x" replaced by "--", the
  // match at 1 adds "a--" and moves it to 2, and the match at 3 adds "b--" and moves it to 4.
  size_t kept = 0;
  // An empty pattern leaves the text as it is; it would match everywhere without moving on, and
  // the loop would not end.
  for (size_t at = 0; !pattern.empty() && at + pattern.size() <= text.size();) {
    if (EqualsIgnoreCase(text.substr(at, pattern.size()), pattern)) {
      replaced.append(text.substr(kept, at - kept)).append(replacement);
      // Goes on behind the match, so matches do not overlap and the replacement is not searched.
      at = kept = at + pattern.size();
    } else {
      ++at;
    }
  }
  ReturnText(call, replaced.append(text.substr(kept)));
}

// A text that does not convert fails under CAST and gives null under TRY_CAST.
template <bool kFails>
void ToInteger(sqlite3_context* call, sqlite3_value** arguments) {
  if (const auto number = ParseInteger(TextOf(arguments[0]))) {
    sqlite3_result_int64(call, *number);
  } else if (kFails) {
    NoConversion(call, "a text is no whole number");
  }
}

template <bool kFails>
void ToReal(sqlite3_context* call, sqlite3_value** arguments) {
  if (const auto number = ParseReal(TextOf(arguments[0]))) {
    sqlite3_result_double(call, *number);
  } else if (kFails) {
    NoConversion(call, "a text is no number");
  }
}

template <bool kFails>
void ToBit(sqlite3_context* call, sqlite3_value** arguments) {
  // Takes the words TRUE and FALSE in any case, or a whole number, of which all but 0 give 1: "-5"
  // becomes 1.
  const std::string_view text = TrimBlanks(TextOf(arguments[0]));
  const bool is_true = EqualsIgnoreCase(text, "TRUE");
  if (is_true || EqualsIgnoreCase(text, "FALSE")) {
    sqlite3_result_int(call, is_true);
  } else if (const auto number = ParseInteger(text)) {
    sqlite3_result_int(call, *number != 0);
  } else if (kFails) {
    NoConversion(call, "a text is no bit value");
  }
}

template <bool kFails>
void ToDateTime(sqlite3_context* call, sqlite3_value** arguments) {
  if (const auto date = ParseDateTime(TextOf(arguments[0]))) {
    // A date is returned as text, in the form that ParseDateTime gives it.
    ReturnText(call, *date);
  } else if (kFails) {
    NoConversion(call, "a text is no date");
  }
}

// A whole number outside the range of its type fails under CAST and gives null under TRY_CAST.
void InRange(sqlite3_context* call, sqlite3_value** arguments) {
  // The arguments are the number, its lowest and highest allowed values, and whether to fail. Both
  // bounds belong to the range: with 0 and 255, 255 passes and 256 does not.
  const sqlite3_int64 number = sqlite3_value_int64(arguments[0]);
  if (number >= sqlite3_value_int64(arguments[1]) && number <= sqlite3_value_int64(arguments[2])) {
    sqlite3_result_value(call, arguments[0]);
  } else if (sqlite3_value_int(arguments[3]) != 0) {
    NoConversion(call, "a number lies outside the range of its type");
  }
}

// The digits of a number that a text of the given length must hold: a varchar shows "*" where
// they do not fit, an nvarchar fails.
void NumberText(sqlite3_context* call, sqlite3_value** arguments) {
  const std::string_view text = TextOf(arguments[0]);
  // A sign or decimal point takes up room too: -12 needs a length of 3. The comparison is made for
  // mixed signs, so a negative length counts as too short and not as a huge one.
  if (std::cmp_less_equal(text.size(), sqlite3_value_int64(arguments[1]))) {
    ReturnText(call, std::string(text));
  } else if (sqlite3_value_int(arguments[2]) != 0) {
    ReturnText(call, "*");
  } else {
    NoConversion(call, "a number is too long for its text");
  }
}

void Divisor(sqlite3_context* call, sqlite3_value** arguments) {
  // Compared as a real number, so 0 and 0.0 both fail. The value itself is passed on unchanged,
  // and a whole number therefore still divides as one.
  if (sqlite3_value_double(arguments[0]) == 0) {
    sqlite3_result_error(call, "division by zero", -1);
  } else {
    sqlite3_result_value(call, arguments[0]);
  }
}

void IsNumeric(sqlite3_context* call, sqlite3_value** arguments) {
  const int type = sqlite3_value_type(arguments[0]);
  // Null is none of these types and gives 0. For that reason this body is registered without the
  // null check of Guarded.
  sqlite3_result_int(call, type == SQLITE_INTEGER || type == SQLITE_FLOAT ||
                               (type == SQLITE_TEXT && IsNumericText(TextOf(arguments[0]))));
}

// No exception may cross SQLite's frames, and the bodies throw only for lack of memory.
template <Body kBody, bool kNullGivesNull = true>
void Guarded(sqlite3_context* call, int count, sqlite3_value** arguments) noexcept {
  for (int i = 0; kNullGivesNull && i < count; ++i) {
    // Leaving without a result makes the call null, as an operator on a null would be.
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
  // SQLite refuses a call with another number of arguments, so the bodies index them without
  // checking.
  int arguments;
  void (*entry)(sqlite3_context*, int, sqlite3_value**);
};

constexpr Function kFunctions[] = {
    {"tsql_like", 2, Guarded<Like>},
    {"tsql_lower", 1, Guarded<Lower>},
    {"tsql_replace", 3, Guarded<Replace>},
    {"tsql_int", 1, Guarded<ToInteger<true>>},
    {"tsql_try_int", 1, Guarded<ToInteger<false>>},
    {"tsql_float", 1, Guarded<ToReal<true>>},
    {"tsql_try_float", 1, Guarded<ToReal<false>>},
    {"tsql_bit", 1, Guarded<ToBit<true>>},
    {"tsql_try_bit", 1, Guarded<ToBit<false>>},
    {"tsql_datetime", 1, Guarded<ToDateTime<true>>},
    {"tsql_try_datetime", 1, Guarded<ToDateTime<false>>},
    {"tsql_in_range", 4, Guarded<InRange>},
    {"tsql_number_text", 3, Guarded<NumberText>},
    {"tsql_divisor", 1, Guarded<Divisor>},
    {"tsql_isnumeric", 1, Guarded<IsNumeric, false>},
};

}  // namespace

void AddFunctions(Database& database) {
  for (const Function& function : kFunctions) {
    // SQLite admits only deterministic functions in a generated column, and ConstantDefault relies
    // on that to tell a constant default from one that changes with time. A body added here must
    // therefore depend on its arguments alone.
    database.Check(sqlite3_create_function_v2(database.handle(), function.name, function.arguments,
                                              SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                              function.entry, nullptr, nullptr, nullptr));
  }
}

}  // namespace vexa::embedded
