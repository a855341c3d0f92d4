// The statements from which a vehicle's labour-time lists are filled.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dataaccess/sql.h"

namespace vexa {

// The kind of repair of a work that renews a part, and that of one that removes and refits it.
inline constexpr int kPartItemKorId = 7;
inline constexpr int kRefitKorId = 3;

// Which works of a vehicle are read, and with which texts.
struct LtScope {
  int type_id = 0;
  int country_id = 0;
  std::string language;
  // Only the works of this body and those of all bodies.
  std::optional<int> body_id = {};
  // Adds the service positions that the type lacks, as works with ids above all real ones.
  bool service_positions = false;
  // Kind of repair 4 gets no text.
  bool skip_silent_kor = false;
  // Qualifier 0 gets its text.
  bool generic_qualifier_text = false;

  bool operator==(const LtScope&) const = default;
};

// A derived table of the works that hold for a type in a country. A national work hides the
// international ones of its item and kind of repair, whatever their bodies and qualifiers.
// WorkID, OnlyMaintenance, CountryID, TypeID, ItemMpID, KorID, BodyQualColID, QualColID, WorkTime,
// CompositeTime, AddMdWork, WorkPos.
Sql GetLtTable(int type_id, int country_id);

// The fields of LtTmpItem, by item, kind of repair, body, qualifier and time.
Sql FillTbLtTmpQuery(const LtScope& scope);
// The fields of ExclTmpItem and of InclTmpItem.
Sql FillTbExclTmpQuery(const LtScope& scope);
Sql FillTbInclTmpQuery(const LtScope& scope);

// ItemMpID.
Sql FillTBLtExcludePartItemQuery(int type_id, int country_id);
Sql GetExclQualItemsQuery(int type_id, int country_id);
// ItemMpID, KindOfWorkID.
Sql FillDsLtCompTmpTbKindOfWorkTmpQuery();
// WorkID, OnlyMaintenance, ItemMpID, KorID, BodyQualColID.
Sql FillLtExcludesWorksQuery(int type_id, int country_id);
// ItemMpID, and the item's entries in service sub groups times its works.
Sql FillItemCntMapQuery(int type_id, int country_id);

Sql GetTimeFactorQuery(int type_id, std::string_view country);

}  // namespace vexa
