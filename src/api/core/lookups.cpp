#include "VexaLibs/core.h"
#include "core/cipher.h"
#include "core/frame.h"
#include "core/html_styles.h"
#include "core/lookup_queries.h"
#include "core/row_writer.h"
#include "core/state.h"

using namespace vexa;

int GetLanguages(char* buffer, int* length) {
  return Call("GetLanguages()").Text(buffer, length, [] {
    return FormatRecordsetAll(g_VexaData.OpenSet(GetLanguagesQuery()));
  });
}

int GetLanguageList(const char* language, char* buffer, int* length) {
  return Call("GetLanguageList", language).Status([&] {
    // The held result belongs to the language used, whatever the default has become since.
    const std::string used = *language != '\0' ? language : g_DefaultLanguage.Get();
    return Call("GetLanguageList(%s)", used).Text(buffer, length, [&] {
      RowWriter rows;
      for (const Row& row :
           g_VexaData.OpenSet(used == "int" ? GetLanguagesQueryInt() : GetLanguageListQuery(used)))
        rows.Add(DecryptText(row.View(0)), DecryptText(row.View(1)), row.Int(2));
      return rows.Take();
    });
  });
}

int GetAppTexts(const char* language, char* buffer, int* length) {
  return Call("GetAppTexts(%s)", language).Text(buffer, length, [&] {
    return FormatRecordsetAll(g_VexaData.OpenSet(GetAppTextsQuery(language)));
  });
}

int GetCountries(const char* language, char* buffer, int* length) {
  return Call("GetCountries(%s)", language).Text(buffer, length, [&] {
    RowWriter rows;
    for (const Row& row : g_VexaData.OpenSet(getCountriesQuery(language)))
      rows.Add(row.Int(0), row.View(1), DecryptText(row.View(2)), row.View(3));
    return rows.Take();
  });
}

int GetCountriesEx(const char* language, char* buffer, int* length) {
  return Call("GetCountriesEx(%s)", language).Text(buffer, length, [&] {
    RowWriter rows;
    for (const Row& row : g_VexaData.OpenSet(getCountriesQuery(language))) {
      for (const std::string& value : {row.Text(0), row.Text(1), DecryptText(row.View(2)),
                                       row.Text(3), row.Text(4), row.Text(5), row.Text(6)})
        rows.Fields(value + '/');
      rows.Put("/");
      rows.Add();
    }
    return rows.Take();
  });
}

int GetCountriesForModul(const char* module, const char* language, char* buffer, int* length) {
  return Call("GetCountriesForModul(%s)%s", module, language).Text(buffer, length, [&] {
    RowWriter rows;
    for (const Row& row : g_VexaData.OpenSet(getCountriesForModulQuery(module, language))) {
      rows.Add(row.Int(0), DecryptText(row.View(1)), row.View(2), row.View(4),
               Fixed{row.Float(5), 5});
    }
    return rows.Take();
  });
}

int GetDatabaseUpdateDate(char* buffer, int* length) {
  return Call("GetDatabaseUpdateDate()").Text(buffer, length, [] {
    return g_VexaData.GetSingleValue(GetDatabaseUpdateDateQuery());
  });
}

int GetCssStyle(const char* style, char* buffer, int* length) {
  return Call("GetCssStyle(%s)", style).WithoutConnection().Text(buffer, length, [&] {
    return std::string(GetStyleAttr(FindStyle(style)));
  });
}
