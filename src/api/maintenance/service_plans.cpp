#include "VexaLibs/service_plans.h"

#include "core/frame.h"
#include "core/html_page.h"
#include "core/lookups.h"
#include "maintenance/service_page.h"

using namespace vexa;

namespace {

int PageText(const char* signature, PlanOptions options, int work_id, Array<int> add_ons,
             int with_add_ons, const char* language, const char* country, char* buffer,
             int* length) {
  return Call(signature, work_id, add_ons, with_add_ons, language, country)
      .Text(buffer, length, [&] {
        return WriteMdManualHtml({work_id, add_ons, language, GetCountryId(country)},
                                 with_add_ons != 0, options);
      });
}

}  // namespace

int GetMdManualInt(int work_id, const int* add_on_ids, int count, const char* language,
                   const char* country, char* buffer, int* length) {
  const Array add_ons{add_on_ids, count};
  return Call("GetMdManualInt(%d;%s;%d;%s;%s)", work_id, add_ons, language, country)
      .Text(buffer, length, [&] {
        return ListServicePlans({work_id, add_ons, language, GetCountryId(country)});
      });
}

int GetMdManual(int work_id, const int* add_on_ids, int count, const char* language, char* buffer,
                int* length) {
  return GetMdManualInt(work_id, add_on_ids, count, language, kDefaultCountry, buffer, length);
}

int GetMdManualHtmlExInt(int work_id, const int* add_on_ids, int count, int with_add_ons,
                         const char* language, const char* country, char* buffer, int* length) {
  return PageText("GetMdManualHtmlExInt(%d;%s;%d;%d;%s;%s)", {}, work_id, {add_on_ids, count},
                  with_add_ons, language, country, buffer, length);
}

int GetMdManualHtmlEx(int work_id, const int* add_on_ids, int count, int with_add_ons,
                      const char* language, char* buffer, int* length) {
  return GetMdManualHtmlExInt(work_id, add_on_ids, count, with_add_ons, language, kDefaultCountry,
                              buffer, length);
}

int GetMdManualHtmlExIntWithADSpec(int work_id, const int* add_on_ids, int count, int with_add_ons,
                                   const char* language, const char* country, char* buffer,
                                   int* length) {
  return PageText("GetMdManualHtmlExIntWithADSpec(%d;%s;%d;%d;%s;%s)", {.with_grade_links = true},
                  work_id, {add_on_ids, count}, with_add_ons, language, country, buffer, length);
}

int GetMdManualHTMLWithoutFieldActionTexts(int work_id, const int* add_on_ids, int count,
                                           int with_add_ons, const char* language,
                                           const char* country, char* buffer, int* length) {
  return PageText("GetMdManualHTMLWithoutFielActionTexts(%d;%s;%d;%d;%s;%s)",
                  {.without_field_action = true}, work_id, {add_on_ids, count}, with_add_ons,
                  language, country, buffer, length);
}

int GetMdManualHtmlInt(int work_id, const int* add_on_ids, int count, int with_add_ons,
                       const char* language, const char* path, const char* country) {
  const Array add_ons{add_on_ids, count};
  return Call("GetMdManualHtmlInt", work_id, add_ons, with_add_ons, language, path, country)
      .Run([&] {
        const ServiceRequest request{work_id, add_ons, language, GetCountryId(country)};
        WriteHtmlPage(path, "Vexaworks Maintenance Data",
                      WriteMdManualHtml(request, with_add_ons != 0, {}));
      });
}

int GetMdManualHtml(int work_id, const int* add_on_ids, int count, int with_add_ons,
                    const char* language, const char* path) {
  return GetMdManualHtmlInt(work_id, add_on_ids, count, with_add_ons, language, path,
                            kDefaultCountry);
}
