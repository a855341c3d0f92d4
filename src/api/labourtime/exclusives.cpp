#include "VexaLibs/labourtime.h"
#include "labourtime/exclusion_results.h"

using namespace vexa;

constexpr LtColumns kIdColumns{.item_and_kor = true, .qualifier = true};

int GetLtExclusive(int type_id, int body_id, int work_id, const char* language, const char* country,
                   char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetLtExclusive(%d,%d,%d,%s,%s)", request, work_id).Text(buffer, length, [&] {
    return WorkExclusives({request, kAllBodies}, PlainColumns(), work_id);
  });
}

int GetLtExclusive1(int type_id, int body_id, int item_id, int kor_id, const char* language,
                    const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetLtExclusive1(%d,%d,%d,%d,%s,%s)", request, item_id, kor_id)
      .Text(buffer, length, [&] {
        return ItemExclusives({request, kAllBodies}, PlainColumns(), {item_id, kor_id});
      });
}

int GetLtExclusive2(int type_id, int body_id, int article, int criterion, const char* value,
                    const char* language, const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetLtExclusive2(%d,%d,%d,%d,%s,%s,%s)", request, article, criterion, value)
      .Text(buffer, length, [&] {
        return ArticleExclusives({request, kAllBodies}, PlainColumns(),
                                 {{&article, 1}, criterion, value}, ArticleRows::kAll);
      });
}

int GetLtExclusive3(int type_id, int body_id, const int* articles, int count, int criterion,
                    const char* value, const char* language, const char* country, char* buffer,
                    int* length) {
  const LtRequest request{type_id, body_id, language, country};
  const Array numbers{articles, count};
  return LtCall("GetLtExclusive3(%d,%d,%s,%d,%d,%s,%s,%s)", request, numbers, criterion, value)
      .Text(buffer, length, [&] {
        return ArticleExclusives({request, kAllBodies}, PlainColumns(), {numbers, criterion, value},
                                 ArticleRows::kOfBodyOnce);
      });
}

int GetLtExclusive4(int type_id, int body_id, int sub_group_id, const char* language,
                    const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetLtExclusive4(%d,%d,%d,%s,%s)", request, sub_group_id).Text(buffer, length, [&] {
    const LtVehicle vehicle(request, kAllBodies);
    return GroupExclusives(vehicle, PlainColumns(),
                           SubGroupItems(vehicle, sub_group_id, /*with_service_positions=*/false));
  });
}

int Get_Ctrl_LtExclusive4(int type_id, int body_id, int sub_group_id, const char* language,
                          const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("Get_Ctrl_LtExclusive4(%d,%d,%d,%s,%s)", request, sub_group_id)
      .Text(buffer, length, [&] {
        const LtVehicle vehicle(request, kControlLists);
        return GroupExclusives(
            vehicle, kIdColumns,
            SubGroupItems(vehicle, sub_group_id, /*with_service_positions=*/true));
      });
}

int Get_Ctrl_LtExclusive5(int type_id, int body_id, const char* list, int sub_group_id,
                          const char* language, const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("Get_Ctrl_LtExclusive5(%d,%d,%d,%s,%s,{%s})", request, sub_group_id, list)
      .Text(buffer, length, [&] {
        return GroupExclusives({request, kControlLists}, kIdColumns, ListedItems(list));
      });
}
