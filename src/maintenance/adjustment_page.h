// The body of an adjustment-data page: a table for each sub group, in it a heading row for each
// item and a row for each value.
#pragma once

#include <string>
#include <string_view>

#include "maintenance/adjustment_queries.h"
#include "platform/function_ref.h"

namespace vexa {

struct AdPage {
  AdScope scope;
  AdPageKind kind;
  int id;  // Of the main group, the sub group or the item.
  std::string_view image_folder;
  std::string_view image_prefix;  // Unless empty, stands for the folder in the page's addresses.
  bool embed;                     // Images and manuals stand in the page, in place of links.
};

class CAd {
 public:
  // Gives the body of the technical manual with that id.
  using ManualWriter = FunctionRef<std::string(int manual_id)>;

  // Also stores the page's images in the image folder, and fails with the status of one that cannot
  // be stored there. A page without values is "</table>".
  static std::string GetAdHtmlContent(const AdPage& page, ManualWriter write_manual);
};

}  // namespace vexa
