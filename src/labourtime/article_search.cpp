#include "labourtime/article_search.h"

#include "core/cipher.h"
#include "labourtime/fill_queries.h"

namespace vexa {

std::vector<Sql> GetItemMpID4genArtQueries(int type_id, int country_id,
                                           const ArticleSearch& search) {
  std::vector<Sql> steps;
  if (search.articles.empty()) return steps;

  const auto add_step = [&](const Sql& condition) {
    steps.push_back(MakeQuery("GetItemMpID4genArtQuery", R"(
        SELECT DISTINCT lt.ItemMpID, lt.KorID, lt.BodyQualColID, lt.QualColID
        FROM TB_ItemMpID_GenArt AS g
          INNER JOIN ({}) AS lt ON g.ItemMpID = lt.ItemMpID
        WHERE g.GenArtNr IN ({}) {}
        ORDER BY lt.ItemMpID, lt.KorID, lt.BodyQualColID, lt.QualColID)",
                              GetLtTable(type_id, country_id), SqlList(search.articles),
                              condition));
  };
  if (search.criterion != 0) {
    const Sql criterion = Fragment("AND g.GenKritNr = {}", search.criterion);
    if (!search.value.empty())
      add_step(criterion + Fragment("AND g.GenKritValue = {}", EncryptText(search.value)));
    add_step(criterion);
  }
  add_step({});
  return steps;
}

}  // namespace vexa
