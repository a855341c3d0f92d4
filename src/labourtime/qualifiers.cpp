#include "labourtime/qualifiers.h"

#include <set>

#include "core/cipher.h"
#include "core/row_writer.h"
#include "core/state.h"
#include "labourtime/qualifier_queries.h"

namespace vexa {
namespace {

enum Column { kQualifier, kQualifierText, kTerm, kTermText, kGroup, kGroupText };

// Completes the answer with the terms of the set and their groups.
Answer WithTerms(RowWriter qualifiers, const RecordSet& set, bool term_names_qualifier) {
  RowWriter terms;
  RowWriter groups;
  std::set<int> known_terms;
  std::set<int> known_groups;
  for (const Row& row : set) {
    if (!known_terms.insert(row.Int(kTerm)).second) continue;
    if (term_names_qualifier) terms.Fields(row.Int(kQualifier));
    terms.Add(row.Int(kTerm), DecryptText(row.View(kTermText)), row.Int(kGroup));
    if (known_groups.insert(row.Int(kGroup)).second)
      groups.Add(row.Int(kGroup), DecryptText(row.View(kGroupText)));
  }
  return {qualifiers.Take(), terms.Take(), groups.Take()};
}

}  // namespace

Answer DescribeQualifier(int qualifier_id, std::string_view language) {
  const RecordSet set = g_VexaData.OpenSet(GetQualColsQuery(language, qualifier_id));
  RowWriter qualifier;
  if (!set.empty()) qualifier.Add(qualifier_id, DecryptText(set[0].View(kQualifierText)));
  return WithTerms(std::move(qualifier), set, /*term_names_qualifier=*/true);
}

Answer ListQualifiers(std::string_view language, std::span<const int> uses, int group_id) {
  const RecordSet set = g_VexaData.OpenSet(GetQualColsExQuery(language, uses, group_id));
  RowWriter qualifiers;
  for (const Row& row : set)
    qualifiers.Add(row.Int(kQualifier), DecryptText(row.View(kQualifierText)), row.Int(kTerm));
  return WithTerms(std::move(qualifiers), set, /*term_names_qualifier=*/false);
}

}  // namespace vexa
