#include "coo/store/store.h"

#include <utility>

#include "core/lookups.h"
#include "core/state.h"

namespace vexa {
namespace {

void AddField(RowWriter& rows, StoreField::Kind kind, const Row& row, int column) {
  switch (kind) {
    case StoreField::kInteger:
      return rows.Fields(row.Int(column));
    case StoreField::kDecimal:
      return rows.Fields(Fixed{row.Float(column)});
    case StoreField::kText:
      return rows.Fields(row.Text(column));
    case StoreField::kCountry:
      return rows.Fields(GetCountryCodeById(row.Int(column)));
  }
}

}  // namespace

RecordSet ReadStore(const Sql& query) { return g_VexaData.OpenSet(query, Source::kCoo); }

void WriteStore(const Sql& batch) { g_VexaData.ExecuteQuery(batch, Source::kCoo); }

int InsertIntoStore(const Sql& batch) {
  const RecordSet ids = g_VexaData.ExecuteQuery(batch, Source::kCoo);
  return ids.empty() ? 0 : ids[0].Int(0);
}

std::string ListStore(const Sql& query, std::initializer_list<StoreField> fields) {
  return ListStore(query, [&](RowWriter& rows, const Row& row) {
    int column = 0;
    for (const StoreField& field : fields) {
      for (int i = 0; i < field.count; ++i) AddField(rows, field.kind, row, column++);
    }
    rows.Add();
  });
}

std::string ListStore(const Sql& query, FunctionRef<void(RowWriter&, const Row&)> add_row) {
  RowWriter rows;
  for (const Row& row : ReadStore(query)) add_row(rows, row);
  return rows.Take();
}

int CopyStoredText(std::string_view text, Buffer buffer) {
  if (std::cmp_greater_equal(text.size(), *buffer.length)) {
    *buffer.length = static_cast<int>(text.size()) + 1;
    return VEXA_BUFFER_TOO_SMALL;
  }
  CallKey::Require(buffer.data);
  buffer.data[text.copy(buffer.data, text.size())] = '\0';
  return VEXA_OK;
}

}  // namespace vexa
