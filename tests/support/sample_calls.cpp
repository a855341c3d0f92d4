/*
 * Builds, on first use, one table that pairs export names with functions and sample arguments, and
 * picks entries from it by regular expression. Most entries name the export directly; those with
 * buffers of their own kind go through small functions in adapted, which make the buffer, run the
 * export, store the output in one shared string and hand back only a status. A caller that wants
 * that output takes it before the next adapted call, which may replace it. The arguments name
 * files relative to the current folder, so the calls depend on where the program runs.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <regex>
#include <string>
#include <utility>

#include "VexaLibs.h"
#include "support/sample_call_list.h"

namespace vexa {
namespace {

// The file paths are relative, so these texts work only when the current folder has the db folder
// in it. SetConnectionEx1 gets kDat twice, as its first and its third argument.
constexpr const char* kDat = "engine=sqlite;file=db/dat.db;database=dat";
constexpr const char* kWiring = "engine=sqlite;file=db/wiring.db;database=wiring";
// Both the calls that write an image file and GetImageStream ask for this name, so it has to exist
// in the sample data.
constexpr const char* kImage = "head_bolts.svg";

constexpr KeyValuePair kPower = {"5", "85"};
// Exports with a filter array take pointers to pairs and, as the next argument, how many there
// are. The calls below pass 1, so a second entry here would also need those counts raised.
constexpr const KeyValuePair* kFilters[] = {&kPower};
// The same kind of filter as one text, key and value parted by a tab, which exports such as
// GetVtMakesInt1 take. Other texts of this form are written in place below, for example
// "Build\t2019".
constexpr const char* kVinFilter = "VIN\tXALSP16D4KA012345";

// Not thread-local: MinGW's threads can fail to destroy such a string as they end.
std::mutex g_adapted_output_lock;
// Holds the output of the latest adapted call that stored some; each store replaces the one
// before. A call that returns early stores nothing and leaves the older bytes, so take the output
// before such a call as well when that matters.
std::string g_adapted_output;

// Exports whose buffers follow rules of their own, as functions of their texts alone. What they
// wrote beside the status is kept for TakeAdaptedOutput.
namespace adapted {

// Stores raw bytes, not characters, so one string can hold all kinds of output. Four uint16_t
// units become 8 bytes in the machine's own byte order, which means the same text gives different
// bytes on machines of different endianness.
template <typename Unit>
void Keep(const Unit* units, size_t count) {
  const std::lock_guard lock(g_adapted_output_lock);
  // The explicit count keeps zero bytes inside the data, where a plain char pointer would end at
  // the first one.
  g_adapted_output.assign(reinterpret_cast<const char*>(units), count * sizeof(Unit));
}

// Up to the terminating zero.
template <typename Unit>
void KeepText(const std::vector<Unit>& units) {
  // For the units t, e, x, t, 0 the search stops at index 4 and four units are kept, without the
  // zero. When no zero is there, find returns the end and the whole buffer is kept.
  Keep(units.data(), std::ranges::find(units, Unit{}) - units.begin());
}

// Room for whatever the cipher or a code page makes of the text.
template <typename Unit>
struct Room {
  // "text" gets 4 * 4 + 16 = 32 units, an empty text 16. Null gets 16 as well, since strlen must
  // not see it; so the vector is never empty and data() can be written to.
  explicit Room(const char* text) : units(text != nullptr ? 4 * std::strlen(text) + 16 : 16) {}

  // Zero-filled by the vector, so an export that writes nothing leaves an empty text for KeepText.
  // It must stay above size, because members are initialised in the order of declaration and size
  // reads it.
  std::vector<Unit> units;
  // Counts units, not bytes: 32 for a uint16_t buffer of 64 bytes. Exports get its address and may
  // change it, so KeepText goes by the terminating zero and not by this.
  int size = static_cast<int>(units.size());
};

// Runs an export that takes a text, an output buffer and a key, and ignores its result if it has
// one. The adapter always answers VEXA_OK, so a difference in behaviour shows only in the stored
// text.
template <auto kExport>
int Cipher(const char* text, const char* key) {
  Room<char> room(text);
  // No length goes along, so Room has to be large enough for whatever the export writes.
  kExport(text, room.units.data(), key);
  KeepText(room.units);
  return VEXA_OK;
}

// Brings EncryptEx, which has a fourth argument, into the three-argument shape that Cipher calls.
// The 4 is fixed here while the text comes from the table, where it is "text" with four
// characters; look at both when changing either.
void EncryptFourBytes(const char* text, char* out, const char* key) {
  ::EncryptEx(text, 4, out, key);
}

// Runs a conversion from a byte text into units of the named kind. Unit cannot be deduced from the
// one argument, so each use spells it out: uint16_t for the two that give Unicode, char for the
// others.
template <auto kExport, typename Unit>
int FromBytes(const char* text) {
  Room<Unit> room(text);
  // A null text is passed on as it is, with room for 16 units, so the export's own answer to null
  // is what the caller gets.
  const int status = kExport(text, room.units.data(), &room.size);
  // Stored whatever the status is, so after a failed call the text shows what the export left in
  // the buffer, which is empty if it wrote nothing.
  KeepText(room.units);
  return status;
}

// The opposite direction: the table holds plain char texts, so this widens them to 16-bit units
// before the export sees them, and collects the char text that comes back.
template <auto kExport>
int FromUnits(const char* text) {
  Room<char> room(text);
  // Null has to leave here, as strlen and the copy below need a real text. Nothing is stored on
  // this path, so an earlier output stays in place.
  if (text == nullptr) return kExport(nullptr, room.units.data(), &room.size);
  // Each char becomes one unit, and the + 1 takes the terminating zero along: "text" gives 5
  // units. This is right for characters below 128, whose UTF-16 value equals their byte, so sample
  // texts should keep to those.
  const std::vector<uint16_t> units(text, text + std::strlen(text) + 1);
  // The size passed is the room for chars in the output, not the number of units going in; only
  // the zero unit marks the end of the input.
  const int status = kExport(units.data(), room.units.data(), &room.size);
  KeepText(room.units);
  return status;
}

// Each constant has the name of the export it wraps, so that ADAPTED can form both the label and
// the function from one word. The leading :: in the lines below is needed: without it the name
// would mean the constant being declared.
constexpr auto EncryptEx = Cipher<EncryptFourBytes>;
constexpr auto Encrypt = Cipher<::Encrypt>;
constexpr auto Decrypt = Cipher<::Decrypt>;
// With uint16_t as the unit, KeepText looks for a zero unit and not for a zero byte, which ASCII
// characters in 16-bit form contain as their high half.
constexpr auto Utf8ToUnicode = FromBytes<::Utf8ToUnicode, uint16_t>;
constexpr auto AnsiToUnicode = FromBytes<::AnsiToUnicode, uint16_t>;
constexpr auto Utf8ToAnsi = FromBytes<::Utf8ToAnsi, char>;
constexpr auto AnsiToUtf8 = FromBytes<::AnsiToUtf8, char>;
// These read 16-bit units and write chars, so they take the widening adapter.
constexpr auto UnicodeToUtf8 = FromUnits<::UnicodeToUtf8>;
constexpr auto UnicodeToAnsi = FromUnits<::UnicodeToAnsi>;

// Supplies the buffer arguments itself, so that the table passes three texts only. The message is
// stored after success as well as failure, which lets a caller compare it in both cases.
int SetConnectionEx2(const char* dat, const char* wiring, const char* images) {
  // An empty text gives the smallest room, 16 chars, and message.size tells the export so.
  Room<char> message("");
  const int status = ::SetConnectionEx2(dat, wiring, images, message.units.data(), &message.size);
  KeepText(message.units);
  return status;
}

// Works like SetConnectionEx2, except that the export takes one more number before the buffer,
// which is fixed at 1 here.
int SetConnectionEx3(const char* dat, const char* wiring, const char* images) {
  Room<char> message("");
  const int status =
      ::SetConnectionEx3(dat, wiring, images, 1, message.units.data(), &message.size);
  KeepText(message.units);
  return status;
}

// Reads an image in two steps, first asking for its size and then for its bytes, because the size
// is not known beforehand.
int GetImageStream(const char* name, const char* kind) {
  int size = 0;
  // With a null buffer and size 0, the export is expected to answer VEXA_BUFFER_TOO_SMALL and to
  // put the number of bytes it needs into size.
  const int status = ::GetImageStream(name, kind, nullptr, &size);
  // Any other status means there is nothing to fetch, as after an error, and goes back unchanged;
  // no output is stored then.
  if (status != VEXA_BUFFER_TOO_SMALL) return status;
  std::vector<unsigned char> bytes(size);
  const int second = ::GetImageStream(name, kind, bytes.data(), &size);
  // This is Keep and not KeepText, because image bytes may include zeros. The count is the one
  // from the first call, so a size that the second call reports plays no part.
  Keep(bytes.data(), bytes.size());
  // The bytes are stored even if this second status is an error, so check it before using them.
  return second;
}

}  // namespace adapted

// ADAPTED(Encrypt, "text", "key") turns into ExportCall("Encrypt", adapted::Encrypt, {"text",
// "key"}). The label carries no trace of the adapter, so a pattern such as "Encrypt.*" finds the
// entry under the export's own name.
#define ADAPTED(name, ...) ExportCall(#name, adapted::name, {__VA_ARGS__})

}  // namespace

// The order matters when the calls run one after another on the same databases. Set-up and
// connecting stand first, since later calls need a connection. In the store section the Get_ calls
// come before the Set_ and Upd_ calls, and the Del_ calls follow, ending with the company:
// Get_COO_Company asks for "Harbour Fleet" before Del_COO_Company names it. A new call that needs
// a row must stand before the one that deletes it, or be run on a fresh copy.
const std::vector<ExportCall>& SampleCalls() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid; the language makes the build happen once even with several threads. Some neighbouring
  // arguments must change together: a list such as Ids{5020, 5060} is followed by its count, here
  // 2, and the two-row text of GetInWorkCalcByDataset is followed by 2 as well. Out{...} wraps the
  // paths under the out folder, which has to exist before the calls run.
  static const std::vector<ExportCall> calls = {
      // Core.
      EXPORT(InitVexaLibs, "", ""),
      EXPORT(SetupPPDBConnection, "engine=sqlite;file=db/ppdb.db;database=ppdb"),
      EXPORT(SetupCOODBConnection, "engine=sqlite;file=db/coo.db;database=coo"),
      EXPORT(SetConnection, kDat),
      EXPORT(SetConnectionEx, kDat, kWiring),
      EXPORT(SetConnectionEx1, kDat, kWiring, kDat),
      ADAPTED(SetConnectionEx2, kDat, kWiring, ""),
      ADAPTED(SetConnectionEx3, kDat, kWiring, ""),
      EXPORT(SetFieldSeparator, ";"),
      EXPORT(SetRowSeparator, "\r\n"),
      EXPORT(SetCssFormat, "VXW1"),
      EXPORT(SetAdvancedLTOutput, 1),
      EXPORT(SetImageInDB, 1),
      EXPORT(SetWiringImageInDB, 1),
      EXPORT(SetEnableLtCaching, 1),
      EXPORT(SetImagePathForMd, "images/"),
      EXPORT(SetDefaultLanguage, "de"),
      EXPORT(GetLanguages),
      EXPORT(GetLanguageList, "int"),
      EXPORT(GetAppTexts, "en"),
      EXPORT(GetCountries, "en"),
      EXPORT(GetCountriesEx, "en"),
      EXPORT(GetCountriesForModul, "COO", "en"),
      EXPORT(GetDatabaseUpdateDate),
      EXPORT(GetVexaTextInt, 1001, "TypeIdExt", "en", "GB"),
      EXPORT(GetVexaText, 5, "WorkId", "en"),
      EXPORT(GetCssStyle, "CSS_ROW1"),
      EXPORT(GetMainGroups1, 1, "en", Ids{1}, 1),
      EXPORT(GetMainGroups, 1, "en"),
      EXPORT(GetSubGroups1, 1, 1, "en", Ids{1}, 1),
      EXPORT(GetSubGroups, 1, 1, "en"),
      EXPORT(GetItems1, 1, 1, 11, "en", Ids{1}, 1),
      EXPORT(GetItems, 1, 1, 11, "en"),
      EXPORT(GetTopicIDs, 1, 100),
      EXPORT(GetTopicItemTexts, 100, "en"),
      EXPORT(GetTopicSubGroupTexts, 11, "en"),
      EXPORT(GetImage1, kImage, Out{"out/image1.png"}, "DAT"),
      EXPORT(GetImage, kImage, Out{"out/image.png"}),
      ADAPTED(GetImageStream, kImage, "DAT"),
      ADAPTED(EncryptEx, "text", "key"),
      ADAPTED(Encrypt, "text", "key"),
      ADAPTED(Decrypt, "0123456789ABCD", "key"),
      ADAPTED(Utf8ToUnicode, "text"),
      ADAPTED(AnsiToUnicode, "text"),
      ADAPTED(UnicodeToUtf8, "text"),
      ADAPTED(UnicodeToAnsi, "text"),
      ADAPTED(Utf8ToAnsi, "text"),
      ADAPTED(AnsiToUtf8, "text"),
      // The national vehicle tree.
      EXPORT(GetVtMakesInt, 1, 0, 0, "sprig", "td", 9401, kFilters, 1, "en", "DE"),
      EXPORT(GetVtMakesInt1, 1, 0, 0, "", "", 0, kVinFilter, 1, "en", "DE"),
      EXPORT(GetVtMakesIntForModul, 1, 1, 1, "", "", 0, kFilters, 1, "en", "DE", "LT"),
      EXPORT(GetVtMakesIntForModul1, 1, 0, 0, "", "", 0, "NatVehID\t9901AAB", 1, "de", "DE", "COO"),
      EXPORT(GetVtRangesInt, 1, 1, 0, 0, "sprig", "td", 9401, kFilters, 1, "en", "DE"),
      EXPORT(GetVtRangesInt1, 1, 1, 0, 0, "", "", 0, kVinFilter, 1, "en", "DE"),
      EXPORT(GetVtRangesIntForModul, 1, 1, 1, 1, "", "", 0, kFilters, 1, "en", "DE", "MD"),
      EXPORT(GetVtRangesIntForModul1, 1, 1, 0, 0, "", "", 0, "Build\t2019", 1, "en", "GB", "TM"),
      EXPORT(GetVtTypesInt, 11, 1, 0, 0, "td", 9401, kFilters, 1, "en", "DE"),
      EXPORT(GetVtTypesInt1, 11, 1, 0, 0, "", 0, "VIN\tXALSP20T4KA012345", 1, "en", "DE"),
      EXPORT(GetVtTypesIntForModul, 11, 1, 1, 1, "", 0, kFilters, 1, "en", "DE", "AD"),
      EXPORT(GetVtTypesIntForModul1, 11, 1, 0, 0, "", 0, "Engine\tAD16", 1, "en", "DE", "WD"),
      EXPORT(GetCoClassesInt, "", kFilters, 1, 1001, "en", "DE"),
      EXPORT(GetCoClassesInt1, "m6", "-9\t9501", 1, 0, "en", "DE"),
      EXPORT(GetCoMakesInt, 94, "", kFilters, 1, 1001, "en", "DE"),
      EXPORT(GetCoMakesInt1, 94, "ad", "6\t1600", 1, 0, "en", "DE"),
      EXPORT(GetCoTypesInt, 941, "", kFilters, 1, 1001, "en", "DE"),
      EXPORT(GetCoTypesInt1, 941, "ad", "11\tTurbo diesel", 1, 0, "en", "DE"),
      // Vehicle details.
      EXPORT(GetVtTypeDetailsInt, 1001, "en", "DE"),
      EXPORT(GetVtTypeDetailsInt1, 1001, "en", "DE", 1, Ids{2201}, 1),
      EXPORT(GetVtTypeDetailsByNatVehID, "9901AAB", "de", "DE"),
      EXPORT(GetVtTypeDetails2Int, Ids{1001, 1002}, 2, "en", "DE"),
      EXPORT(GetCoTypeDetails, 1001, "VIN\tXALSP16D4KA012345", 1, "en", "DE"),
      EXPORT(GetVtModuleDataForVehicles, Ids{1001, 1002}, 2, "DE"),
      EXPORT(GetVtModuleDataForVehicle, 1001, "DE"),
      EXPORT(GetVtAddInfoKeys, "en", "DE", 0, 1),
      EXPORT(GetVtIntAddInfoTexts, 7, "en"),
      EXPORT(GetVtVersions, "en"),
      EXPORT(GetCoVersions, "en"),
      EXPORT(GetVtIntFuelTypes, "en"),
      EXPORT(GetVtTypeIdByTcd, 901001, uint8_t{1}),
      EXPORT(GetVtTcdByTypeId, 1001),
      EXPORT(GetVtIdsByTypeId, 1001),
      EXPORT(GetVtMakeIdByRangeId, 11),
      EXPORT(GetVtTcdMakeIdByMakeId, 1),
      EXPORT(GetVtMakeIdByTcdMakeId, 9001),
      EXPORT(GetVtTcdRangeIdByRangeId, 11),
      EXPORT(GetVtRangeIdByTcdRangeId, 90011),
      EXPORT(GetFuelTypeTextIdForType, 1001, "DE"),
      EXPORT(GetVtTypeIdByKBANo, "9901AAB"),
      EXPORT(GetVtNumbers, 1001, "de"),
      EXPORT(GetVtMakes, 1, 1, 1, "", "", "", "", "", 2019, 0, 0, 0, "", 0, "en"),
      EXPORT(GetVtRanges, 1, 1, 0, 0, "sprig", "", "", "", "", 0, 85, 0, 0, "", 9401, "en"),
      EXPORT(GetVtTypes, 31, 0, 1, 0, "", "", "", "", 0, 0, 10500, 18, "4x2", 0, "en"),
      EXPORT(GetCoClasses, "", 0, 0, 0, "", 1001, "en"),
      EXPORT(GetCoMakes, 94, "", 0, 85, 0, "", 0, "en"),
      EXPORT(GetCoTypes, 941, "AD", 0, 0, 1600, "", 0, "en"),
      EXPORT(GetVtTypeDetails, 1001, "en"),
      EXPORT(GetVtTypeDetails2, Ids{1001, 1002}, 2),
      // Labour-time and maintenance lists.
      EXPORT(GetKindOfRepair, "en"),
      EXPORT(GetQualGroupList, "en"),
      EXPORT(GetQualCol, 20, "en"),
      EXPORT(GetQualCols, "en", Ids{0, 1}, 2, 0),
      EXPORT(GetLtHasVehicleInt, 1001, "DE"),
      EXPORT(GetLtHasVehicle, 1001),
      EXPORT(GetLtBodiesInt, 1001, "en", "DE"),
      EXPORT(GetLtBodies, 1001, "en"),
      EXPORT(GetLtBodiesForCOO, 1001, "en", "DE"),
      EXPORT(GetLtMainGroupsInt, 1001, 10, "en", "DE"),
      EXPORT(GetLtMainGroups, 1001, 10, "en"),
      EXPORT(GetLtMainGroups3Int, 1001, 10, "en", "DE"),
      EXPORT(GetLtMainGroups3, 1001, 10, "en"),
      EXPORT(GetLtMainGroupsExInt1, 1001, 10, Ids{5020, 5060}, 2, "", "en", "DE"),
      EXPORT(GetLtMainGroupsExInt, 1001, 10, Ids{5020, 5060}, 2, "", "en", "DE"),
      EXPORT(GetLtMainGroupsEx, 1001, 10, Ids{5020, 5060}, 2, "", "en"),
      EXPORT(GetLtMainGroups2, 1001, 10, "AL-111-400", 1, "DE", "en"),
      EXPORT(GetLtSubGroupsInt, 1001, 10, 1, "en", "DE"),
      EXPORT(GetLtSubGroups, 1001, 10, 1, "en"),
      EXPORT(GetLtSubGroupsExInt, 1001, 10, 1, Ids{5020, 5060}, 2, "", "en", "DE"),
      EXPORT(GetLtSubGroupsEx, 1001, 10, 1, Ids{5020, 5060}, 2, "", "en"),
      EXPORT(GetLtSubGroups2, 1001, 10, 1, "AL-111-400", 1, "DE", "en"),
      EXPORT(GetLtSubGroups3Int, 1001, 10, "en", "DE"),
      EXPORT(GetLtSubGroups3, 1001, 10, "en"),
      EXPORT(GetLtSubGroupsExInt1, 1001, 10, Ids{5020, 5060}, 2, "", "en", "DE"),
      EXPORT(GetLtWorkListInt, 1001, 10, 12, "en", "DE"),
      EXPORT(GetLtWorkList, 1001, 10, 12, "en"),
      EXPORT(GetLtWorkListExInt, 1001, 10, 12, Ids{5020, 5060}, 2, "", "en", "DE"),
      EXPORT(GetLtWorkListEx, 1001, 10, 12, Ids{5020, 5060}, 2, "", "en"),
      EXPORT(GetLtWorkList2, 1001, 10, 12, "AL-111-400", 1, "DE", "en"),
      EXPORT(GetLtWorkList3Int, 1001, 10, "en", "DE"),
      EXPORT(GetLtWorkList3, 1001, 10, "en"),
      EXPORT(GetLtWorkListExInt1, 1001, 10, Ids{5020, 5060}, 2, "", "en", "DE"),
      EXPORT(GetLtItem, 5, "en", "DE"),
      EXPORT(Get_Ctrl_LtMainGroups, 1001, 10, "en", "DE"),
      EXPORT(Get_Ctrl_LtSubGroups, 1001, 10, 1, "en", "DE"),
      EXPORT(Get_Ctrl_TdMainGroups, 1001, 10, "en", "DE"),
      EXPORT(Get_Ctrl_TdSubGroups, 1001, 10, 8, "en", "DE"),
      EXPORT(Get_Ctrl_LtWorkList, 1001, 10, 12, "en", "DE"),
      EXPORT(Get_Ctrl_TdWorkList, 1001, 10, 55, "en", "DE"),
      EXPORT(Get_Ctrl_LtWorkListInt, 1001, 10, 60, "en", "DE"),
      EXPORT(GetLtServicePositions, "en"),
      EXPORT(Get_Ctrl_CheckedCOOGroupQualColID, 1001, 20, 2900),
      EXPORT(GetMdHasVehicleInt, 1001, "DE"),
      EXPORT(GetMdHasVehicle, 1001),
      EXPORT(GetMdHasAdDataInt, 1001, "DE"),
      EXPORT(GetMdHasAdData, 1001),
      EXPORT(GetMdHasTmDataInt, 1001, "DE"),
      EXPORT(GetMdHasTmData, 1001),
      EXPORT(GetMdMakeInfoId, 1001),
      EXPORT(GetMdMakeInfo, 1001, "en"),
      EXPORT(GetMdManualHTMLHasFieldAction, -35),
      EXPORT(GetMdItemForGenArt, 5060, 10, "f"),
      EXPORT(GetItemsForGenArt1, 1001, 5060, 10, "f"),
      EXPORT(GetMdServiceListInt, 1001, 10, "en", "DE"),
      EXPORT(GetMdServiceList, 1001, 10, "en"),
      EXPORT(GetMdServiceList2Int, 1001, 10, "30", 3, "en", "DE"),
      EXPORT(GetMdServiceList2, 1001, 10, "AL-101-210", 1, "en"),
      EXPORT(GetMdAddonListInt, 1001, 10, "en", "DE"),
      EXPORT(GetMdAddonList, 1001, 10, "en"),
      EXPORT(GetMdAddonList2Int, 1001, 10, "AL-111-400", 1, "en", "DE"),
      EXPORT(GetMdAddonList2, 1001, 10, "AL-111-400", 1, "en"),
      // Labour times.
      EXPORT(GetLtItems, 1001, 10, 110, 7, "en", "DE"),
      EXPORT(GetLtItemsEx, 1001, 10, 110, 7, "en", "DE"),
      EXPORT(Get_Ctrl_LtItems, 1001, 10, 110, 7, "en", "DE"),
      EXPORT(GetLtExclusive1, 1001, 10, 110, 7, "en", "DE"),
      EXPORT(GetLtExclQuals1, 1001, 10, 110, 7, "en", "DE"),
      EXPORT(GetLtExclQuals1Ex, 1001, 10, 110, 7, "en", "DE"),
      EXPORT(GetMdItems, 1001, 10, 110, 7, "en", "DE"),
      EXPORT(GetMdItemsEx, 1001, 10, 110, 7, "en", "DE"),
      EXPORT(GetMdExclusive1, 1001, 10, 110, 7, "en", "DE"),
      EXPORT(GetMdExclQuals1, 1001, 10, 110, 7, "en", "DE"),
      EXPORT(GetMdExclQuals1Ex, 1001, 10, 110, 7, "en", "DE"),
      EXPORT(GetLtItems1, 1001, 10, 110, 7, "en", "DE", "EN-1210", 2),
      EXPORT(GetLtItems1Ex, 1001, 10, 110, 7, "en", "DE", "EN-1210", 2),
      EXPORT(GetMdItems1, 1001, 10, 110, 7, "en", "DE", "30", 3),
      EXPORT(GetMdItems1Ex, 1001, 10, 110, 7, "en", "DE", "30", 3),
      EXPORT(GetLtItems2, 1001, 10, 5020, 10, "f", "en", "DE"),
      EXPORT(GetLtItems2Ex, 1001, 10, 5020, 10, "f", "en", "DE"),
      EXPORT(GetLtExclusive2, 1001, 10, 5020, 10, "f", "en", "DE"),
      EXPORT(GetLtExclQuals2, 1001, 10, 5020, 10, "f", "en", "DE"),
      EXPORT(GetLtExclQuals2Ex, 1001, 10, 5020, 10, "f", "en", "DE"),
      EXPORT(GetLtItems3, 1001, 10, Ids{5020, 5080}, 2, 0, "", "en", "DE"),
      EXPORT(GetLtItems3Ex, 1001, 10, Ids{5020, 5080}, 2, 0, "", "en", "DE"),
      EXPORT(GetLtExclusive3, 1001, 10, Ids{5020, 5080}, 2, 0, "", "en", "DE"),
      EXPORT(GetLtExclQuals3, 1001, 10, Ids{5020, 5080}, 2, 0, "", "en", "DE"),
      EXPORT(GetLtExclQuals3Ex, 1001, 10, Ids{5020, 5080}, 2, 0, "", "en", "DE"),
      EXPORT(GetLtItems4, 1001, 10, 12, "en", "DE"),
      EXPORT(GetLtItems4Ex, 1001, 10, 12, "en", "DE"),
      EXPORT(Get_Ctrl_LtItems4, 1001, 10, 12, "en", "DE"),
      EXPORT(GetLtExclusive4, 1001, 10, 12, "en", "DE"),
      EXPORT(Get_Ctrl_LtExclusive4, 1001, 10, 12, "en", "DE"),
      EXPORT(GetLtExclQuals4, 1001, 10, 12, "en", "DE"),
      EXPORT(GetLtExclQuals4Ex, 1001, 10, 12, "en", "DE"),
      EXPORT(Get_Ctrl_LtExclQuals4, 1001, 10, 12, "en", "DE"),
      EXPORT(Get_Ctrl_LtItems5, 1001, 10, "110\t7\t0\n195\t4\t0\n", 12, "en", "DE"),
      EXPORT(Get_Ctrl_LtExclusive5, 1001, 10, "110\t7\t0\n195\t4\t0\n", 12, "en", "DE"),
      EXPORT(Get_Ctrl_LtExclQuals5, 1001, 10, "110\t7\t0\n195\t4\t0\n", 12, "en", "DE"),
      EXPORT(GetLtExclusive, 1001, 10, 5, "en", "DE"),
      EXPORT(GetLtExclQuals, 1001, 10, 5, "en", "DE"),
      EXPORT(GetLtExclQualsEx, 1001, 10, 5, "en", "DE"),
      EXPORT(GetMdExclusive, 1001, 10, -40, "en", "DE"),
      EXPORT(GetMdExclQuals, 1001, 10, -40, "en", "DE"),
      EXPORT(GetMdExclQualsEx, 1001, 10, -40, "en", "DE"),
      EXPORT(GetMdItems2, 1001, 10, "en", "DE"),
      EXPORT(GetMdExclusive2, 1001, 10, "en", "DE"),
      EXPORT(GetMdExclQuals2, 1001, 0, "en", "DE"),
      // Adjustment data and service plans.
      EXPORT(GetAdHasVehicleInt, 1001, "DE"),
      EXPORT(GetAdHasVehicle, 1001),
      EXPORT(GetAdMainGroupsInt, 1001, "en", "DE"),
      EXPORT(GetAdMainGroups, 1001, "en"),
      EXPORT(GetAdMdMainGroupsInt, 1001, "en", "DE"),
      EXPORT(GetAdMdMainGroups, 1001, "en"),
      EXPORT(GetAdSubGroupsInt, 1001, 2200, "en", "DE"),
      EXPORT(GetAdSubGroups, 1001, 2200, "en"),
      EXPORT(GetAdSubGroupsInt1, 1001, "en", "DE"),
      EXPORT(GetAdItemInt, 1001, 2201, "en", "DE"),
      EXPORT(GetAdItemInt1, 1001, 2206, "en", "DE"),
      EXPORT(GetAdItemsInt, 1001, 2200, "en", "AT"),
      EXPORT(GetAdItems, 1001, 2201, "en"),
      EXPORT(GetAdMdItemsInt, 1001, "en", "DE"),
      EXPORT(GetAdMdItems, 1001, "en"),
      EXPORT(GetAdItemsInt1, 1001, "en", "DE"),
      EXPORT(GetAdImagesInt, 1001, 2200, "DE"),
      EXPORT(GetAdImages, 1001, 2200),
      EXPORT(GetAdItemMpForManufacturer, "lubrana", "en"),
      EXPORT(GetAdHtmlExInt, 1001, 2200, "en", Out{"out/"}, "./", 1, "DE"),
      EXPORT(GetAdHtmlEx, 1001, 2200, "en", Out{"out/"}, 0),
      EXPORT(GetAdSubGrpHtmlExInt, 1001, 2201, "en", Out{"out/"}, "./", 0, "DE"),
      EXPORT(GetAdItemHtmlExInt, 1001, 2203, "en", Out{"out/"}, "./", 1, "DE"),
      EXPORT(GetAdMdHtmlExInt, 1001, 2200, "en", Out{"out/"}, "./", 0, "DE"),
      EXPORT(GetAdMdHtmlEx, 1001, 2201, "en", Out{"out/"}, 0),
      EXPORT(GetAdHtmlInt, 1001, 2200, "en", Out{"out/ad_int.html"}, Out{"out/"}, "./", 1, "DE"),
      EXPORT(GetAdHtml, 1001, 2200, "en", Out{"out/ad.html"}, Out{"out/"}, 0),
      EXPORT(GetAdMdHtmlInt, 1001, 2200, "en", Out{"out/ad_md_int.html"}, Out{"out/"}, "./", 1,
             "DE"),
      EXPORT(GetAdMdHtml, 1001, 2201, "en", Out{"out/ad_md.html"}, Out{"out/"}, 0),
      EXPORT(GetDiagnosticsHasVehicleInt, 1001, "", "", "DE"),
      EXPORT(GetConnectorConditions, "en"),
      EXPORT(GetMeasuringUnits, "en"),
      EXPORT(GetMeasurementValueClass1, "limits"),
      EXPORT(GetMeasurementValueClass, 1),
      EXPORT(GetMeasurementValueClasses, Ids{1, 2}, 2),
      EXPORT(GetMeasurementValueClasses1),
      EXPORT(GetDiagnosticsValueSelection, 1001, "", "", 2220, "en", "DE"),
      EXPORT(GetDiagnosticsValue, 1001, "", "", 2220, 0, "en", "DE"),
      EXPORT(GetMeasurementConditions, 1, "en"),
      EXPORT(GetMdBodiesInt, 1001, "en", "DE"),
      EXPORT(GetMdBodies, 1001, "en"),
      EXPORT(GetMdManualInt, -35, Ids{-39, -40}, 2, "en", "DE"),
      EXPORT(GetMdManual, -35, Ids{-39, -40}, 2, "en"),
      EXPORT(GetMdManualHtmlExInt, -35, Ids{-39, -40}, 2, 1, "en", "DE"),
      EXPORT(GetMdManualHtmlEx, -35, Ids{-39, -40}, 2, 1, "en"),
      EXPORT(GetMdManualHtmlExIntWithADSpec, -35, Ids{-39, -40}, 2, 1, "en", "DE"),
      EXPORT(GetMdManualHTMLWithoutFieldActionTexts, -35, Ids{-39, -40}, 2, 1, "en", "DE"),
      EXPORT(GetMdManualHtmlInt, -35, Ids{-39, -40}, 2, 1, "en", Out{"out/plan_int.html"}, "DE"),
      EXPORT(GetMdManualHtml, -35, Ids{-39, -40}, 2, 1, "en", Out{"out/plan.html"}),
      // Parts.
      EXPORT(GetInPart, 1001, 114, "en", "DE"),
      EXPORT(GetInPart1, 1001, 172, 11, "en", "DE"),
      EXPORT(GetInParts, "AL-140-500", "en", "DE"),
      EXPORT(GetInParts1, 1001, "AL-114-310", "en", "DE"),
      EXPORT(GetInParts1Partial, 1001, "114-3", "en", "GB"),
      EXPORT(GetInPartByOENr, "AL-101-210", 1, "DE", "en"),
      EXPORT(GetInPartList, 1001, 10, 0, Ids{5, 9, -34}, 3, "en", "DE"),
      EXPORT(GetInPartListEx, 1001, 10, 0, Ids{5, 9, -34}, 3, "en", "DE"),
      EXPORT(GetInPartDetail, 1001, 10, 0, 100, 0, -1, -1, "DE", "en"),
      EXPORT(GetInPartAmountList, 1001, Ids{100, 115, 143}, 3, "en", "DE"),
      EXPORT(GetInPartAmountExInt, 1001, 100, "en", "GB"),
      EXPORT(GetInPartAmountEx, 1001, 115, "en"),
      EXPORT(GetInPartAmount, 0),
      EXPORT(GetInGenArtList, 18),
      EXPORT(GetInGenArtListEx, 140),
      EXPORT(GetInStockItems, "en"),
      EXPORT(GetInPartInfoByWorkIds_OE, 1001, 10, 0, Ids{5, 9, -34}, 3, "en", "DE", 10),
      EXPORT(GetInPartInfoByWorkIdsForCtrl_OE, 1001, 10, 0, Ids{17, -34}, 2, "en", "DE", 20),
      EXPORT(GetInPartInfoByItemMpIds_OE, 1001, 10, 0, Ids{100, 110}, 2, "en", "GB", 10),
      EXPORT(GetInPartInfoByWorkIds2, 1001, 10, 0, Ids{5, 9}, 2, "en", "DE", 10),
      EXPORT(GetInPartInfoByWorkIds2ForCtrl, 1001, 10, 0, Ids{17, -34}, 2, "en", "DE", 20),
      EXPORT(GetInPartInfoByItemMpIds2, 1001, 10, 0, Ids{100, 110}, 2, "en", "GB", 10),
      EXPORT(GetInPartInfoByWorkIds, 1001, 10, 0, Ids{18}, 1, "en", "DE", 1),
      EXPORT(GetInPartInfoByWorkIdsForCtrl, 1001, 10, 0, Ids{18}, 1, "en", "DE", 1),
      EXPORT(GetInPartInfoByItemMpIds, 1001, 10, 0, Ids{140}, 1, "en", "DE", 1),
      EXPORT(GetInPartInfoByWorkIds1, 1001, 10, 0, Ids{1}, 1, "en", "DE", 0),
      EXPORT(GetInPartInfoByWorkIds1ForCtrl, 1001, 10, 0, Ids{18}, 1, "en", "DE", 1),
      EXPORT(GetInPartInfoByItemMpIds1, 1001, 10, 0, Ids{140}, 1, "en", "DE", 1),
      // Work calculation and tyres.
      EXPORT(GetInWorkCalc, 1001, 0, 0, Ids{5, 9, -35}, 3, 1, "en", "DE"),
      EXPORT(GetInWorkCalcExt, 1001, 0, 0, Ids{5, 9, -35}, 3, 0, "en", "DE"),
      EXPORT(GetInWorkCalcByDataset, 1001, 0, 0, "141\t7\t0\t0\t0\t\n195\t4\t0\t0\t0\t\n", 2, 1,
             "en", "DE"),
      EXPORT(GetInMissinWorkPosByDataset, 1001, 0, 0, "141\t2\t0\t0\t0\t\n", 1, 1, "en", "DE"),
      EXPORT(GetTdHasVehicleInt, 1001, "DE"),
      EXPORT(GetTdHasVehicle, 1001),
      EXPORT(GetTdTyreTypes, 1001),
      EXPORT(GetTdTyreData, 2501, "en"),
      EXPORT(GetTdTyresForVehicle, 1001, "en"),
      EXPORT(GetTdTyreData1, 2502, "en"),
      EXPORT(GetTdTyreData1PageCount, 2502, "en"),
      EXPORT(GetTdTyreDataSmallestTyre, 2501, 41635, "en"),
      EXPORT(GetTdTyreData2, "en"),
      EXPORT(GetTyreMakes),
      EXPORT(CheckKbPricesForCountry, "DE"),
      EXPORT(GetTyrePrice, "55", "2000000025025", "91", "Touring 4", "16", 0, 41635, "V", "", "R",
             "Roadwell", "205", "Car", "DE"),
      EXPORT(GetTyreKbRricesForTyre, "DE", "205", "55", "R", "16", "91", "V", 41635),
      EXPORT(GetTyreKbRricesForTyrePageCount, "DE", "205", "55", "R", "16", "91", "V", 41635),
      EXPORT(Get_COO_TyresForSelect, "DE", "en"),
      EXPORT(Get_COO_TyresForType, 1001, "DE", "en", 1, 0, 0),
      EXPORT(Get_COO_TyrePart, 1001, "DE", "en", 2.0F, 1.5F, 1, 0, 0),
      // Manual lists.
      EXPORT(GetTmHasVehicleInt, 1001, "DE"),
      EXPORT(GetTmHasVehicle, 1001),
      EXPORT(GetTmVehicleHasWiringDiagramInt, 1001, "DE"),
      EXPORT(GetTmVehicleHasWiringDiagram, 1001),
      EXPORT(GetWdHasVehicleInt, 1001, "DE"),
      EXPORT(GetSOSHasVehicle, 1001, "DE"),
      EXPORT(GetTmVehicleHasMaingroup, 1001, "DE", 2700),
      EXPORT(GetTmHotGenArt, "timing_belt.svg", 1),
      EXPORT(GetSOSMainGroups, 1001, "en", "DE", 1, 1, 0),
      EXPORT(GetSOSSubGroups, 1001, 2701, "en", "DE", 0, -1, 1),
      EXPORT(GetSOSSubGroups1, 1001, "en", "DE", 0, -1, 0),
      EXPORT(GetSOSItems, 1001, 2701, "en", "DE", 1, 1),
      EXPORT(GetSOSItems1, 1001, "en", "DE", 0, -1),
      EXPORT(GetSOSSearchQualifier, "en", 1001),
      EXPORT(GetTmMainGroupsInt, 1001, "en", "DE"),
      EXPORT(GetTmMainGroups, 1001, "en"),
      EXPORT(GetTmSubGroupsInt, 1001, 2700, "en", "DE"),
      EXPORT(GetTmSubGroups, 1001, 2700, "en"),
      EXPORT(GetTmSubGroupsInt1, 1001, "en", "DE"),
      EXPORT(GetTmItemsInt, 1001, 2700, "en", "DE"),
      EXPORT(GetTmItems, 1001, 2700, "en"),
      EXPORT(GetTmItemsInt1, 1001, "en", "DE"),
      EXPORT(GetTmItemsExInt, Ids{5}, 1, "en", "DE"),
      EXPORT(GetTmItemsEx, Ids{5}, 1, "en"),
      EXPORT(GetTmManualsInt, 1001, 2600, "en", "DE"),
      EXPORT(GetTmManuals, 1001, 2600, "en"),
      EXPORT(GetTmManualsInt1, 1001, 2600, "en", "DE"),
      EXPORT(GetTmItemsWithManufacturer, 1001, 2700, "en", "DE"),
      EXPORT(GetTmManualsWithManufacturer, 1001, 2600, "en", "DE"),
      EXPORT(GetItemManufacturers),
      EXPORT(GetTmAvailableLanguagesForManual, 2600),
      EXPORT(GetTmMdItemsInt, 1001, "en", "DE"),
      EXPORT(GetTmMdItems, 1001, "en"),
      EXPORT(GetWdMainGroups, 1001, "en", "DE"),
      EXPORT(GetWdSubGroups, 1001, "en", "DE"),
      EXPORT(GetWdSubGroups1, 1001, -2750, "en", "DE"),
      EXPORT(GetWdItems, 1001, "en", "DE"),
      EXPORT(GetWdItems1, 1001, -2750, "en", "DE"),
      EXPORT(GetWdManualsInt, 1001, 2650, "en", "DE"),
      EXPORT(GetTmWiringDiagram, 1001),
      // Manual pages.
      EXPORT(GetTmManualHtmlInt, 1001, 2600, "en", Out{"out/manual.html"}, Out{"out/"}, "./", "DE"),
      EXPORT(GetTmManualHtml, 1001, 2600, "de", Out{"out/manual_de.html"}, Out{"out/"}),
      EXPORT(GetTmManualHtmlExInt, 1001, 2600, "en", Out{"out/"}, "./", "GB"),
      EXPORT(GetTmManualHtmlEx, 1001, 2600, "en", Out{"out/"}),
      EXPORT(GetSOSManualHtml, 1001, 2601, "en", Out{"out/"}, "./", "DE"),
      EXPORT(GetTmManualImages, 2600),
      EXPORT(GetSOSManualImages, 2601),
      EXPORT(GetTmErrorCodeManualHtml, 1001, "sid 2", "en", Out{"out/"}, "./", "DE"),
      EXPORT(GetWdManualHtmlExInt, 1001, -2650, "en", Out{"out/"}, "./", "DE"),
      EXPORT(GetWdManualHtmlPrint, 1001, -2650, "en", Out{"out/"}, "./", "DE"),
      EXPORT(GetWdManualImages, -2650),
      EXPORT(GetTmWiringData, Out{"out/"}, "en", 2600),
      // The store.
      EXPORT(Get_COO_Company, "Harbour Fleet"),
      EXPORT(Get_COO_Group, 1),
      EXPORT(Get_COO_GroupByID, 1),
      EXPORT(Get_COO_Users, 1),
      EXPORT(Get_COO_User, "anna", "Harbour Fleet"),
      EXPORT(Get_COO_Currency, 1, "en"),
      EXPORT(Get_COO_LT_Items, 1),
      EXPORT(Get_COO_Package, 1),
      EXPORT(Get_COO_Pa_Setting, 1),
      EXPORT(Get_COO_Pa_FuelPrice, 1, "en"),
      EXPORT(Get_COO_Pa_MakeSetting, 1),
      EXPORT(Get_COO_Pa_Intervall, 1),
      EXPORT(Get_COO_Pa_TyreSetting, 1),
      EXPORT(Get_COO_Calculation, 1, 1),
      EXPORT(Get_COO_Calc_PartPrices, 1),
      EXPORT(Get_COO_Calc_TyrePrices, 1),
      EXPORT(Get_COO_Calc_Intervall, 1),
      EXPORT(Get_COO_Calc_ServiceFlat, 2),
      EXPORT(Get_COO_HistoryForUser, 1),
      EXPORT(Get_COO_History, 1),
      EXPORT(Has_COO_History, 1),
      EXPORT(Get_COO_UserDataByHistory, 1),
      EXPORT(Get_COO_CalcState, "run-1"),
      EXPORT(Get_COO_CalcState1, "run-1"),
      EXPORT(Get_COO_CalcState_Result, "run-1"),
      EXPORT(Set_COO_Company, "Valley Vans", 1, 0, 1, 1, 12, 48, 10000, 40000, 12, 10000),
      EXPORT(Upd_COO_Company, "Harbour Fleet", 1, 0, 1, 1, 12, 60, 10000, 40000, 12, 10000),
      EXPORT(Set_COO_Group, 1, "Workshop", 1, 0, 1, 1, 0, 0),
      EXPORT(Upd_COO_Group, 2, 1, 0, 1, 1, 0, 0),
      EXPORT(Set_COO_Users, 1, 1, "ben", "en", "GB", "GB"),
      EXPORT(Upd_COO_Users, 2, "en", "GB", "DE"),
      EXPORT(Set_COO_Currency, 1, "GB", 0.87F),
      EXPORT(Set_COO_LT_Items, 1, 1, 1, 0, 0, 40000, 0, 0, 100.0F),
      EXPORT(Set_COO_Package, 1, "Basic", "DE"),
      EXPORT(Copy_COO_Package, 1, "Full service GB", 3),
      EXPORT(Set_COO_Pa_Setting, 1, 2.0F, 19.0F, 3.0F, 2.0F, 15.0F, 10.0F, 0.0F),
      EXPORT(Set_COO_Pa_FuelPrice, 1, 100, 0, 0, 11.5F),
      EXPORT(Set_COO_Pa_MakeSetting, 1, 1, 11, 90.0F, 12.0F, 0.0F),
      EXPORT(Set_COO_Pa_Intervall, 1, 0, 12, 0, 0, 0, 0, "Valeting", 49.0F, 0.0F, "", 0, 0),
      EXPORT(Set_COO_Pa_TyreSetting, 1, 15.0F, 3.5F, 60.0F, 10.0F, 60.0F, 40.0F, 1),
      EXPORT(Set_COO_Calculation, 1, 1001, 30, 10, "DE", "offer-3", "visit-2"),
      EXPORT(Set_COO_Calc_PartPrices, 1, 24004, 101, 1, 10.9F),
      EXPORT(Set_COO_Calc_TyrePrices, 1, 2501, 1, 3124, 1, 64.0F),
      EXPORT(Set_COO_Calc_Intervall, 1, 17, 140, 7, 30000, 0, 0, 0, 0, 0, 0.6F, 0),
      EXPORT(Set_COO_Calc_ServiceFlat, 2, 249.0F, 0, 30000, 24, 0, 0, 0, 0),
      EXPORT(Set_COO_History, 1, "Estate", "2025-03-06 09:00:00", "type=1001"),
      EXPORT(Set_COO_CalcState, "run-2"),
      EXPORT(Upd_COO_CalcState, "run-1", 1),
      EXPORT(Upd_COO_ErrorCalcState, "run-1", "failed"),
      EXPORT(Res_COO_CalcState, "run-1"),
      EXPORT(Set_COO_CalcState_Result, "run-1", "done"),
      EXPORT(DeL_COO_CalcState, "run-1"),
      EXPORT(Del_COO_History, 1),
      EXPORT(Del_COO_Calc_ServiceFlat, 2),
      EXPORT(Del_COO_Calc_Intervall, 1, 17),
      EXPORT(Del_COO_Calc_TyrePrices, 1, 2501, 1),
      EXPORT(Del_COO_Calc_PartPrices, 1, 24004),
      EXPORT(Del_COO_Pa_TyreSetting, 1),
      EXPORT(Del_COO_Pa_Intervall, 1, 1),
      EXPORT(Del_COO_Pa_Intervall1, 1),
      EXPORT(Del_COO_Pa_MakeSetting2, 1, 1, 0),
      EXPORT(Del_COO_Pa_MakeSetting, 1, 0),
      EXPORT(Del_COO_Pa_MakeSetting1, 1),
      EXPORT(Del_COO_Pa_FuelPrice2, 1, 143, 1, 0),
      EXPORT(Del_COO_Pa_FuelPrice, 1, 100, 0),
      EXPORT(Del_COO_Pa_FuelPrice1, 1),
      EXPORT(Del_COO_Pa_Setting, 1),
      EXPORT(Del_COO_Package, 1),
      EXPORT(Del_COO_LT_Items1, 1, 1, 1, 11, 0),
      EXPORT(Del_COO_LT_Items, 1),
      EXPORT(Del_COO_Currency1, 1, "GB"),
      EXPORT(Del_COO_Currency, 1),
      EXPORT(Del_COO_Users, 1),
      EXPORT(Del_COO_Group, 2),
      EXPORT(Del_COO_Company, "Harbour Fleet"),
      // Cost-of-ownership lists.
      EXPORT(Get_COO_VehicleHasData, 1001, "DE"),
      EXPORT(Get_COO_VehicleList, "DE", "en"),
      EXPORT(Get_COO_GroupQualCols, 1001, "en"),
      EXPORT(Get_COO_TypeString, 1001, 30, 10, "DE", "en"),
      EXPORT(Get_COO_GlobalLtItemsList, "en"),
      EXPORT(Get_COO_FuelListForPackage, "en"),
      EXPORT(Get_COO_Default_Intervall, 1001, 1, "DE"),
      EXPORT(Get_COO_Default_WorkCost, 1, "DE"),
      EXPORT(Get_COO_Default_FuelPrice, 1, 100, "DE"),
      EXPORT(Get_COO_IntervalForType, 1001, 30, "DE"),
      EXPORT(Get_COO_IntervalForTypeAndWork, 1001, -34, 30, "DE"),
      EXPORT(Get_COO_WorkStepsList, 1001, 30, 10, "DE", "en", 60000, 0, 48, 0, 0, 1, 1, 1, 1),
      EXPORT(Get_COO_IntervallWorkList, 1001, 30, 10, 0, "DE", "en", 60000, 48, 0, 0),
      EXPORT(Get_COO_IntervallHistory, 1001, 30, 10, 0, "DE", "en", 60000, 48, 0, 0),
      EXPORT(Get_COO_Parts, 1001, 30, 10, "DE", "en", -34, 2.0F, 0, 1, 1),
      EXPORT(Get_COO_JobCompareWorks, 1001, 30, 10, "DE", "en"),
      EXPORT(Get_COO_JobCompareParts, 1001, 30, 10, "DE", "en"),
      EXPORT(Upd_COO_CalcLog, "visit-1", 1250.4F, 1250.0F),
      // Cost calculations.
      EXPORT(Get_COO_SingleCalculation, 1001, 30, 10, "DE", "en", 120000, 0, 48, 0, 0, 0, 1, 1, 1,
             0, 0, "GB", "run-1", 1, "101\t11,5", 1, -1.0F, 0),
      EXPORT(Get_COO_ScenarioCalculation, 1001, 30, 10, "DE", "en", 10000, 40000, 12, 24, 0, 0, 0,
             1, 1, 0, 0, "DE", "run-1", 1),
      EXPORT(Get_COO_Compact_Calc, 1001, 30, "sweep", 'M', 1, "de;en", 60000, 30000, 48, 24, 0, 1),
      EXPORT(Del_COO_Calculation, 1, 1),
  };
  return calls;
}

// Keeps the order of the full list and copies the entries that match, so the caller may change or
// drop them freely. No match gives an empty vector; a pattern that is no valid regular expression
// throws std::regex_error.
std::vector<ExportCall> SampleCalls(const char* pattern) {
  // Compiled once for the whole loop. Matches compiles its pattern on every call, which here would
  // repeat that work for each entry of the list.
  const std::regex names(pattern);
  std::vector<ExportCall> calls;
  for (const ExportCall& call : SampleCalls()) {
    // The whole name has to fit: "GetLtItems" picks that one call, "GetLtItems.*" also GetLtItems1
    // and GetLtItems4Ex, but not Get_Ctrl_LtItems. Letter case counts too, so "Del_COO_.*" passes
    // over DeL_COO_CalcState.
    if (std::regex_match(call.name, names)) calls.push_back(call);
  }
  return calls;
}

// Empties the store while reading it, both under the lock, so a second call with no adapted call
// in between gives an empty string. An empty result can thus mean an empty text or no output at
// all.
std::string TakeAdaptedOutput() {
  const std::lock_guard lock(g_adapted_output_lock);
  // The old string is moved into the return value before the lock is let go, since locals are
  // destroyed only after that value has been built.
  return std::exchange(g_adapted_output, {});
}

// Uses the same whole-name rule as SampleCalls(pattern), so the two agree on which calls a pattern
// means. The expression is compiled on each call; for many names and one pattern the list version
// does less work.
bool Matches(const ExportCall& call, const char* pattern) {
  return std::regex_match(call.name, std::regex(pattern));
}

}  // namespace vexa
