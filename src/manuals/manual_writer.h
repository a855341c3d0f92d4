// Turns a stored manual into the body of an HTML page. Texts of the database may hold markup, and
// go into the page as they are.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/images.h"
#include "dataaccess/vexa_data.h"
#include "manuals/content_queries.h"
#include "manuals/layouts.h"
#include "manuals/work_time_lines.h"

namespace vexa {

struct ManualPage {
  int type_id;
  std::string_view language;
  int country_id;
  std::string_view image_folder;
  std::string_view image_prefix;  // Unless empty, stands for the folder in the page's addresses.
  Source source = Source::kDat;
  bool print = false;
};

// The writer of one page. It also stores the page's images in the image folder. It fails with the
// status of an image that cannot be stored there, and with 13 for a text that the language lacks.
class CTm {
 public:
  explicit CTm(const ManualPage& page);

  const ManualScope& scope() const { return scope_; }

  // Appends the unit with all that it contains. A unit without elements leaves no trace.
  void WriteManualBlock(const ManualUnit& unit, std::string& html);

 private:
  class UnitWriter;

  std::string GetTmImage(std::string_view name) const;
  const ErrorCodeLayout::Titles& ErrorCodeTitles();

  const ManualPage page_;
  const ManualScope scope_;
  const PageImages images_;
  WorkTimeLines work_times_;
  std::optional<ErrorCodeLayout::Titles> error_code_titles_;
};

std::string WriteTmManualHtml(const ManualPage& page, int manual_id);

// A row for each use of an image or drawing in the manual, in the order of the page.
std::string CollectManualImages(int manual_id, Source source);

}  // namespace vexa
