// The part of a wiring manual's page that shows a drawing. The stored drawing calls the page's
// functions showToolTip, hideToolTip and clickOnElement with the item ids of its elements.
#pragma once

#include <string>
#include <string_view>

namespace vexa {

// The attribute that begins a new sheet of a printout.
inline constexpr std::string_view kNewPageStyle = R"(style="page-break-before:always")";

struct WiringDrawing {
  std::string_view address;
  int image_id;
  std::string_view language;
  int type_id;
};

// On the screen the drawing has tooltips and links, in print a sheet of its own and a legend.
std::string WriteWiringSvgObject(const WiringDrawing& drawing, bool print);

// The item whose manual explains the cable colours; 0 when there is none.
int GetCableColorItemId();

}  // namespace vexa
