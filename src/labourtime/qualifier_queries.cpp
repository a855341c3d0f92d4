#include "labourtime/qualifier_queries.h"

#include "VexaLibs/qualifiers.h"
#include "core/cipher.h"
#include "core/sql_fragments.h"

namespace vexa {
namespace {

Sql Qualifiers(std::string_view language, const Sql& condition) {
  return Fragment(R"(
      SELECT DISTINCT q.QualColID, q.TextStr AS QualColText, term.QualID, term.TextStr AS QualText,
        grp.QualGrpID, grp.TextStr AS GroupText
      FROM TB_Qual_Qual_TXT AS q
        INNER JOIN TB_SearchQualColID_QualID AS link ON q.QualColID = link.QualColID
        INNER JOIN TB_Search_QualID_TXT AS term
          ON link.QualID = term.QualID AND term.LangCode = {language}
        LEFT OUTER JOIN TB_SearchQualColGr_TXT AS grp
          ON link.QualGrpID = grp.QualGrpID AND grp.LangCode = {language}
      WHERE q.LangCode = {language} {condition}
      ORDER BY q.QualColID, term.QualID, grp.QualGrpID)",
                  EncryptText(language), condition);
}

// Empty for an unknown code.
Sql UsedQualifiers(int use) {
  switch (use) {
    case VEXA_USED_BY_BODIES:
      return "SELECT BodyQualColID FROM TB_LT_LT"_sql;
    case VEXA_USED_BY_WORKS:
      return "SELECT QualColID FROM TB_LT_LT"_sql;
    case VEXA_USED_BY_PARTS:
    case VEXA_USED_BY_PARTS_2:
      return Fragment("SELECT QualColID FROM {}TB_Part_Part", GetDatabasePrefix(Source::kPpdb));
    case VEXA_USED_BY_ADJUSTMENTS:
      return "SELECT QualColID FROM TB_AD_AD"_sql;
    default:
      return {};
  }
}

}  // namespace

Sql GetQualGroupListQuery(std::string_view language) {
  return MakeQuery("GetQualGroupListQuery",
                   "SELECT QualGrpID, TextStr FROM TB_SearchQualColGr_TXT WHERE LangCode = {}",
                   EncryptText(language));
}

Sql GetKindOfRepairQuery(std::string_view language) {
  return MakeQuery("GetKindOfRepairQuery",
                   "SELECT KorID, TextStr FROM TB_LT_Kor_TXT WHERE LangCode = {}",
                   EncryptText(language));
}

Sql GetQualColsQuery(std::string_view language, int qualifier_id) {
  return Qualifiers(language,
                    Fragment("AND q.QualColID = {} AND grp.QualGrpID IS NOT NULL", qualifier_id));
}

Sql GetQualColsExQuery(std::string_view language, std::span<const int> uses, int group_id) {
  Sql any_use;
  for (const int use : uses) {
    const Sql used = UsedQualifiers(use);
    if (used.empty()) continue;
    if (!any_use.empty()) any_use += "OR"_sql;
    any_use += Fragment("q.QualColID IN ({})", used);
  }
  Sql condition;
  if (group_id != 0) condition += Fragment("AND link.QualGrpID = {}", group_id);
  if (!any_use.empty()) condition += Fragment("AND ({})", any_use);
  return Qualifiers(language, condition);
}

}  // namespace vexa
