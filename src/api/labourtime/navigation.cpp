#include "labourtime/navigation.h"

#include "VexaLibs/labour_lists.h"

using namespace vexa;

namespace {

const char* OrEmpty(const char* filter) { return filter != nullptr ? filter : ""; }

int WorkList(const char* signature, const LtRequest& request, int sub_group_id, char* buffer,
             int* length) {
  return LtCall(signature, request, sub_group_id).Text(buffer, length, [&] {
    return WorkRows(GetLtWorkListQuery(WorksOf(request), {.id = sub_group_id}), WorkRow::kPlain);
  });
}

}  // namespace

int GetLtMainGroupsInt(int type_id, int body_id, const char* language, const char* country,
                       char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetLtMainGroups(%d,%d,%s,%s)", request).Text(buffer, length, [&] {
    return MainGroupRows(GetLtMainGroupsQuery(WorksOf(request)));
  });
}

int GetLtMainGroups(int type_id, int body_id, const char* language, char* buffer, int* length) {
  return GetLtMainGroupsInt(type_id, body_id, language, kDefaultCountry, buffer, length);
}

int GetLtMainGroups3Int(int type_id, int body_id, const char* language, const char* country,
                        char* buffer, int* length) {
  return GetLtMainGroupsInt(type_id, body_id, language, country, buffer, length);
}

int GetLtMainGroups3(int type_id, int body_id, const char* language, char* buffer, int* length) {
  return GetLtMainGroups3Int(type_id, body_id, language, kDefaultCountry, buffer, length);
}

int GetLtMainGroupsExInt1(int type_id, int body_id, const int* articles, int count,
                          const char* filter, const char* language, const char* country,
                          char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  const Array numbers{articles, count};
  const char* text = OrEmpty(filter);
  return LtCall("GetLtMainGroupsExInt1(%d,%d,%d,%d,%s,%s,%s)", request, numbers, text)
      .Text(buffer, length,
            [&] { return MainGroupRows(GetLtMainGroupsQuery(WorksOf(request, numbers)), text); });
}

int GetLtMainGroupsExInt(int type_id, int body_id, const int* articles, int count,
                         const char* filter, const char* language, const char* country,
                         char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  const Array numbers{articles, count};
  const char* text = OrEmpty(filter);
  return LtCall("GetLtMainGroupsExInt(%d,%d,%d,%d,%s,%s,%s)", request, numbers, text)
      .Text(buffer, length, [&] { return FindMainGroups(WorksOf(request, numbers), text); });
}

int GetLtMainGroupsEx(int type_id, int body_id, const int* articles, int count, const char* filter,
                      const char* language, char* buffer, int* length) {
  return GetLtMainGroupsExInt(type_id, body_id, articles, count, filter, language, kDefaultCountry,
                              buffer, length);
}

int GetLtMainGroups2(int type_id, int body_id, const char* text, int kind, const char* country,
                     const char* language, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetLtMainGroups2(%d,%d,%s,%d,%s,%s)", request, text, kind)
      .Text(buffer, length, [&] {
        return MainGroupRows(GetLtMainGroupsQuery(SearchedWorks(request, text, kind)));
      });
}

int GetLtSubGroupsInt(int type_id, int body_id, int main_group_id, const char* language,
                      const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetLtSubGroups(%d,%d,%d,%s,%s)", request, main_group_id).Text(buffer, length, [&] {
    return SubGroupRows(GetLtSubGroupsQuery(WorksOf(request), {.id = main_group_id}));
  });
}

int GetLtSubGroups(int type_id, int body_id, int main_group_id, const char* language, char* buffer,
                   int* length) {
  return GetLtSubGroupsInt(type_id, body_id, main_group_id, language, kDefaultCountry, buffer,
                           length);
}

int GetLtSubGroupsExInt(int type_id, int body_id, int main_group_id, const int* articles, int count,
                        const char* filter, const char* language, const char* country, char* buffer,
                        int* length) {
  const LtRequest request{type_id, body_id, language, country};
  const Array numbers{articles, count};
  const char* text = OrEmpty(filter);
  return LtCall("GetLtSubGroupsExInt(%d,%d,%d,%d,%d,%s,%s,%s)", request, main_group_id, numbers,
                text)
      .Text(buffer, length,
            [&] { return FindSubGroups(WorksOf(request, numbers), main_group_id, text); });
}

int GetLtSubGroupsEx(int type_id, int body_id, int main_group_id, const int* articles, int count,
                     const char* filter, const char* language, char* buffer, int* length) {
  return GetLtSubGroupsExInt(type_id, body_id, main_group_id, articles, count, filter, language,
                             kDefaultCountry, buffer, length);
}

int GetLtSubGroups2(int type_id, int body_id, int main_group_id, const char* text, int kind,
                    const char* country, const char* language, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetLtSubGroups2(%d,%d,%d,%s,%d,%s,%s)", request, main_group_id, text, kind)
      .Text(buffer, length, [&] {
        return SubGroupRows(
            GetLtSubGroupsQuery(SearchedWorks(request, text, kind), {.id = main_group_id}));
      });
}

int GetLtSubGroups3Int(int type_id, int body_id, const char* language, const char* country,
                       char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetLtSubGroups3(%d,%d,%s,%s)", request).Text(buffer, length, [&] {
    return AllSubGroupRows(GetLtSubGroupsQuery(WorksOf(request), {GroupChoice::kAllByGroup}));
  });
}

int GetLtSubGroups3(int type_id, int body_id, const char* language, char* buffer, int* length) {
  return GetLtSubGroups3Int(type_id, body_id, language, kDefaultCountry, buffer, length);
}

int GetLtSubGroupsExInt1(int type_id, int body_id, const int* articles, int count,
                         const char* filter, const char* language, const char* country,
                         char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  const Array numbers{articles, count};
  const char* text = OrEmpty(filter);
  return LtCall("GetLtSubGroupsExInt1(%d,%d,%d,%d,%s,%s,%s)", request, numbers, text)
      .Text(buffer, length, [&] {
        return AllSubGroupRows(
            GetLtSubGroupsQuery(WorksOf(request, numbers), {GroupChoice::kAllBySortNumber}), text);
      });
}

int GetLtWorkListInt(int type_id, int body_id, int sub_group_id, const char* language,
                     const char* country, char* buffer, int* length) {
  return WorkList("GetLtWorkList(%d,%d,%d,%s,%s)", {type_id, body_id, language, country},
                  sub_group_id, buffer, length);
}

int GetLtWorkList(int type_id, int body_id, int sub_group_id, const char* language, char* buffer,
                  int* length) {
  return GetLtWorkListInt(type_id, body_id, sub_group_id, language, kDefaultCountry, buffer,
                          length);
}

int GetLtWorkListExInt(int type_id, int body_id, int sub_group_id, const int* articles, int count,
                       const char* filter, const char* language, const char* country, char* buffer,
                       int* length) {
  const LtRequest request{type_id, body_id, language, country};
  const Array numbers{articles, count};
  const char* text = OrEmpty(filter);
  return LtCall("GetLtWorkListExInt(%d,%d,%d,%d,%d,%s,%s,%s)", request, sub_group_id, numbers, text)
      .Text(buffer, length,
            [&] { return FindWorks(WorksOf(request, numbers), sub_group_id, text); });
}

int GetLtWorkListEx(int type_id, int body_id, int sub_group_id, const int* articles, int count,
                    const char* filter, const char* language, char* buffer, int* length) {
  return GetLtWorkListExInt(type_id, body_id, sub_group_id, articles, count, filter, language,
                            kDefaultCountry, buffer, length);
}

int GetLtWorkList2(int type_id, int body_id, int sub_group_id, const char* text, int kind,
                   const char* country, const char* language, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetLtWorkList2(%d,%d,%d,%s,%d,%s,%s)", request, sub_group_id, text, kind)
      .Text(buffer, length, [&] {
        return WorkRows(
            GetLtWorkListQuery(SearchedWorks(request, text, kind), {.id = sub_group_id}),
            WorkRow::kPlain);
      });
}

int GetLtWorkList3Int(int type_id, int body_id, const char* language, const char* country,
                      char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetLtWorkList3(%d,%d,%s,%s)", request).Text(buffer, length, [&] {
    return WorkRows(GetLtWorkListQuery(WorksOf(request), {GroupChoice::kAllByGroup}),
                    WorkRow::kWithSubGroup);
  });
}

int GetLtWorkList3(int type_id, int body_id, const char* language, char* buffer, int* length) {
  return GetLtWorkList3Int(type_id, body_id, language, kDefaultCountry, buffer, length);
}

int GetLtWorkListExInt1(int type_id, int body_id, const int* articles, int count,
                        const char* filter, const char* language, const char* country, char* buffer,
                        int* length) {
  const LtRequest request{type_id, body_id, language, country};
  const Array numbers{articles, count};
  const char* text = OrEmpty(filter);
  return LtCall("GetLtWorkListExInt1(%d,%d,%d,%d,%s,%s,%s)", request, numbers, text)
      .Text(buffer, length, [&] {
        return WorkRows(
            GetLtWorkListQuery(WorksOf(request, numbers), {GroupChoice::kAllBySortNumber}),
            WorkRow::kWithSubGroup, text);
      });
}

int Get_Ctrl_LtMainGroups(int type_id, int body_id, const char* language, const char* country,
                          char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("Get_Ctrl_LtMainGroups(%d,%d,%s,%s)", request).Text(buffer, length, [&] {
    return MainGroupRows(Get_Ctrl_LtMainGroupsQuery(WorksOf(request)));
  });
}

int Get_Ctrl_LtSubGroups(int type_id, int body_id, int main_group_id, const char* language,
                         const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("Get_Ctrl_LtSubGroups(%d,%d,%d,%s,%s)", request, main_group_id)
      .Text(buffer, length, [&] {
        return SubGroupRows(Get_Ctrl_LtSubGroupsQuery(WorksOf(request), main_group_id));
      });
}

int Get_Ctrl_TdMainGroups(int type_id, int body_id, const char* language, const char* country,
                          char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("Get_CtrlTdMainGroups(%d,%d,%s,%s)", request).Text(buffer, length, [&] {
    return MainGroupRows(Get_Ctrl_TdMainGroupsQuery(WorksOf(request)));
  });
}

int Get_Ctrl_TdSubGroups(int type_id, int body_id, int main_group_id, const char* language,
                         const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("Get_CtrlTdSubGroups(%d,%d,%d,%s,%s)", request, main_group_id)
      .Text(buffer, length, [&] {
        return SubGroupRows(Get_Ctrl_TdSubGroupsQuery(WorksOf(request), main_group_id));
      });
}

int Get_Ctrl_LtWorkList(int type_id, int body_id, int sub_group_id, const char* language,
                        const char* country, char* buffer, int* length) {
  return WorkList("Get_CtrlLtWorkList(%d,%d,%d,%s,%s)", {type_id, body_id, language, country},
                  sub_group_id, buffer, length);
}

int Get_Ctrl_TdWorkList(int type_id, int body_id, int sub_group_id, const char* language,
                        const char* country, char* buffer, int* length) {
  return WorkList("Get_Ctrl_TdWorkList(%d,%d,%d,%s,%s)", {type_id, body_id, language, country},
                  sub_group_id, buffer, length);
}

int Get_Ctrl_LtWorkListInt(int type_id, int body_id, int sub_group_id, const char* language,
                           const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("Get_Ctrl_Lt_Td_WorkListInt(%d,%d,%d,%s,%s)", request, sub_group_id)
      .Text(buffer, length, [&] {
        return WorkRows(GetLtWorkListSpQuery(WorksOf(request), sub_group_id), WorkRow::kWithKop);
      });
}
