// Reading and writing the cost-of-ownership database.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/frame.h"
#include "core/row_writer.h"
#include "dataaccess/record_set.h"
#include "dataaccess/sql.h"
#include "platform/function_ref.h"

namespace vexa {

RecordSet ReadStore(const Sql& query);

// Takes effect wholly or not at all.
void WriteStore(const Sql& batch);

// The same for a batch that ends by selecting an id. Gives 0 when it selects none.
int InsertIntoStore(const Sql& batch);

// How one or more neighbouring columns are printed.
struct StoreField {
  enum Kind { kInteger, kDecimal, kText, kCountry };

  Kind kind;
  int count = 1;
};
constexpr StoreField operator*(int count, StoreField field) { return {field.kind, count}; }

inline constexpr StoreField kIntField{StoreField::kInteger};
inline constexpr StoreField kDecimalField{StoreField::kDecimal};  // single precision, two decimals
inline constexpr StoreField kTextField{StoreField::kText};
inline constexpr StoreField kCountryField{StoreField::kCountry};  // an id, printed as its code

// The statement's rows as result text: ListStore(query, {2 * kIntField, kTextField}).
std::string ListStore(const Sql& query, std::initializer_list<StoreField> fields);

// The same for rows that are not simply their columns.
std::string ListStore(const Sql& query, FunctionRef<void(RowWriter&, const Row&)> add_row);

// Hands out a text as it is stored, and gives the status. The length is set only when the text does
// not fit.
int CopyStoredText(std::string_view text, Buffer buffer);

}  // namespace vexa
