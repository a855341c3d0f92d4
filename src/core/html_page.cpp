#include "core/html_page.h"

#include <optional>

#include "core/state.h"
#include "platform/files.h"
#include "platform/format.h"

namespace vexa {
namespace {

constexpr std::string_view kHeadBeforeTitle =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n"
    "<html>\n"
    "\t<head>\n"
    "\t\t<title>";

constexpr std::string_view kHeadAfterTitle =
    "</title>\n"
    "\t\t<style type=\"text/css\">\n"
    "\t\t<!--\n"
    "\t\t\t/* Generals formats */\n"
    "\t\t\tbody{ background:#ffffff; }\n"
    "\t\t\ttable{ table-layout:fixed; }\n"
    "\t\t\th1{ font:bold 12pt Tahoma; text-align:left; }\n"
    "\t\t\tth{ font:bold 10pt Tahoma; text-align:left; }\n"
    "\t\t\ttd{ font:10pt Tahoma; text-align:left; }\n"
    "\t\t\tp{ font:10pt Tahoma; text-align:left; }\n"
    "\t\t\ta{ font:10pt Tahoma; text-align:left; }\n"
    "\t\t\t/* Alternating colors used for MD service plan and AD rows */\n"
    "\t\t\t.row1{ font:11pt Tahoma; text-align:left; background:#dcdcdc; }\n"
    "\t\t\t.row2{ font:11pt Tahoma; text-align:left; background:#ffffff; }\n"
    "\t\t\t/* Different text formats used in TM */\n"
    "\t\t\t.h1_s{ font:bold 8pt Tahoma; text-decoration:underline; }\n"
    "\t\t\t.h1_m{ font:bold 11pt Tahoma; text-decoration:underline; }\n"
    "\t\t\t.h1_l{ font:bold 14pt Tahoma; text-decoration:underline; }\n"
    "\t\t\t.h1_xl{ font:bold 18pt Tahoma; text-decoration:underline; }\n"
    "\t\t\t.h2_s{ font:bold 8pt Tahoma; }\n"
    "\t\t\t.h2_m{ font:bold 11pt Tahoma; }\n"
    "\t\t\t.h2_l{ font:bold 14pt Tahoma; }\n"
    "\t\t\t.h2_xl{ font:bold 18pt Tahoma; }\n"
    "\t\t\t.h3_s{ font:italic 8pt Tahoma; }\n"
    "\t\t\t.h3_m{ font:italic 11pt Tahoma; }\n"
    "\t\t\t.h3_l{ font:italic 14pt Tahoma; }\n"
    "\t\t\t.h3_xl{ font:italic 18pt Tahoma; }\n"
    "\t\t\t.n_s{ font:8pt Tahoma; }\n"
    "\t\t\t.n_m{ font:11pt Tahoma; }\n"
    "\t\t\t.n_l{ font:14pt Tahoma; }\n"
    "\t\t\t.n_xl{ font:18pt Tahoma; }\n"
    "\t\t-->\n"
    "\t\t</style>\n"
    "\t\t<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">\n"
    "\t</head>\n"
    "\t<body>\n";

std::optional<std::string> ReadTemplate(std::string_view page_path, std::string_view name) {
  return ReadWholeFile(Format("{}{}", FolderOf(page_path), name));
}

void WriteHtmlHead(std::string& page, std::string_view path, std::string_view title) {
  if (const auto head = ReadTemplate(path, "template_head.html")) {
    page += *head;
  } else {
    Append(page, "{}{}{}", kHeadBeforeTitle, title, kHeadAfterTitle);
  }
}

void WriteHtmlFoot(std::string& page, std::string_view path) {
  if (const auto foot = ReadTemplate(path, "template_foot.html")) {
    page += *foot;
  } else {
    Append(page, "\t\t<p>{} Vexaworks</p>\n\t</body>\n</html>\n", g_FooterSign);
  }
}

}  // namespace

void WriteHtmlPage(std::string_view path, std::string_view title, std::string_view body) {
  std::string page;
  WriteHtmlHead(page, path, title);
  page += body;
  WriteHtmlFoot(page, path);
  if (!WriteWholeFile(path, page))
    throw CVexaException(VEXA_FILE_ERROR, "a page cannot be written");
}

std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

}  // namespace vexa
