#include "VexaLibs/labourtime.h"
#include "labourtime/time_results.h"

using namespace vexa;

namespace {

constexpr LtColumns kAllColumns{.position = true, .item_and_kor = true, .qualifier = true};

LtColumns WithItemAndKor(LtColumns columns) {
  columns.item_and_kor = true;
  return columns;
}

}  // namespace

int GetLtItems(int type_id, int body_id, int item_id, int kor_id, const char* language,
               const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetLtItems(%d,%d,%d,%d,%s,%s)", request, item_id, kor_id)
      .Text(buffer, length, [&] {
        return ItemTimes({request, kOneBody}, PlainColumns(), {item_id, kor_id});
      });
}

int GetLtItemsEx(int type_id, int body_id, int item_id, int kor_id, const char* language,
                 const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetLtItemsEx(%d,%d,%d,%d,%s,%s)", request, item_id, kor_id)
      .Text(buffer, length, [&] {
        return ItemTimes({request, kOneBody}, ExColumns(), {item_id, kor_id});
      });
}

int Get_Ctrl_LtItems(int type_id, int body_id, int item_id, int kor_id, const char* language,
                     const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("Get_Ctrl_LtItems(%d,%d,%d,%d,%s,%s)", request, item_id, kor_id)
      .Text(buffer, length, [&] {
        return ItemTimes({request, {.service_positions = true}}, ExColumns(), {item_id, kor_id});
      });
}

int GetLtItems1(int type_id, int body_id, int item_id, int kor_id, const char* language,
                const char* country, const char* text, int mode, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetLtItems1(%d,%d,%d,%d,%s,%s,%s,%d)", request, item_id, kor_id, text, mode)
      .Text(buffer, length, [&] {
        return ItemTimes({request, kOneBody}, PlainColumns(), {item_id, kor_id}, {text, mode});
      });
}

int GetLtItems1Ex(int type_id, int body_id, int item_id, int kor_id, const char* language,
                  const char* country, const char* text, int mode, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetLtItems1Ex(%d,%d,%d,%d,%s,%s,%s,%d)", request, item_id, kor_id, text, mode)
      .Text(buffer, length, [&] {
        return ItemTimes({request, kOneBody}, ExColumns(), {item_id, kor_id}, {text, mode});
      });
}

int GetLtItems2(int type_id, int body_id, int article, int criterion, const char* value,
                const char* language, const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetLtItems2(%d,%d,%d,%d,%s,%s,%s)", request, article, criterion, value)
      .Text(buffer, length, [&] {
        return ArticleTimes({request, kOneBody}, PlainColumns(), {{&article, 1}, criterion, value});
      });
}

int GetLtItems2Ex(int type_id, int body_id, int article, int criterion, const char* value,
                  const char* language, const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetLtItems2Ex(%d,%d,%d,%d,%s,%s,%s)", request, article, criterion, value)
      .Text(buffer, length, [&] {
        return ArticleTimes({request, kOneBody}, ExColumns(), {{&article, 1}, criterion, value});
      });
}

int GetLtItems3(int type_id, int body_id, const int* articles, int count, int criterion,
                const char* value, const char* language, const char* country, char* buffer,
                int* length) {
  const LtRequest request{type_id, body_id, language, country};
  const Array numbers{articles, count};
  return LtCall("GetLtItems3(%d,%d,%s,%d,%d,%s,%s,%s)", request, numbers, criterion, value)
      .Text(buffer, length, [&] {
        return ArticleTimes({request, kOneBody}, PlainColumns(), {numbers, criterion, value});
      });
}

int GetLtItems3Ex(int type_id, int body_id, const int* articles, int count, int criterion,
                  const char* value, const char* language, const char* country, char* buffer,
                  int* length) {
  const LtRequest request{type_id, body_id, language, country};
  const Array numbers{articles, count};
  return LtCall("GetLtItems3Ex(%d,%d,%s,%d,%d,%s,%s,%s)", request, numbers, criterion, value)
      .Text(buffer, length, [&] {
        return ArticleTimes({request, kOneBody}, ExColumns(), {numbers, criterion, value});
      });
}

int GetLtItems4(int type_id, int body_id, int sub_group_id, const char* language,
                const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetLtItems4(%d,%d,%d,%s,%s)", request, sub_group_id).Text(buffer, length, [&] {
    return SubGroupTimes({request, kAllBodies}, WithItemAndKor(PlainColumns()), sub_group_id);
  });
}

int GetLtItems4Ex(int type_id, int body_id, int sub_group_id, const char* language,
                  const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetLtItems4Ex(%d,%d,%d,%s,%s)", request, sub_group_id).Text(buffer, length, [&] {
    return SubGroupTimes({request, kAllBodies}, WithItemAndKor(ExColumns()), sub_group_id);
  });
}

int Get_Ctrl_LtItems4(int type_id, int body_id, int sub_group_id, const char* language,
                      const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("Get_Ctrl_LtItems4(%d,%d,%d,%s,%s)", request, sub_group_id)
      .Text(buffer, length, [&] {
        return SubGroupTimes({request, kControlLists}, kAllColumns, sub_group_id);
      });
}

int Get_Ctrl_LtItems5(int type_id, int body_id, const char* list, int sub_group_id,
                      const char* language, const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("Get_Ctrl_LtItems5(%d,%d,%d,%s,%s,{%s})", request, sub_group_id, list)
      .Text(buffer, length, [&] {
        return ListedTimes({request, kControlLists}, kAllColumns, list);
      });
}
