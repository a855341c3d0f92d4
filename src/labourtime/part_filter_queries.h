// What the work lists ask of the parts-price database.
#pragma once

#include <string>
#include <string_view>

#include "dataaccess/sql.h"

namespace vexa {

struct PartNumberSearch {
  std::string_view part_nr;
  // 0 searches every make.
  int make_id = 0;
  // The text may stand anywhere in a number.
  bool partial = false;

  // A LIKE pattern for the numbers that hold the text.
  std::string Pattern() const;
};

// A table of the numbers that are, replace or were replaced by a searched one: ChainContentPartNr,
// and SearchedPartNr, under which its price is stored. The prefix leads to the parts-price
// database.
Sql PartNumberChain(const Sql& prefix, int country_id, const PartNumberSearch& search);

// A derived table (ItemMpID, Type_ID) for a statement on the vehicle data: the items whose part, or
// a member of whose set, has a number of the searched chain. Without a parts-price database it
// matches no item.
Sql GetInPartsForFilter(int type_id, int body_id, int country_id, const PartNumberSearch& search);

// BodyQualColID, TextStr of the bodies for which a type has parts. Runs on Source::kPpdb.
Sql GetInPartBodiesQuery(int type_id, int country_id, std::string_view language);

}  // namespace vexa
