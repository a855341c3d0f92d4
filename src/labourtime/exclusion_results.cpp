#include "labourtime/exclusion_results.h"

#include "labourtime/exclusions.h"

namespace vexa {
namespace {

class ExclusiveRows : public ExclusionWriter {
 public:
  ExclusiveRows(const LtVehicle& vehicle, const Form& form)
      : ExclusionWriter(form), vehicle_(vehicle) {}

  // Always for the vehicle's body, and for all qualifiers.
  void Add(const WorkChoice& choice) { Add(choice.item_kor); }
  void Add(ItemKor item_kor) {
    Format(CTbLtLtExclusive::Fill(vehicle_.lists(), {vehicle_.body_id(), item_kor},
                                  vehicle_.suffix()));
  }

 private:
  const LtVehicle& vehicle_;
};

class QualifierRows : public ExclusionWriter {
 public:
  QualifierRows(const LtVehicle& vehicle, const Form& form)
      : ExclusionWriter(form), vehicle_(vehicle), base_text_(vehicle.ReadQualifierBaseText()) {}

  // For the work's own body and qualifier.
  void Add(const LtTmpItem& work) { Add({work.body_id, work.item_kor(), work.qualifier_id}); }
  void Add(const WorkChoice& choice) {
    Format(
        CTbLtLtExclusiveQualifier::Fill(vehicle_.lists(), choice, {vehicle_.suffix(), base_text_}));
  }

 private:
  const LtVehicle& vehicle_;
  const std::string base_text_;
};

template <typename Rows>
std::string OfArticles(const LtVehicle& vehicle, const LtColumns& columns,
                       const ArticleSearch& search, ArticleRows which) {
  const bool all = which == ArticleRows::kAll;
  Rows rows(vehicle, {.columns = columns, .pairs_once = !all});
  SearchArticles(
      vehicle, search,
      [&](const WorkChoice& found) {
        if (all || found.body_id == 0 || found.body_id == vehicle.body_id()) rows.Add(found);
      },
      [&] { return rows.empty(); });
  return rows.Take();
}

}  // namespace

std::string WorkExclusives(const LtVehicle& vehicle, const LtColumns& columns, int work_id) {
  ExclusiveRows rows(vehicle, {.columns = columns, .only_work = work_id});
  if (const LtTmpItem* work = vehicle.lists().works.FindWork(work_id)) rows.Add(work->item_kor());
  return rows.Take();
}

std::string ItemExclusives(const LtVehicle& vehicle, const LtColumns& columns, ItemKor item_kor) {
  ExclusiveRows rows(vehicle, {columns});
  rows.Add(item_kor);
  return rows.Take();
}

std::string GroupExclusives(const LtVehicle& vehicle, const LtColumns& columns,
                            const std::set<ItemKor>& items) {
  ExclusiveRows rows(vehicle, {.columns = columns, .pairs_once = true});
  for (const ItemKor item : items) rows.Add(item);
  return rows.Take();
}

std::string ArticleExclusives(const LtVehicle& vehicle, const LtColumns& columns,
                              const ArticleSearch& search, ArticleRows which) {
  return OfArticles<ExclusiveRows>(vehicle, columns, search, which);
}

std::string WorkQualifiers(const LtVehicle& vehicle, const LtColumns& columns, int work_id) {
  QualifierRows rows(vehicle, {.columns = columns, .only_work = work_id});
  if (const LtTmpItem* work = vehicle.lists().works.FindWork(work_id)) rows.Add(*work);
  return rows.Take();
}

std::string ItemQualifiers(const LtVehicle& vehicle, const LtColumns& columns, ItemKor item_kor) {
  QualifierRows rows(vehicle, {columns});
  for (const LtTmpItem& work : vehicle.lists().works.RowsOf(item_kor)) {
    if (!work.only_maintenance) rows.Add(work);
  }
  return rows.Take();
}

std::string GroupQualifiers(const LtVehicle& vehicle, const LtColumns& columns,
                            const std::set<ItemKor>& items) {
  QualifierRows rows(vehicle, {.columns = columns, .pairs_once = true});
  for (const ItemKor item : items) {
    for (const LtTmpItem& work : vehicle.lists().works.RowsOf(item)) rows.Add(work);
  }
  return rows.Take();
}

std::string ArticleQualifiers(const LtVehicle& vehicle, const LtColumns& columns,
                              const ArticleSearch& search, ArticleRows which) {
  return OfArticles<QualifierRows>(vehicle, columns, search, which);
}

}  // namespace vexa
