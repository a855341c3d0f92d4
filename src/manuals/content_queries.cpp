#include "manuals/content_queries.h"

#include "core/cipher.h"
#include "platform/function_ref.h"

namespace vexa {
namespace {

// One way from a unit to its elements `c`.
struct Placement {
  Sql tables;
  Sql condition;
  Sql columns = {};  // These two begin with a comma.
  Sql grouping = {};
};

Placement OnPanels(int manual_id) {
  const Sql columns = ", p.Panel, p.Field, MaxField.MaxFieldAmt, p.BlockID"_sql;
  return {Fragment(R"(TB_TM_Panels AS p
        INNER JOIN (
          SELECT Panel, MAX(Field) AS MaxFieldAmt FROM TB_TM_Panels WHERE ManualID = {}
          GROUP BY Panel) AS MaxField ON MaxField.Panel = p.Panel
        INNER JOIN TB_TM_BlockContent AS c ON c.BlockID = p.BlockID)",
                   manual_id),
          Fragment("p.ManualID = {}", manual_id), columns, columns};
}

Placement InCells(int table_id) {
  return {R"(TB_TM_TableContent AS p
        INNER JOIN TB_TM_Tables AS tb ON tb.TableID = p.TableID
        INNER JOIN TB_TM_BlockContent AS c ON c.BlockID = p.BlockID)"_sql,
          Fragment("p.TableID = {}", table_id),
          Fragment(R"(, p.Row, p.Col,
        (SELECT MAX(m.Col) FROM TB_TM_TableContent AS m WHERE m.TableID = {}) AS MaxCol,
        tb.Visible, p.BlockID)",
                   table_id),
          ", p.Row, p.Col, tb.Visible, p.BlockID"_sql};
}

Placement InErrorCodes(const ManualUnit& unit, const Sql& block, int order) {
  Sql condition = Fragment("p.EcTableID = {}", unit.id);
  if (unit.only_row != 0) condition += Fragment("AND p.Row = {}", unit.only_row);
  const Sql grouping = Fragment(", p.Row, p.MID, p.PID, p.FMI, {}", block);
  return {Fragment(R"(TB_TM_ErrorCodeTableContent AS p
        INNER JOIN TB_TM_BlockContent AS c ON c.BlockID = {})",
                   block),
          condition, Fragment("{} AS SubBlockID, {} AS _Order", grouping, order), grouping};
}

// Makes a whole statement of a select that gives OrderID and the placement's columns.
Sql InPageOrder(const ManualUnit& unit, FunctionRef<Sql(const Placement&)> select) {
  switch (unit.kind) {
    case UnitKind::kPanels:
      return MakeQuery("WriteManualBlockQuery1", "{} ORDER BY p.Panel, p.Field, c.OrderID",
                       select(OnPanels(unit.id)));
    case UnitKind::kTable:
      return MakeQuery("WriteManualTableQuery4", "{} ORDER BY p.Row, p.Col, c.OrderID",
                       select(InCells(unit.id)));
    case UnitKind::kErrorCodeTable:
      return MakeQuery("WriteErrorCodeTableQuery3", "{} UNION ALL {} ORDER BY Row, _Order, OrderID",
                       select(InErrorCodes(unit, "p.DescrBlockID"_sql, 1)),
                       select(InErrorCodes(unit, "p.SolutBlockID"_sql, 2)));
    case UnitKind::kComponentList:
      break;
  }
  return MakeQuery("WriteWdContentBlockQuery", "{} ORDER BY c.OrderID",
                   select({"TB_TM_BlockContent AS c"_sql, Fragment("c.BlockID = {}", unit.id)}));
}

Sql JoinImage() {
  return Fragment(
      "LEFT OUTER JOIN TB_Image AS i ON i.ImageID = c.ContentID AND c.KindOfContentID IN ({}, {})",
      kImageContent, kDrawingContent);
}

Sql JoinText(int text_kind, std::string_view language) {
  return Fragment(R"(
        LEFT OUTER JOIN TB_TM_Texts AS t ON t.TmTextID = c.ContentID AND c.KindOfContentID = {}
        LEFT OUTER JOIN TB_TM_Texts_TXT AS tx ON tx.TextID = t.TextID AND tx.LangCode = {})",
                  text_kind, EncryptText(language));
}

Sql JoinLinkedManuals(const ManualScope& scope) {
  return Fragment(R"(
        LEFT OUTER JOIN TB_TM_TypeManuals AS tm ON tm.Type_ID = {type} AND tm.ItemMpID = c.LinkID
        LEFT OUTER JOIN TB_TM_AutoTypeManuals AS am ON am.ItemMpID = c.LinkID AND {applies})",
                  scope.type_id, AutoTypeApplies("am"_sql, scope.auto_type));
}

}  // namespace

Sql WriteManualBlockQuery(const ManualUnit& unit, const ManualScope& scope) {
  const int text_kind = unit.kind == UnitKind::kComponentList ? kComponentContent : kTextContent;
  const Sql joins = JoinText(text_kind, scope.language) + JoinImage() + JoinLinkedManuals(scope);
  return InPageOrder(unit, [&](const Placement& place) {
    return Fragment(R"(
      SELECT c.ContentID, c.KindOfContentID, c.KindOfLinkID, c.LinkID, c.OrderID,
        RTRIM(c.PreText) AS PreText, c.FormatID, tx.TextStr,
        COUNT(DISTINCT tm.ItemMpID) AS TmLinkEx, COUNT(DISTINCT am.ItemMpID) AS AtmLinkEx,
        i.ImageName, tx.TextID {columns}
      FROM {tables} {joins}
      WHERE {condition}
      GROUP BY c.ContentID, c.KindOfContentID, c.KindOfLinkID, c.LinkID, c.OrderID, c.PreText,
        c.FormatID, tx.TextStr, i.ImageName, tx.TextID {grouping})",
                    place.columns, place.tables, joins, place.condition, place.grouping);
  });
}

Sql WriteManualBlockQueryEx(const ManualUnit& unit) {
  static constexpr int kKinds[] = {kTableContent, kImageContent, kDrawingContent,
                                   kErrorCodeTableContent};
  return InPageOrder(unit, [&](const Placement& place) {
    return Fragment(R"(
      SELECT c.ContentID, c.KindOfContentID, i.ImageName, c.OrderID {columns}
      FROM {tables} {image}
      WHERE {condition} AND c.KindOfContentID IN ({kinds}))",
                    place.columns, place.tables, JoinImage(), place.condition, SqlList(kKinds));
  });
}

}  // namespace vexa
