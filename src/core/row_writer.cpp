#include "core/row_writer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/cipher.h"
#include "core/search_text.h"
#include "core/state.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa {
namespace {

constexpr std::string_view kPlainColumns[] = {"Make_Name", "Range_Name", "Type_Name", "VersionText",
                                              "axles"};

struct Column {
  Column(int column, std::string_view name)
      : index(column), plain(std::ranges::count(kPlainColumns, name) > 0) {}

  int index;
  bool plain;
};

std::string DateText(const DateTime& time) {
  return Format("{:02}.{:02}.{:04} {:02}:{:02}:{:02}", time.day, time.month, time.year, time.hour,
                time.minute, time.second);
}

std::string FieldText(const Row& row, Column column) {
  switch (row.Type(column.index)) {
    case ValueType::kInteger:
      return row.Text(column.index);
    case ValueType::kReal:
      return Format("{:f}", row.Double(column.index));
    case ValueType::kDateTime:
      return DateText(row.Date(column.index));
    case ValueType::kText:
      return column.plain ? row.Text(column.index) : DecryptText(row.View(column.index));
    default:
      return "";
  }
}

void AddRow(RowWriter& rows, const Row& row, const std::vector<Column>& fields) {
  for (const Column& field : fields) rows.Fields(FieldText(row, field));
  rows.Add();
}

}  // namespace

RowWriter::RowWriter()
    : field_separator_(g_FieldSeparator.Get()), row_separator_(g_RowSeparator.Get()) {}

void RowWriter::Put(int number) { text_ += IntToString(number); }

void RowWriter::Put(Fixed number) {
  if (!std::isfinite(number.value))
    throw CVexaException(VEXA_BAD_ARGUMENT, "an amount is out of range");
  Append(text_, "{:.{}f}", number.value, number.decimals);
}

void RowWriter::Put(const DateTime& time) { text_ += DateText(time); }

std::string FormatRecordset(const RecordSet& set, ColumnNames columns, int filter_index,
                            std::string_view filter) {
  std::vector<Column> fields;
  for (const std::string_view name : columns) fields.emplace_back(set.ColumnIndex(name), name);
  const std::string wanted = filter_index >= 0 ? NormalizeFilterText(filter) : "";

  RowWriter rows;
  for (const Row& row : set) {
    if (!wanted.empty() &&
        NormalizeFilterText(FieldText(row, fields.at(filter_index))).find(wanted) ==
            std::string::npos)
      continue;
    AddRow(rows, row, fields);
  }
  return rows.Take();
}

std::string FormatRecordsetAll(const RecordSet& set) {
  std::vector<Column> fields;
  for (const std::string& name : set.column_names())
    fields.emplace_back(static_cast<int>(fields.size()), name);
  RowWriter rows;
  for (const Row& row : set) AddRow(rows, row, fields);
  return rows.Take();
}

}  // namespace vexa
