/*
 * Returns part information for a list of works or items, either as two texts (amounts and parts)
 * or as one joined text. The exports differ in what the ids stand for, how the rows are laid out,
 * and whether the caller gives a mode or a plain with_parts flag. Flag exports convert the flag
 * with ModeOf and forward to a mode export, which goes through SeparateRows or JoinedRows into
 * RunPartInfo. There the request is built and the writer run. This code keeps no state of its own
 * between calls.
 */
#include "VexaLibs/part_info.h"

#include "core/frame.h"
#include "core/lookups.h"
#include "parts/part_info.h"

using namespace vexa;

namespace {

// Tells what the ids in Arguments are. It decides three things in RunPartInfo: the failure code,
// the service_positions flag, and whether the ids are expanded from works or taken as items.
enum class Listed { kWorks, kWorksAndServicePositions, kItems };

// The exports fill this by position, so the field order is part of the contract: type_id, body_id
// and reserved are all ints, and swapping two of them would still compile.
struct Arguments {
  int type_id;
  int body_id;
  // Goes to Call and Ids, but is not copied into the request.
  int reserved;
  Array<int> ids;
  const char* language;
  const char* country;
  int mode;
};

// Common path of all exports here. The write callback gets a finished request and has to return
// its texts in the order of the buffers.
int RunPartInfo(const char* name, Listed listed, const Arguments& args,
                std::initializer_list<Buffer> buffers,
                FunctionRef<Answer(const PartInfoRequest&)> write) {
  // The failure code depends on the kind of ids: item lists use VEXA_INTERNAL_ERROR, both work
  // variants VEXA_FAILED. A new Listed value falls under VEXA_FAILED unless this condition is
  // extended.
  return Call(name, args.type_id, args.body_id, args.reserved, args.ids, args.language,
              args.country, args.mode)
      .Ids(args.type_id, args.body_id, args.reserved)
      .FailsWith(listed == Listed::kItems ? VEXA_INTERNAL_ERROR : VEXA_FAILED)
      .Texts(buffers, [&] {
        PartInfoRequest request = {
            .scope = {args.type_id, args.body_id, args.language, GetCountryId(args.country)},
            .mode = PartInfoMode(args.mode),
            .service_positions = listed == Listed::kWorksAndServicePositions};
        const std::span<const int> ids = args.ids;
        if (listed == Listed::kItems) {
          // Item ids go in as given, with order and duplicates kept: {7, 7, 9} gives three
          // entries.
          request.item_ids.assign(ids.begin(), ids.end());
        } else {
          // Work ids have to be turned into items first. Scope, mode and service_positions are
          // already set by now, so the expansion can depend on them.
          request.AddItemsOfWorks(ids);
        }
        return write(request);
      });
}

int SeparateRows(const char* name, Listed listed, const Arguments& args, Buffer amounts,
                 Buffer parts) {
  // Buffer order and Answer order have to match: amounts first, parts second. Changing just one
  // side would put each text into the other's buffer.
  return RunPartInfo(name, listed, args, {amounts, parts}, [](const PartInfoRequest& request) {
    // One computation yields both texts, so amounts and parts stem from the same request.
    AmountsAndParts texts = GetInPartInfoOEImpl(request);
    return Answer(std::move(texts.amounts), std::move(texts.parts));
  });
}

int JoinedRows(const char* name, Listed listed, const Arguments& args, Buffer result) {
  return RunPartInfo(name, listed, args, {result}, [](const PartInfoRequest& request) {
    return GetInPartInfoByWorkIdsImpl(request);
  });
}

// Any nonzero flag asks for parts: 1 and -1 both give VEXA_PARTS_ALL, 0 gives VEXA_PARTS_AMOUNTS.
// Any other mode needs an export that takes the mode directly.
int ModeOf(int with_parts) { return with_parts != 0 ? VEXA_PARTS_ALL : VEXA_PARTS_AMOUNTS; }

}  // namespace

int GetInPartInfoByWorkIds_OE(int type_id, int body_id, int reserved, const int* work_ids,
                              int count, const char* language, const char* country, int mode,
                              char* amounts, int* amounts_length, char* parts, int* parts_length) {
  // The name has no _OE suffix, so direct calls and those forwarded by GetInPartInfoByWorkIds
  // reach Call under the same name.
  return SeparateRows("GetInPartInfoByWorkIds", Listed::kWorks,
                      {type_id, body_id, reserved, {work_ids, count}, language, country, mode},
                      {amounts, amounts_length}, {parts, parts_length});
}

int GetInPartInfoByWorkIdsForCtrl_OE(int type_id, int body_id, int reserved, const int* work_ids,
                                     int count, const char* language, const char* country, int mode,
                                     char* amounts, int* amounts_length, char* parts,
                                     int* parts_length) {
  // The ids are works here too; the Listed value only adds service_positions to the request.
  return SeparateRows("GetInPartInfoByWorkIdsForCtrl", Listed::kWorksAndServicePositions,
                      {type_id, body_id, reserved, {work_ids, count}, language, country, mode},
                      {amounts, amounts_length}, {parts, parts_length});
}

int GetInPartInfoByItemMpIds_OE(int type_id, int body_id, int reserved, const int* item_ids,
                                int count, const char* language, const char* country, int mode,
                                char* amounts, int* amounts_length, char* parts,
                                int* parts_length) {
  return SeparateRows("GetInPartInfoByItemMpIds", Listed::kItems,
                      {type_id, body_id, reserved, {item_ids, count}, language, country, mode},
                      {amounts, amounts_length}, {parts, parts_length});
}

int GetInPartInfoByWorkIds2(int type_id, int body_id, int reserved, const int* work_ids, int count,
                            const char* language, const char* country, int mode, char* buffer,
                            int* length) {
  // This name also serves GetInPartInfoByWorkIds1, which forwards here with its flag turned into a
  // mode.
  return JoinedRows("GetInPartInfoByWorkIds1", Listed::kWorks,
                    {type_id, body_id, reserved, {work_ids, count}, language, country, mode},
                    {buffer, length});
}

int GetInPartInfoByWorkIds2ForCtrl(int type_id, int body_id, int reserved, const int* work_ids,
                                   int count, const char* language, const char* country, int mode,
                                   char* buffer, int* length) {
  return JoinedRows("GetInPartInfoByWorkIds1ForCtrl", Listed::kWorksAndServicePositions,
                    {type_id, body_id, reserved, {work_ids, count}, language, country, mode},
                    {buffer, length});
}

int GetInPartInfoByItemMpIds2(int type_id, int body_id, int reserved, const int* item_ids,
                              int count, const char* language, const char* country, int mode,
                              char* buffer, int* length) {
  return JoinedRows("GetInPartInfoByItemMpIds1", Listed::kItems,
                    {type_id, body_id, reserved, {item_ids, count}, language, country, mode},
                    {buffer, length});
}

int GetInPartInfoByWorkIds(int type_id, int body_id, int reserved, const int* work_ids, int count,
                           const char* language, const char* country, int with_parts, char* amounts,
                           int* amounts_length, char* parts, int* parts_length) {
  return GetInPartInfoByWorkIds_OE(type_id, body_id, reserved, work_ids, count, language, country,
                                   ModeOf(with_parts), amounts, amounts_length, parts,
                                   parts_length);
}

int GetInPartInfoByWorkIdsForCtrl(int type_id, int body_id, int reserved, const int* work_ids,
                                  int count, const char* language, const char* country,
                                  int with_parts, char* amounts, int* amounts_length, char* parts,
                                  int* parts_length) {
  return GetInPartInfoByWorkIdsForCtrl_OE(type_id, body_id, reserved, work_ids, count, language,
                                          country, ModeOf(with_parts), amounts, amounts_length,
                                          parts, parts_length);
}

int GetInPartInfoByItemMpIds(int type_id, int body_id, int reserved, const int* item_ids, int count,
                             const char* language, const char* country, int with_parts,
                             char* amounts, int* amounts_length, char* parts, int* parts_length) {
  return GetInPartInfoByItemMpIds_OE(type_id, body_id, reserved, item_ids, count, language, country,
                                     ModeOf(with_parts), amounts, amounts_length, parts,
                                     parts_length);
}

int GetInPartInfoByWorkIds1(int type_id, int body_id, int reserved, const int* work_ids, int count,
                            const char* language, const char* country, int with_parts, char* buffer,
                            int* length) {
  // The flag is gone once ModeOf has run, so Call receives the mode and not with_parts.
  return GetInPartInfoByWorkIds2(type_id, body_id, reserved, work_ids, count, language, country,
                                 ModeOf(with_parts), buffer, length);
}

int GetInPartInfoByWorkIds1ForCtrl(int type_id, int body_id, int reserved, const int* work_ids,
                                   int count, const char* language, const char* country,
                                   int with_parts, char* buffer, int* length) {
  return GetInPartInfoByWorkIds2ForCtrl(type_id, body_id, reserved, work_ids, count, language,
                                        country, ModeOf(with_parts), buffer, length);
}

int GetInPartInfoByItemMpIds1(int type_id, int body_id, int reserved, const int* item_ids,
                              int count, const char* language, const char* country, int with_parts,
                              char* buffer, int* length) {
  return GetInPartInfoByItemMpIds2(type_id, body_id, reserved, item_ids, count, language, country,
                                   ModeOf(with_parts), buffer, length);
}
