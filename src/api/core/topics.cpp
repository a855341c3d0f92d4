#include "VexaLibs/core.h"
#include "core/frame.h"
#include "core/row_writer.h"
#include "core/state.h"
#include "core/topic_queries.h"

using namespace vexa;

int GetMainGroups1(int domain_id, const char* language, const int* class_ids, int count,
                   char* buffer, int* length) {
  const Array classes{class_ids, count};
  return Call("GetMainGroups1(%d;%s;%s)", domain_id, language, classes).Text(buffer, length, [&] {
    return FormatRecordsetAll(g_VexaData.OpenSet(GetMainGroupsQuery(domain_id, language, classes)));
  });
}

int GetMainGroups(int domain_id, const char* language, char* buffer, int* length) {
  return GetMainGroups1(domain_id, language, nullptr, 0, buffer, length);
}

int GetSubGroups1(int domain_id, int main_group_id, const char* language, const int* class_ids,
                  int count, char* buffer, int* length) {
  const Array classes{class_ids, count};
  return Call("GetSubGroups(%d;%d;%s;%s)", domain_id, main_group_id, language, classes)
      .Text(buffer, length, [&] {
        return FormatRecordsetAll(
            g_VexaData.OpenSet(GetSubGroupsQuery(main_group_id, language, classes)));
      });
}

int GetSubGroups(int domain_id, int main_group_id, const char* language, char* buffer,
                 int* length) {
  return GetSubGroups1(domain_id, main_group_id, language, nullptr, 0, buffer, length);
}

int GetItems1(int domain_id, int main_group_id, int sub_group_id, const char* language,
              const int* class_ids, int count, char* buffer, int* length) {
  const Array classes{class_ids, count};
  return Call("GetItems(%d;%d;%d;%s;%s)", domain_id, main_group_id, sub_group_id, language, classes)
      .Text(buffer, length, [&] {
        return FormatRecordsetAll(
            g_VexaData.OpenSet(GetItemsQuery(main_group_id, sub_group_id, classes, language)));
      });
}

int GetItems(int domain_id, int main_group_id, int sub_group_id, const char* language, char* buffer,
             int* length) {
  return GetItems1(domain_id, main_group_id, sub_group_id, language, nullptr, 0, buffer, length);
}

int GetTopicIDs(int domain_id, int item_id, char* buffer, int* length) {
  return Call("GetTopicIDs(%d;%d;)", domain_id, item_id).Text(buffer, length, [&] {
    return FormatRecordsetAll(g_VexaData.OpenSet(GetTopicIDsQuery(item_id)));
  });
}

int GetTopicItemTexts(int item_id, const char* language, char* buffer, int* length) {
  return Call("GetTopicItemTexts(%d,%s)", item_id, language).Text(buffer, length, [&] {
    return FormatRecordsetAll(g_VexaData.OpenSet(GetTopicItemTextsQuery(item_id, language)));
  });
}

int GetTopicSubGroupTexts(int sub_group_id, const char* language, char* buffer, int* length) {
  return Call("GetTopicSubGroupTexts(%d,%s)", sub_group_id, language).Text(buffer, length, [&] {
    return FormatRecordsetAll(
        g_VexaData.OpenSet(GetTopicSubGroupTextsQuery(sub_group_id, language)));
  });
}
