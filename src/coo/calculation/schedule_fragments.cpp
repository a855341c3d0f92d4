#include "coo/calculation/schedule_fragments.h"

namespace vexa {
namespace {

// `rivals` selects, as nat, the rows among which a national twin is looked for.
Sql HoldsIn(const Sql& row, int country_id, const Sql& rivals) {
  return Fragment(R"(({row}.CountryID = {country} OR ({row}.CountryID = 0 AND NOT EXISTS (
          SELECT * FROM {rivals} AND nat.CountryID = {country} AND {same_work}))))",
                  row, country_id, rivals, IsSameWork("nat"_sql, row));
}

}  // namespace

Sql ServicesOfTypes(const Sql& alias) {
  return Fragment(R"(TB_COO_COOType AS {s}Type
        INNER JOIN TB_COO_COO AS {s}Plan ON {s}Type.COOID = {s}Plan.COOID
        INNER JOIN TB_COO_COOService AS {s}Link ON {s}Plan.COOID = {s}Link.COOID
        INNER JOIN TB_COO_Service AS {s} ON {s}Link.ServiceID = {s}.ServiceID)",
                  alias);
}

Sql ScheduledServices(const Sql& alias, int type_id, int schedule_id) {
  return Fragment("{services} AND {s}Type.TypeID = {type} AND {s}Type.QualColID = {schedule}",
                  ServicesOfTypes(alias), alias, type_id, schedule_id);
}

Sql ServiceHoldsIn(const Sql& service, int type_id, int schedule_id, int country_id) {
  return HoldsIn(service, country_id,
                 Fragment("{} WHERE natType.TypeID = {} AND natType.QualColID = {}",
                          ServicesOfTypes("nat"_sql), type_id, schedule_id));
}

Sql WearPartHoldsIn(const Sql& wear_part, int country_id) {
  return HoldsIn(wear_part, country_id,
                 Fragment("TB_COO_WearTear AS nat WHERE nat.TypeID = {}.TypeID", wear_part));
}

Sql IsSameWork(const Sql& left, const Sql& right) {
  return Fragment(R"({a}.ItemMpID = {b}.ItemMpID AND {a}.KorID = {b}.KorID
          AND {a}.QualColID = {b}.QualColID AND {a}.BodyQualColID = {b}.BodyQualColID)",
                  left, right);
}

}  // namespace vexa
