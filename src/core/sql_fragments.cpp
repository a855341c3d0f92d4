#include "core/sql_fragments.h"

#include "core/cipher.h"
#include "core/state.h"
#include "platform/text.h"

namespace vexa {
namespace {

struct TextTable {
  Sql name;
  Sql key;
};

TextTable ItemTexts() { return {"TB_Topic_ItemMp_TXT"_sql, "ItemMpID"_sql}; }

// "JOIN ... ON ...", without the text of `skipped_id` when there is one.
Sql JoinText(const Sql& prefix, const TextTable& table, const Sql& alias, std::string_view language,
             const Sql& column, std::optional<int> skipped_id = {}) {
  const Sql& name = alias.empty() ? table.name : alias;
  Sql join = Fragment("JOIN {}{} AS {text} ON {} = {text}.{} AND {text}.LangCode = {}", prefix,
                      table.name, name, column, table.key, EncryptText(language));
  if (skipped_id) join += Fragment("AND {}.{} <> {}", name, table.key, *skipped_id);
  return join;
}

}  // namespace

Sql GetDatabasePrefix(Source source) {
  const std::string name =
      ConnectionEntry(g_VexaData.GetConnectionString(source), "database").value_or("");
  return name.empty() ? Sql() : Fragment("{}.dbo.", SqlName(ToLower(name)));
}

Sql SqlNormalizedExpr(const Sql& expression) {
  return Fragment("REPLACE(REPLACE(LOWER({}), ' ', ''), '.', '')", expression);
}

Sql JoinQualText(const Sql& prefix, const Sql& alias, std::string_view language, const Sql& column,
                 bool with_zero) {
  return "LEFT OUTER"_sql + JoinText(prefix, {"TB_Qual_Qual_TXT"_sql, "QualColID"_sql}, alias,
                                     language, column, with_zero ? std::nullopt : std::optional(0));
}

Sql JoinItemMpText(const Sql& prefix, const Sql& alias, std::string_view language,
                   const Sql& column) {
  return "INNER"_sql + JoinText(prefix, ItemTexts(), alias, language, column);
}

Sql JoinItemMpAndKorText(const Sql& prefix, const Sql& item_alias, const Sql& kor_alias,
                         std::string_view language, const Sql& item_column, const Sql& kor_column,
                         bool skip_silent_kor) {
  return Fragment(
      "LEFT OUTER {} LEFT OUTER {}",
      JoinText(prefix, ItemTexts(), item_alias, language, item_column),
      JoinText(prefix, {"TB_LT_Kor_TXT"_sql, "KorID"_sql}, kor_alias, language, kor_column,
               skip_silent_kor ? std::optional(kSilentKorId) : std::nullopt));
}

}  // namespace vexa
