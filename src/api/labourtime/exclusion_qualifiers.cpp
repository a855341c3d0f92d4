#include "VexaLibs/labourtime.h"
#include "labourtime/exclusion_results.h"

using namespace vexa;

int GetLtExclQuals(int type_id, int body_id, int work_id, const char* language, const char* country,
                   char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetLtExclQuals(%d,%d,%d,%s,%s)", request, work_id).Text(buffer, length, [&] {
    return WorkQualifiers({request, kOneBody}, PlainColumns(), work_id);
  });
}

int GetLtExclQualsEx(int type_id, int body_id, int work_id, const char* language,
                     const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetLtExclQualsEx(%d,%d,%d,%s,%s)", request, work_id).Text(buffer, length, [&] {
    return WorkQualifiers({request, kOneBody}, ExColumns(), work_id);
  });
}

int GetLtExclQuals1(int type_id, int body_id, int item_id, int kor_id, const char* language,
                    const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetLtExclQuals1(%d,%d,%d,%d,%s,%s)", request, item_id, kor_id)
      .Text(buffer, length, [&] {
        return ItemQualifiers({request, kOneBody}, PlainColumns(), {item_id, kor_id});
      });
}

int GetLtExclQuals1Ex(int type_id, int body_id, int item_id, int kor_id, const char* language,
                      const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetLtExclQuals1Ex(%d,%d,%d,%d,%s,%s)", request, item_id, kor_id)
      .Text(buffer, length, [&] {
        return ItemQualifiers({request, kOneBody}, ExColumns(), {item_id, kor_id});
      });
}

int GetLtExclQuals2(int type_id, int body_id, int article, int criterion, const char* value,
                    const char* language, const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetLtExclQuals2(%d,%d,%d,%d,%s,%s,%s)", request, article, criterion, value)
      .Text(buffer, length, [&] {
        return ArticleQualifiers({request, kOneBody}, PlainColumns(),
                                 {{&article, 1}, criterion, value}, ArticleRows::kAll);
      });
}

int GetLtExclQuals2Ex(int type_id, int body_id, int article, int criterion, const char* value,
                      const char* language, const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetLtExclQuals2Ex(%d,%d,%d,%d,%s,%s,%s)", request, article, criterion, value)
      .Text(buffer, length, [&] {
        return ArticleQualifiers({request, kOneBody}, ExColumns(),
                                 {{&article, 1}, criterion, value}, ArticleRows::kAll);
      });
}

int GetLtExclQuals3(int type_id, int body_id, const int* articles, int count, int criterion,
                    const char* value, const char* language, const char* country, char* buffer,
                    int* length) {
  const LtRequest request{type_id, body_id, language, country};
  const Array numbers{articles, count};
  return LtCall("GetLtExclQuals3(%d,%d,%s,%d,%d,%s,%s,%s)", request, numbers, criterion, value)
      .Text(buffer, length, [&] {
        return ArticleQualifiers({request, kOneBody}, PlainColumns(), {numbers, criterion, value},
                                 ArticleRows::kOfBodyOnce);
      });
}

int GetLtExclQuals3Ex(int type_id, int body_id, const int* articles, int count, int criterion,
                      const char* value, const char* language, const char* country, char* buffer,
                      int* length) {
  const LtRequest request{type_id, body_id, language, country};
  const Array numbers{articles, count};
  return LtCall("GetLtExclQuals3Ex(%d,%d,%s,%d,%d,%s,%s,%s)", request, numbers, criterion, value)
      .Text(buffer, length, [&] {
        return ArticleQualifiers({request, kOneBody}, ExColumns(), {numbers, criterion, value},
                                 ArticleRows::kOfBodyOnce);
      });
}

int GetLtExclQuals4(int type_id, int body_id, int sub_group_id, const char* language,
                    const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetLtExclQuals4(%d,%d,%d,%s,%s)", request, sub_group_id).Text(buffer, length, [&] {
    const LtVehicle vehicle(request, kAllBodies);
    return GroupQualifiers(vehicle, PlainColumns(),
                           SubGroupItems(vehicle, sub_group_id, /*with_service_positions=*/false));
  });
}

int GetLtExclQuals4Ex(int type_id, int body_id, int sub_group_id, const char* language,
                      const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetLtExclQuals4Ex(%d,%d,%d,%s,%s)", request, sub_group_id)
      .Text(buffer, length, [&] {
        const LtVehicle vehicle(request, kAllBodies);
        return GroupQualifiers(
            vehicle, ExColumns(),
            SubGroupItems(vehicle, sub_group_id, /*with_service_positions=*/false));
      });
}

int Get_Ctrl_LtExclQuals4(int type_id, int body_id, int sub_group_id, const char* language,
                          const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("Get_Ctrl_LtExclQuals4(%d,%d,%d,%s,%s)", request, sub_group_id)
      .Text(buffer, length, [&] {
        const LtVehicle vehicle(request, kControlLists);
        return GroupQualifiers(
            vehicle, ExColumns(),
            SubGroupItems(vehicle, sub_group_id, /*with_service_positions=*/false));
      });
}

int Get_Ctrl_LtExclQuals5(int type_id, int body_id, const char* list, int sub_group_id,
                          const char* language, const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("Get_Ctrl_LtExclQuals5(%d,%d,%d,%s,%s,{%s})", request, sub_group_id, list)
      .Text(buffer, length, [&] {
        return GroupQualifiers({request, kControlLists}, ExColumns(), ListedItems(list));
      });
}
