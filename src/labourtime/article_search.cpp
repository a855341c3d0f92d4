#include "labourtime/article_search.h"

#include "core/cipher.h"
#include "labourtime/fill_queries.h"

namespace vexa {

std::vector<Sql> ArticleSearchSteps(const ArticleSearch& search) {
  std::vector<Sql> steps;
  if (search.articles.empty()) return steps;

  const Sql articles = Fragment("g.GenArtNr IN ({})", SqlList(search.articles));
  if (search.criterion != 0) {
    const Sql criterion = articles + Fragment("AND g.GenKritNr = {}", search.criterion);
    if (!search.value.empty())
      steps.push_back(criterion + Fragment("AND g.GenKritValue = {}", EncryptText(search.value)));
    steps.push_back(criterion);
  }
  steps.push_back(articles);
  return steps;
}

std::vector<Sql> GetItemMpID4genArtQueries(int type_id, int country_id,
                                           const ArticleSearch& search) {
  std::vector<Sql> queries;
  for (const Sql& step : ArticleSearchSteps(search)) {
    queries.push_back(MakeQuery("GetItemMpID4genArtQuery", R"(
        SELECT DISTINCT lt.ItemMpID, lt.KorID, lt.BodyQualColID, lt.QualColID
        FROM TB_ItemMpID_GenArt AS g
          INNER JOIN ({}) AS lt ON g.ItemMpID = lt.ItemMpID
        WHERE {}
        ORDER BY lt.ItemMpID, lt.KorID, lt.BodyQualColID, lt.QualColID)",
                                GetLtTable(type_id, country_id), step));
  }
  return queries;
}

}  // namespace vexa
