#include "VexaLibs/qualifiers.h"

#include "core/row_writer.h"
#include "core/state.h"
#include "labourtime/qualifier_queries.h"
#include "labourtime/qualifiers.h"

using namespace vexa;

int GetKindOfRepair(const char* language, char* buffer, int* length) {
  return Call("GetKindOfRepair(%s)", language).Text(buffer, length, [&] {
    return FormatRecordsetAll(g_VexaData.OpenSet(GetKindOfRepairQuery(language)));
  });
}

int GetQualGroupList(const char* language, char* buffer, int* length) {
  return Call("GetQualGroupList(%s)", language).Text(buffer, length, [&] {
    return FormatRecordsetAll(g_VexaData.OpenSet(GetQualGroupListQuery(language)));
  });
}

int GetQualCol(int qualifier_id, const char* language, char* qualifiers, int* qualifiers_length,
               char* terms, int* terms_length, char* groups, int* groups_length) {
  return Call("GetQualCol(%s,%d)", language, qualifier_id)
      .Texts({{qualifiers, qualifiers_length}, {terms, terms_length}, {groups, groups_length}},
             [&] { return DescribeQualifier(qualifier_id, language); });
}

int GetQualCols(const char* language, const int* uses, int count, int group_id, char* qualifiers,
                int* qualifiers_length, char* terms, int* terms_length, char* groups,
                int* groups_length) {
  const Array codes{uses, count};
  return Call("GetQualCols(%s)", language, codes, group_id)
      .CopiesEachText()
      .Texts({{qualifiers, qualifiers_length}, {terms, terms_length}, {groups, groups_length}},
             [&] { return ListQualifiers(language, codes, group_id); });
}
