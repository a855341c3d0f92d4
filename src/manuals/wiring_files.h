// The files of a wiring scheme, as the host's viewer reads them:
//   <root>/<language>/model/<scheme>.xml   the drawings as a tree, kept once it is there
//   <root>/<language>/xml/<drawing>.xml    the components of a drawing
//   <root>/svg/<drawing>.svg               the drawing, kept once it is there
#pragma once

#include <string_view>

namespace vexa {

struct WiringScheme {
  std::string_view root;
  std::string_view language;
  int id;
};

// From the best outcome to the worst.
enum class WiringFiles { kWritten, kNoRows, kFailed };

// Creates the folders below the root, but not the root. A failure of the database counts as a file
// that was not written. Raises VEXA_BAD_ARGUMENT for arguments that name no place below a root.
WiringFiles BuildWiringIndex(const WiringScheme& scheme);

}  // namespace vexa
