#pragma once

#include <string>
#include <string_view>

namespace vexa {

// Writes head, body and foot to the path. The files "template_head.html" and "template_foot.html"
// in the page's folder take the place of the built-in head and foot. A failure raises
// VEXA_FILE_ERROR and leaves an existing file as it was.
void WriteHtmlPage(std::string_view path, std::string_view title, std::string_view body);

// The text as the content or attribute value of an HTML or XML element.
std::string EscapeMarkup(std::string_view text);

}  // namespace vexa
