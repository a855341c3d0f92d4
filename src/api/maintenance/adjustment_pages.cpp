#include "VexaLibs/adjustment.h"
#include "core/frame.h"
#include "core/html_page.h"
#include "core/lookups.h"
#include "maintenance/adjustment_page.h"
#include "manuals/manual_writer.h"

using namespace vexa;

namespace {

// What a host says about a page, not yet checked.
struct PageArguments {
  AdPageKind kind;
  int type_id;
  int id;
  const char* language;
  const char* image_folder;
  const char* image_prefix;
  int embed;
  const char* country;
};

void AddToKey(CallKey& key, const PageArguments& page) {
  for (const int number : {page.type_id, page.id, page.embed}) key.Add(number);
  for (const char* text : {page.language, page.image_folder, page.image_prefix, page.country})
    key.Add(text);
}

std::string PageBody(const PageArguments& arguments) {
  const AdPage page{{arguments.type_id, arguments.language, GetCountryId(arguments.country)},
                    arguments.kind,
                    arguments.id,
                    arguments.image_folder,
                    arguments.image_prefix,
                    arguments.embed != 0};
  return CAd::GetAdHtmlContent(page, [&](int manual_id) {
    return WriteTmManualHtml({page.scope.type_id, page.scope.language, page.scope.country_id,
                              page.image_folder, page.image_prefix, Source::kDat, /*print=*/true},
                             manual_id);
  });
}

int PageText(const char* signature, const PageArguments& page, char* buffer, int* length) {
  return Call(signature, page).Text(buffer, length, [&] { return PageBody(page); });
}

int PageFile(const char* signature, const PageArguments& page, const char* path) {
  return Call(signature, page, path).Run([&] {
    WriteHtmlPage(path, "Vexaworks Adjustment Data", PageBody(page));
  });
}

}  // namespace

int GetAdHtmlExInt(int type_id, int main_group_id, const char* language, const char* image_folder,
                   const char* image_prefix, int embed, const char* country, char* buffer,
                   int* length) {
  return PageText("GetAdHtmlExInt(%d;%d;%s;%s;%s;%d;%s)",
                  {AdPageKind::kMainGroup, type_id, main_group_id, language, image_folder,
                   image_prefix, embed, country},
                  buffer, length);
}

int GetAdHtmlEx(int type_id, int main_group_id, const char* language, const char* image_folder,
                int embed, char* buffer, int* length) {
  return GetAdHtmlExInt(type_id, main_group_id, language, image_folder, "", embed, kDefaultCountry,
                        buffer, length);
}

int GetAdSubGrpHtmlExInt(int type_id, int sub_group_id, const char* language,
                         const char* image_folder, const char* image_prefix, int embed,
                         const char* country, char* buffer, int* length) {
  return PageText("GetAdSubGrpHtmlExInt(%d;%d;%s;%s;%s;%d;%s)",
                  {AdPageKind::kSubGroup, type_id, sub_group_id, language, image_folder,
                   image_prefix, embed, country},
                  buffer, length);
}

int GetAdItemHtmlExInt(int type_id, int item_id, const char* language, const char* image_folder,
                       const char* image_prefix, int embed, const char* country, char* buffer,
                       int* length) {
  return PageText(
      "GetAdItemHtmlExInt(%d;%d;%s;%s;%s;%d;%s)",
      {AdPageKind::kItem, type_id, item_id, language, image_folder, image_prefix, embed, country},
      buffer, length);
}

int GetAdMdHtmlExInt(int type_id, int main_group_id, const char* language, const char* image_folder,
                     const char* image_prefix, int embed, const char* country, char* buffer,
                     int* length) {
  const PageArguments page{AdPageKind::kMaintenanceMainGroup,
                           type_id,
                           main_group_id,
                           language,
                           image_folder,
                           image_prefix,
                           embed,
                           country};
  return Call("GetAdMdHtmlExInt", page).IgnoresHeldResult().Text(buffer, length, [&] {
    return PageBody(page);
  });
}

int GetAdMdHtmlEx(int type_id, int main_group_id, const char* language, const char* image_folder,
                  int embed, char* buffer, int* length) {
  return GetAdMdHtmlExInt(type_id, main_group_id, language, image_folder, "", embed,
                          kDefaultCountry, buffer, length);
}

int GetAdHtmlInt(int type_id, int main_group_id, const char* language, const char* path,
                 const char* image_folder, const char* image_prefix, int embed,
                 const char* country) {
  return PageFile("GetAdHtmlInt",
                  {AdPageKind::kMainGroup, type_id, main_group_id, language, image_folder,
                   image_prefix, embed, country},
                  path);
}

int GetAdHtml(int type_id, int main_group_id, const char* language, const char* path,
              const char* image_folder, int embed) {
  return GetAdHtmlInt(type_id, main_group_id, language, path, image_folder, "", embed,
                      kDefaultCountry);
}

int GetAdMdHtmlInt(int type_id, int main_group_id, const char* language, const char* path,
                   const char* image_folder, const char* image_prefix, int embed,
                   const char* country) {
  return PageFile("GetAdMdHtmlInt",
                  {AdPageKind::kMaintenanceMainGroup, type_id, main_group_id, language,
                   image_folder, image_prefix, embed, country},
                  path);
}

int GetAdMdHtml(int type_id, int main_group_id, const char* language, const char* path,
                const char* image_folder, int embed) {
  return GetAdMdHtmlInt(type_id, main_group_id, language, path, image_folder, "", embed,
                        kDefaultCountry);
}
