/*
 * Answers list requests about part items with finished result rows. The functions that start from
 * works get their items from CTbPartItemMp::FillAll with the essential selection, then write them
 * alone, with their fill amounts and generic articles, or as articles only. The other two take
 * item ids directly and query fill amounts or the price data. Each call fills a RowWriter of its
 * own, so no rows are carried from one call to the next.
 */
#include "parts/part_lists.h"

#include <vector>

#include "core/cipher.h"
#include "core/row_writer.h"
#include "core/state.h"
#include "parts/fill_amount.h"
#include "parts/fill_amount_queries.h"
#include "parts/part_items.h"
#include "parts/part_queries.h"
#include "parts/price_queries.h"
#include "platform/text.h"

namespace vexa {
namespace {

// Generic articles are asked for without a language and a country, and found through the German
// works.
constexpr std::string_view kArticleLanguage = "de";
constexpr int kArticleCountryId = 1;

struct GenericArticle {
  int number = 0;
  int criterion = 0;
  std::string value;
};

std::vector<GenericArticle> GenericArticlesOf(int item_id) {
  std::vector<GenericArticle> articles;
  for (const Row& row : g_VexaData.OpenSet(GetInGenArtListExQuery(item_id)))
    articles.push_back({row.Int(0), row.Int(1), DecryptText(row.View(2))});
  return articles;
}

// Two amounts and three articles give six rows, three articles without an amount give three, and
// an item with neither still gives one.
void WritePartItemEx(RowWriter& rows, const PartScope& scope, const PartItemMpRow& item) {
  const RecordSet amounts = g_VexaData.OpenSet(GetInPartListExQuery(scope, item.item_id));
  std::vector<GenericArticle> articles = GenericArticlesOf(item.item_id);
  const bool has_articles = !articles.empty();
  // The blank article makes the loops below run once and fills its columns with 0, 0 and an empty
  // text. The flag above has to be taken before it is added.
  if (!has_articles) articles.emplace_back();

  for (const Row& amount : amounts) {
    // Without an article, the row takes the name of the fill amount.
    const std::string name = has_articles ? item.item_text : DecryptText(amount.View(1));
    for (const GenericArticle& article : articles) {
      rows.Add(item.item_id, name, amount.Int(0), DecryptText(amount.View(2)),
               DecryptText(amount.View(3)), article.number, article.criterion, article.value);
    }
  }
  if (!amounts.empty()) return;
  for (const GenericArticle& article : articles)
    rows.Add(item.item_id, item.item_text, 0, "", "", article.number, article.criterion,
             article.value);
}

// A set's quantity goes first, then the fill value as a number. Without a value, a row that has a
// part item but no quantity counts as 1, and any other as 0.
double AmountOfPart(const Row& row) {
  using namespace price_column;
  const int quantity = row.Int(kQuantity);
  if (row.Bool(kIsSet) && quantity != 0) return quantity;
  const std::string value = DecryptText(row.View(kValue));
  if (value.empty()) return quantity == 0 && row.Int(kPartItemMpId) != 0 ? 1 : 0;
  return AmountAsNumber(ConvertAmount(WithoutRange(value), row.Float(kConversion)));
}

}  // namespace

std::string ListPartItems(const PartScope& scope, std::span<const int> work_ids) {
  RowWriter rows;
  for (const PartItemMpRow& item :
       CTbPartItemMp::FillAll(scope, work_ids, PartSelection::kEssential))
    rows.Add(item.item_id, item.item_text);
  return rows.Take();
}

std::string ListPartItemsEx(const PartScope& scope, std::span<const int> work_ids) {
  RowWriter rows;
  for (const PartItemMpRow& item :
       CTbPartItemMp::FillAll(scope, work_ids, PartSelection::kEssential))
    WritePartItemEx(rows, scope, item);
  return rows.Take();
}

std::string ListGenericArticlesOfWork(int work_id) {
  // The lookup needs the id without its sign, but FillAll below gets it with the sign, since a
  // negative id also brings the spare parts of a maintenance work.
  const RecordSet work = g_VexaData.OpenSet(GetInGenArtListQuery(AbsoluteId(work_id)));
  if (work.empty()) return {};
  // The work itself supplies the type and the body, in the column order of GetInGenArtListQuery.
  const PartScope scope = {work[0].Int(0), work[0].Int(1), kArticleLanguage, kArticleCountryId};
  RowWriter rows;
  for (const PartItemMpRow& item :
       CTbPartItemMp::FillAll(scope, {&work_id, 1}, PartSelection::kEssential)) {
    for (const GenericArticle& article : GenericArticlesOf(item.item_id))
      rows.Add(article.number, article.criterion, article.value);
  }
  return rows.Take();
}

std::string ListFillAmounts(const PartScope& scope, std::span<const int> item_ids) {
  RowWriter rows;
  for (const Row& row : g_VexaData.OpenSet(GetInPartAmountExQuery(scope, item_ids))) {
    const std::string amount = ConvertAmount(WithoutRange(DecryptText(row.View(4))), row.Float(5));
    // The test comes after the conversion, so an item whose converted amount is empty gets no row.
    if (!amount.empty())
      rows.Add(row.Int(1), DecryptText(row.View(2)), DecryptText(row.View(3)), amount);
  }
  return rows.Take();
}

std::string DescribePart(const PartScope& scope, int item_id, int set_qualifier_id,
                         int fill_qualifier_id) {
  using namespace price_column;
  const RecordSet parts = g_VexaData.OpenSet(GetPartPriceInfo(
      scope, {&item_id, 1},
      {.set_qualifier_id = set_qualifier_id, .fill_qualifier_id = fill_qualifier_id}));
  if (parts.empty()) return {};
  // The first row stands for the item, so the order of the query's rows decides which part is
  // described.
  const Row row = parts[0];
  RowWriter rows;
  // Both qualifier columns repeat the arguments, so a caller that passes kAnyQualifier gets that
  // value back and not the qualifier of the part found. The part number is written as stored,
  // while the texts are decrypted.
  rows.Add(row.Int(kPartItemMpId) != 0 ? row.Int(kPartItemMpId) : item_id,
           DecryptText(row.View(kItemMpText)), DecryptText(row.View(kAdQualText)),
           Fixed{AmountOfPart(row)}, DecryptText(row.View(kUnit)), fill_qualifier_id,
           DecryptText(row.View(kPartQualText)), row.View(kPartNr), Fixed{row.Double(kPartPrice)},
           set_qualifier_id);
  return rows.Take();
}

}  // namespace vexa
