#include "VexaLibs/manual_pages.h"
#include "core/frame.h"
#include "core/html_page.h"
#include "core/lookups.h"
#include "manuals/error_code_page.h"
#include "manuals/manual_writer.h"
#include "manuals/wiring_files.h"
#include "manuals/wiring_page.h"
#include "platform/format.h"
#include "platform/text.h"

using namespace vexa;

namespace {

// What a host says about a page, not yet checked.
struct ManualArguments {
  int type_id;
  const char* language;
  const char* image_folder;
  const char* image_prefix;
  const char* country;

  ManualPage Page(Source source = Source::kDat, bool print = false) const {
    return {type_id, language, GetCountryId(country), image_folder, image_prefix, source, print};
  }
};

void AddToKey(CallKey& key, const ManualArguments& page) {
  key.Add(page.type_id);
  for (const char* text : {page.language, page.image_folder, page.image_prefix, page.country})
    key.Add(text);
}

}  // namespace

int GetTmManualHtmlInt(int type_id, int manual_id, const char* language, const char* path,
                       const char* image_folder, const char* image_prefix, const char* country) {
  const ManualArguments arguments{type_id, language, image_folder, image_prefix, country};
  return Call("GetTmManualHtmlInt", arguments, manual_id, path).Run([&] {
    WriteHtmlPage(path, "Vexaworks Technical Manual",
                  WriteTmManualHtml(arguments.Page(), manual_id));
  });
}

int GetTmManualHtml(int type_id, int manual_id, const char* language, const char* path,
                    const char* image_folder) {
  return GetTmManualHtmlInt(type_id, manual_id, language, path, image_folder, "", kDefaultCountry);
}

int GetTmManualHtmlExInt(int type_id, int manual_id, const char* language, const char* image_folder,
                         const char* image_prefix, const char* country, char* buffer, int* length) {
  const ManualArguments arguments{type_id, language, image_folder, image_prefix, country};
  return Call("GetTmManualHtmlExInt1(%d,%d,%s,%s,%s,%s)", arguments, manual_id)
      .Text(buffer, length, [&] { return WriteTmManualHtml(arguments.Page(), manual_id); });
}

int GetTmManualHtmlEx(int type_id, int manual_id, const char* language, const char* image_folder,
                      char* buffer, int* length) {
  return GetTmManualHtmlExInt(type_id, manual_id, language, image_folder, "", kDefaultCountry,
                              buffer, length);
}

int GetSOSManualHtml(int type_id, int manual_id, const char* language, const char* image_folder,
                     const char* image_prefix, const char* country, char* buffer, int* length) {
  return GetTmManualHtmlExInt(type_id, manual_id, language, image_folder, image_prefix, country,
                              buffer, length);
}

int GetTmErrorCodeManualHtml(int type_id, const char* search_text, const char* language,
                             const char* image_folder, const char* image_prefix,
                             const char* country, char* buffer, int* length) {
  const ManualArguments arguments{type_id, language, image_folder, image_prefix, country};
  return Call("GetTmErrorCodeManualHtml(%d,%s,%s,%s,%s,%s)", arguments, search_text)
      .Text(buffer, length, [&] { return WriteErrorCodePage(arguments.Page(), search_text); });
}

int GetTmManualImages(int manual_id, char* buffer, int* length) {
  return Call("GetTmManualImages(%d)", manual_id).Text(buffer, length, [&] {
    return CollectManualImages(manual_id, Source::kDat);
  });
}

int GetSOSManualImages(int manual_id, char* buffer, int* length) {
  return GetTmManualImages(manual_id, buffer, length);
}

int GetWdManualHtmlExInt(int type_id, int manual_id, const char* language, const char* image_folder,
                         const char* image_prefix, const char* country, char* buffer, int* length) {
  const ManualArguments arguments{type_id, language, image_folder, image_prefix, country};
  return Call("GetWdManualHtmlExInt(%d,%d,%s,%s,%s,%s)", arguments, manual_id)
      .Text(buffer, length, [&] {
        return WriteTmManualHtml(arguments.Page(Source::kWiring), AbsoluteId(manual_id));
      });
}

int GetWdManualHtmlPrint(int type_id, int manual_id, const char* language, const char* image_folder,
                         const char* image_prefix, const char* country, char* buffer, int* length) {
  const ManualArguments arguments{type_id, language, image_folder, image_prefix, country};
  return Call("GetWdManualHtmlPrint(%d,%d,%s,%s,%s,%s)", arguments, manual_id)
      .Text(buffer, length, [&] {
        std::string html = WriteTmManualHtml(arguments.Page(Source::kWiring, /*print=*/true),
                                             AbsoluteId(manual_id));
        // The printout would begin with an empty sheet.
        const size_t first_break = html.find(kNewPageStyle);
        if (manual_id < 0 && first_break != std::string::npos)
          html.erase(first_break, kNewPageStyle.size());
        return html;
      });
}

int GetWdManualImages(int manual_id, char* buffer, int* length) {
  return Call("GetWdManualImages(%d)", manual_id).Text(buffer, length, [&] {
    return CollectManualImages(AbsoluteId(manual_id), Source::kWiring);
  });
}

int GetTmWiringData(const char* root, const char* language, int scheme_id, char* buffer,
                    int* length) {
  // A null text is a bad argument here, as an empty root is.
  if (root == nullptr || language == nullptr) root = language = "";
  return Call("GetTmWiringData(%s,%s,%d)", root, language, scheme_id)
      .Text(buffer, length, [&]() -> Answer {
        const WiringFiles files = BuildWiringIndex({root, language, scheme_id});
        if (files == WiringFiles::kFailed) return Answer::Unheld("");
        return files == WiringFiles::kWritten ? Format("{}/index.htm?veh={}", language, scheme_id)
                                              : "";
      });
}
