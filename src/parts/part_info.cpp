/*
 * Turns a request for part items into result rows of fill amounts and priced parts, in one of two
 * layouts: amounts and parts as separate texts, or joined in one row. A request needs its scope
 * and mode first, then its item ids, which AddItemsOfWorks can derive from works while noting the
 * work and parent item behind each id. The two functions at the end hand the request to a writer,
 * which queries the data, builds rows in its RowWriter members and gives them up through Take.
 * Where g_PpdbConnectionSet is not set, both writers fall back on plain fill amounts.
 */
#include "parts/part_info.h"

#include <optional>
#include <set>
#include <utility>

#include "VexaLibs/part_info.h"
#include "core/cipher.h"
#include "core/lookups.h"
#include "core/row_writer.h"
#include "core/state.h"
#include "parts/fill_amount.h"
#include "parts/fill_amount_queries.h"
#include "parts/part_items.h"
#include "parts/price_queries.h"
#include "platform/text.h"

namespace vexa {
namespace {

// Where the data gives no kind, a part is of kind 1 if its qualifier contains this one's text.
constexpr int kKindQualifierId = 6495;
// The separate rows' query marks a missing kind with this value, while JoinedRowsWriter tests for
// 0, so the two checks are not interchangeable.
constexpr int kUnknownKind = -1;

struct Amount {
  int item_id;
  std::string item_text;
  int qualifier_id;
  std::string qualifier_text;
  std::string amount;
  std::string unit;
};

// What the rows of one call have in common.
class PartInfoWriter {
 protected:
  // The request is held by reference and must outlive the writer. The kind's text is looked up
  // just for service positions. Otherwise it stays empty, and since an empty text is found in
  // every string, NamesKind tells nothing then.
  explicit PartInfoWriter(const PartInfoRequest& request)
      : request_(request),
        kind_text_(request.service_positions
                       ? GetQualifierText(kKindQualifierId, request.scope.language, false)
                       : "") {}

  // The range is dealt with before the conversion, so that ConvertAmount gets a range only in a
  // mode that shows ranges.
  std::string FillAmount(std::string value, float conversion) const {
    return ConvertAmount(request_.mode.ranges ? std::move(value) : WithoutRange(std::move(value)),
                         conversion);
  }

  // For when there are no parts to ask for.
  std::vector<Amount> ReadFillAmounts() const {
    std::vector<Amount> amounts;
    for (const Row& row :
         g_VexaData.OpenSet(GetInPartAmountEx2Query(request_.scope, request_.item_ids))) {
      // Columns are read by position and must change along with the query: 0 and 3 are the
      // qualifier's id and text, 1 and 2 the item's, 4 the value, 5 its conversion and 7 the unit.
      // An empty value is converted as 0.
      const std::string value = DecryptText(row.View(4));
      amounts.push_back({row.Int(1), DecryptText(row.View(2)), row.Int(0), DecryptText(row.View(3)),
                         FillAmount(value.empty() ? "0" : value, row.Float(5)),
                         DecryptText(row.View(7))});
    }
    return amounts;
  }

  // A hidden number leaves an empty column rather than none, so that the columns after it keep
  // their places. Price does the same with 0.
  std::string Number(const Row& row, int column) const {
    return request_.mode.numbers ? row.Text(column) : "";
  }
  Fixed Price(const Row& row, int column) const {
    return {request_.mode.prices ? row.Float(column) : 0};
  }
  bool NamesKind(std::string_view qualifier_text) const {
    return qualifier_text.find(kind_text_) != std::string_view::npos;
  }

  const PartInfoRequest& request_;
  const bool long_form_ = g_AdvancedLtOutput != 0;

 private:
  const std::string kind_text_;
};

class SeparateRowsWriter : PartInfoWriter {
 public:
  explicit SeparateRowsWriter(const PartInfoRequest& request) : PartInfoWriter(request) {}

  AmountsAndParts Write() {
    // Without the connection the parts text stays empty, and each amount's own item is used to
    // look up its origin.
    if (g_PpdbConnectionSet) {
      WritePricedParts();
    } else {
      for (const Amount& amount : ReadFillAmounts()) WriteAmount(amount.item_id, amount);
    }
    return {amounts_.Take(), parts_.Take()};
  }

 private:
  void WritePricedParts() {
    using namespace price_column;
    // Starts without a value, which differs from any id, so the first row always writes its
    // amount.
    std::optional<int> last_value_id;
    // The flag is part of the key, so a part that appears both as a service part and as an
    // ordinary one gets a row for each.
    std::set<std::pair<int, bool>> written_parts;
    for (const Row& row : g_VexaData.OpenSet(
             request_.service_positions ? GetPartPriceInfoEx(request_.scope, request_.item_ids)
                                        : GetPartPriceInfo(request_.scope, request_.item_ids))) {
      const int item_id = row.Int(row.Int(kPartItemMpId) != 0 ? kPartItemMpId : kSetItemMpId);
      // The members of a set share its fill amount.
      if (!row.Bool(kIsSet) || row.Int(kTypeValueId) != last_value_id) {
        // Set rows with the value ids 7, 7, 8 write an amount at the first and the third. Only the
        // last id is remembered, so this relies on the rows of one value id following each other.
        // The origin is looked up by the set's item, while the row itself shows the part's item.
        WriteAmount(
            row.Int(kSetItemMpId),
            {item_id, DecryptText(row.View(kItemMpText)), row.Int(kAdQualColId),
             DecryptText(row.View(kAdQualText)), AmountOf(row), DecryptText(row.View(kUnit))});
        last_value_id = row.Int(kTypeValueId);
      }
      if (request_.mode.part_rows &&
          written_parts.emplace(row.Int(kPartIdOrItem), IsServicePart(row)).second)
        WritePart(item_id, row);
    }
  }

  bool IsServicePart(const Row& row) const {
    return request_.service_positions && row.Bool(price_column::kIsServicePart);
  }

  // A single part's quantity wins, then the converted fill value. With neither, a row that has a
  // part item counts as 1 and one without as 0. What remains is a set with a quantity but no
  // value: a quantity of 4 gives 4, or 0 for a service part.
  std::string AmountOf(const Row& row) const {
    using namespace price_column;
    const int quantity = row.Int(kQuantity);
    if (!row.Bool(kIsSet) && quantity != 0) return IntToString(quantity);
    const std::string value = DecryptText(row.View(kValue));
    if (!value.empty()) return FillAmount(value, row.Float(kConversion));
    if (quantity == 0) return row.Int(kPartItemMpId) != 0 ? "1" : "0";
    // The row of a service set names the set, to which no member's quantity applies.
    return IsServicePart(row) ? "0" : IntToString(quantity);
  }

  void WriteAmount(int listed_item_id, const Amount& amount) {
    const PartItemOrigin origin = request_.OriginOf(listed_item_id);
    amounts_.Fields(origin.work_id, origin.parent_item_id, amount.item_id, amount.item_text,
                    amount.qualifier_text, amount.amount, amount.unit);
    // The extra column goes last, so that the short form is the beginning of the long one.
    if (long_form_) amounts_.Fields(amount.qualifier_id);
    amounts_.Add();
  }

  void WritePart(int item_id, const Row& row) {
    using namespace price_column;
    const std::string qualifier_text = DecryptText(row.View(kPartQualText));
    parts_.Fields(item_id, qualifier_text, Number(row, kPartNr), Price(row, kPartPrice));
    if (long_form_) parts_.Fields(row.Int(kPartQualColId));
    if (request_.service_positions) {
      const int kind = row.Int(kKindOfPartId);
      parts_.Fields(kind == kUnknownKind ? int{NamesKind(qualifier_text)} : kind);
    }
    parts_.Add();
  }

  RowWriter amounts_;
  RowWriter parts_;
};

class JoinedRowsWriter : PartInfoWriter {
 public:
  explicit JoinedRowsWriter(const PartInfoRequest& request) : PartInfoWriter(request) {}

  std::string Write() {
    // A mode without part rows takes the plain amounts even when the connection is there, whereas
    // SeparateRowsWriter still runs its price query and just leaves out the parts.
    if (g_PpdbConnectionSet && request_.mode.part_rows) {
      const auto query = request_.service_positions ? GetPartInfoForCtrl : GetPartInfo;
      for (const Row& row : g_VexaData.OpenSet(query(request_.scope, request_.item_ids)))
        WritePart(row);
    } else {
      for (const Amount& amount : ReadFillAmounts()) WriteAmount(amount);
    }
    return rows_.Take();
  }

 private:
  // Empty for a part that is the listed item itself.
  struct Member {
    int item_id = 0;
    int qualifier_id = 0;
    std::string item_text;
    std::string qualifier_text;
  };

  // Item and qualifier must both match. Item 120 with qualifier 3 in a set of item 120 with
  // qualifier 0 is still returned as a member.
  static Member MemberOf(const Row& row) {
    using namespace info_column;
    if (row.Int(kPartItemMpId) == row.Int(kLtItem) &&
        row.Int(kPartQualColId) == row.Int(kSetQualColId))
      return {};
    return {row.Int(kPartItemMpId), row.Int(kPartQualColId), DecryptText(row.View(kPartItemMpText)),
            DecryptText(row.View(kPartQualColText))};
  }

  // Sets and parts with a kind go by their quantity if they have one. Without a value, the result
  // is 1 when the member's item differs from the listed one. An empty member has item id 0, so for
  // a listed item 120 it gives 1 as well, and 0 is left for a member of item 120 with another
  // qualifier.
  std::string AmountOf(const Row& row, const Member& member) const {
    using namespace info_column;
    const bool counted_in_pieces = row.Bool(kIsSet) || !row.IsNull(kKindOfPartId);
    if (counted_in_pieces && row.Int(kQuantity) != 0) return IntToString(row.Int(kQuantity));
    const std::string value = DecryptText(row.View(kValue));
    if (value.empty()) return member.item_id != row.Int(kLtItem) ? "1" : "0";
    return row.Bool(kIsSet) ? "0" : FillAmount(value, row.Float(kConversion));
  }

  void WritePart(const Row& row) {
    using namespace info_column;
    const int item_id = row.Int(kLtItem);
    const bool has_part = row.Int(kSetPartId) != 0;
    const Member member = MemberOf(row);
    const std::string set_qualifier_text = DecryptText(row.View(kSetQualColText));
    std::string number = Number(row, kPartNr);
    // The asterisk marks a number that is shown. Without the mode test it would stand alone in a
    // column meant to be empty.
    if (request_.mode.numbers && row.Bool(kNotToOrder)) number += '*';

    // With no part, the negated item id stands in for both the set and the part id, for example
    // -120 for item 120, so it cannot clash with a positive part id.
    rows_.Fields(has_part ? row.Int(kSetPartId) : -item_id, item_id,
                 DecryptText(row.View(kSetItemMpText)), set_qualifier_text,
                 request_.OriginOf(item_id).work_id, row.Int(kIsSet));
    rows_.Fields(has_part ? row.Int(kPartId) : -item_id, member.item_id, member.item_text,
                 member.qualifier_text, number, Price(row, kPartPrice));
    rows_.Fields(row.Int(kAdQualColId), DecryptText(row.View(kAdQualText)), AmountOf(row, member),
                 DecryptText(row.View(kUnit)));
    if (long_form_) rows_.Fields(row.Int(kSetQualColId), member.qualifier_id, row.Int(kAdItemMpId));
    if (request_.service_positions) {
      const int kind = row.Int(kKindOfPartId);
      // The member's text is empty when the part is the listed item itself, so the set's qualifier
      // has to be searched too.
      rows_.Fields(kind != 0 ? kind
                             : NamesKind(member.qualifier_text) || NamesKind(set_qualifier_text));
    }
    rows_.Add();
  }

  void WriteAmount(const Amount& amount) {
    // The first sixteen columns and the three of the long form line up with those of WritePart,
    // with 0 or an empty text where they describe a part. Move a column in both methods together.
    rows_.Fields(-amount.item_id, amount.item_id, amount.item_text, "",
                 request_.OriginOf(amount.item_id).work_id, 0);
    rows_.Fields(-amount.item_id, 0, "", "", "", 0);
    rows_.Fields(amount.qualifier_id, amount.qualifier_text, amount.amount, amount.unit);
    if (long_form_) rows_.Fields(0, 0, 0);
    rows_.Add();
  }

  RowWriter rows_;
};

template <typename... Modes>
bool IsOneOf(int mode, Modes... modes) {
  return ((mode == modes) || ...);
}

}  // namespace

// The ranges flag rests on the numeric order of the constants, as it holds for any mode above
// VEXA_PARTS_ALL. A mode that none of the lists names shows part rows without numbers or prices.
PartInfoMode::PartInfoMode(int mode)
    : numbers(
          IsOneOf(mode, VEXA_PARTS_NUMBERS, VEXA_PARTS_ALL, VEXA_SPARES_NUMBERS, VEXA_SPARES_ALL)),
      prices(IsOneOf(mode, VEXA_PARTS_PRICES, VEXA_PARTS_ALL, VEXA_SPARES_PRICES, VEXA_SPARES_ALL)),
      spare_parts(IsOneOf(mode, VEXA_SPARES_NUMBERS, VEXA_SPARES_PRICES, VEXA_SPARES_AMOUNTS,
                          VEXA_SPARES_ALL)),
      part_rows(!IsOneOf(mode, VEXA_PARTS_AMOUNTS, VEXA_SPARES_AMOUNTS)),
      ranges(mode > VEXA_PARTS_ALL) {}

// Scope, mode and service_positions must be set before the call, since they decide which items
// come. Ids are appended to those already present, and an item that a second call brings again
// gets the newer origin.
void PartInfoRequest::AddItemsOfWorks(std::span<const int> work_ids) {
  const auto selection = mode.spare_parts ? PartSelection::kSpareParts : PartSelection::kEssential;
  for (const PartItemMpRow& item :
       CTbPartItemMp::FillAll(scope, work_ids, selection, service_positions)) {
    item_ids.push_back(item.item_id);
    origins[item.item_id] = {item.work_id, item.parent_item_id};
  }
}

PartItemOrigin PartInfoRequest::OriginOf(int item_id) const {
  const auto found = origins.find(item_id);
  return found != origins.end() ? found->second : PartItemOrigin{};
}

AmountsAndParts GetInPartInfoOEImpl(const PartInfoRequest& request) {
  return SeparateRowsWriter(request).Write();
}

std::string GetInPartInfoByWorkIdsImpl(const PartInfoRequest& request) {
  return JoinedRowsWriter(request).Write();
}

}  // namespace vexa
