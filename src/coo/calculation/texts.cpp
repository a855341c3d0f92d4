/*
 * Loads the listed texts in one language and gives each listed id an entry, found or not.
 */
#include "coo/calculation/texts.h"

namespace vexa {
namespace {

// Every value of CooText.
constexpr int kTextIds[] = {1,   2,   20,  37,  42,  119, 120, 121, 122, 123, 124, 125, 126,
                            127, 128, 129, 130, 131, 132, 133, 134, 136, 137, 138, 139, 140,
                            141, 142, 143, 144, 145, 193, 231, 275, 276, 283, 308, 309, 310,
                            312, 313, 314, 353, 424, 429, 431, 432, 437, 438, 439, 440};

}  // namespace

CooTexts::CooTexts(std::string_view language) : map_(LoadAppTexts(language, kTextIds)) {
  // A loaded text stays as it is; an id that was not loaded gets an empty string.
  for (const int id : kTextIds) map_.try_emplace(id);
}

}  // namespace vexa
