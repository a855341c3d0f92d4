#include "labourtime/part_filter_queries.h"

#include "core/sql_fragments.h"
#include "core/state.h"
#include "platform/format.h"

namespace vexa {

std::string PartNumberSearch::Pattern() const { return Format("%{}%", part_nr); }

Sql PartNumberChain(const Sql& prefix, int country_id, const PartNumberSearch& search) {
  // The server wants a function named with its schema, which a prefix brings along.
  const Sql schema = prefix.empty() ? "dbo."_sql : prefix;
  return search.partial ? Fragment("{}funGetPartialChainContentPartNr({}, {}, {})", schema,
                                   country_id, search.make_id, search.Pattern())
                        : Fragment("{}funGetChainContentPartNr({}, {}, {})", schema, country_id,
                                   search.make_id, search.part_nr);
}

Sql GetInPartsForFilter(int type_id, int body_id, int country_id, const PartNumberSearch& search) {
  if (!g_PpdbConnectionSet) return "SELECT 0 AS ItemMpID, 0 AS Type_ID"_sql;
  const Sql prefix = GetDatabasePrefix(Source::kPpdb);
  return MakeQuery("GetInPartsForFilter", R"(
      SELECT DISTINCT part.ItemMpID, part.Type_ID
      FROM {ppdb}TB_Part_Part AS part
        LEFT OUTER JOIN {ppdb}TB_Part_PartSet AS link ON part.PartID = link.PartID
        INNER JOIN {ppdb}TB_Part_Part AS member
          ON ISNULL(link.SetPartID, part.PartID) = member.PartID
      WHERE part.Type_ID = {type} AND part.CountryID IN (0, {country})
        AND part.BodyQualColID IN (0, {body})
        AND member.PartNr IN (SELECT ChainContentPartNr FROM {chain} AS chain))",
                   prefix, type_id, country_id, body_id,
                   PartNumberChain(prefix, country_id, search));
}

Sql GetInPartBodiesQuery(int type_id, int country_id, std::string_view language) {
  return MakeQuery("GetInPartBodiesQuery", R"(
      SELECT DISTINCT part.BodyQualColID, body.TextStr
      FROM TB_Part_Part AS part {body_text}
      WHERE part.Type_ID = {type} AND part.CountryID IN (0, {country})
        AND body.QualColID IS NOT NULL
      ORDER BY part.BodyQualColID)",
                   JoinQualText(GetDatabasePrefix(Source::kDat), "body"_sql, language,
                                "part.BodyQualColID"_sql, false),
                   type_id, country_id);
}

}  // namespace vexa
