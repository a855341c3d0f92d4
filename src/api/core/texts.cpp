// Single texts of every module, by a kind word and an id.
#include "VexaLibs/core.h"
#include "core/cipher.h"
#include "core/frame.h"
#include "core/lookups.h"
#include "core/row_writer.h"
#include "core/state.h"
#include "core/topic_queries.h"
#include "platform/text.h"
#include "vehicle/type_queries.h"

using namespace vexa;

namespace {

// The kinds that are one enciphered value.
constexpr struct {
  std::string_view kind;
  Sql (*query)(int id, std::string_view language);
} kEncipheredKinds[] = {
    {"AdMg", GetMainGroupTextQuery},        {"AdSg", GetSubGroupTextQuery},
    {"ItemMpId", GetItemMpKorTextQuery1},   {"KorId", GetItemMpKorTextQuery2},
    {"QualColId", GetQualifierTextQuery},   {"TmManual", GetManualTitleQuery},
    {"AdQuantity", GetAdQuantityTextQuery}, {"PartQuantity", GetPartQuantityTextQuery},
};

// The kinds that are a plain name of the vehicle tree.
constexpr struct {
  std::string_view kind;
  Sql (*query)(int id, int country_id);
} kNameKinds[] = {
    {"MakeId", GetVtMakeNameQuery},
    {"RangeId", GetVtRangeNameQuery},
    {"MakeRange", GetVtMakeRangeNameQuery},
    {"TypeId", GetVtShortTypeText},
};

std::string WorkText(int work_id, std::string_view language) {
  const RecordSet set = g_VexaData.OpenSet(GetWorkTextQuery(work_id, language));
  if (set.empty()) return "";
  return std::string(TrimRight(DecryptText(set[0].View(0)) + ' ' + DecryptText(set[0].View(1))));
}

std::string ManualQualifiers(int manual_id, std::string_view language, Source source) {
  return FormatRecordsetAll(
      g_VexaData.OpenSet(GetManualQualifiersQuery(manual_id, language), source));
}

std::string TextOfKind(int id, std::string_view kind, std::string_view language,
                       std::string_view country) {
  for (const auto& entry : kEncipheredKinds) {
    if (kind == entry.kind) return ReadText(entry.query(id, language));
  }
  for (const auto& entry : kNameKinds) {
    if (kind == entry.kind)
      return g_VexaData.GetSingleValue(entry.query(id, GetCountryId(country)));
  }
  if (kind == "TypeIdExt")
    return g_VexaData.GetSingleValue(GetVtShortTypeTextEx(id, GetCountryId(country), language));
  if (kind == "App") return GetApplicationText(id, language);
  if (kind == "TmManualQual") return ManualQualifiers(id, language, Source::kDat);

  // Hosts get maintenance works and wiring topics with negated ids.
  id = AbsoluteId(id);
  if (kind == "WorkId") return WorkText(id, language);
  if (kind == "WdItemMpId") return ReadText(GetItemMpKorTextQuery1(id, language), Source::kWiring);
  if (kind == "WdManual") return ReadText(GetManualTitleQuery(id, language), Source::kWiring);
  if (kind == "WdManualQual") return ManualQualifiers(id, language, Source::kWiring);
  return "";
}

}  // namespace

int GetVexaTextInt(int id, const char* kind, const char* language, const char* country,
                   char* buffer, int* length) {
  return Call("GetVexaTextInt(%d,%s,%s,%s)", id, kind, language, country)
      .WithoutInitialisation()
      .Text(buffer, length, [&] { return TextOfKind(id, kind, language, country); });
}

int GetVexaText(int id, const char* kind, const char* language, char* buffer, int* length) {
  return GetVexaTextInt(id, kind, language, kDefaultCountry, buffer, length);
}
