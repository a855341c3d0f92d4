// Images of the vehicle data (kind "DAT") and wiring drawings (kind "Wiring"), by their plain
// names.
#pragma once

#include <string>
#include <string_view>

namespace vexa {

// Writes the image to the path, unless a file is there or images of that kind do not come from the
// database. Gives 0, VEXA_IMAGE_NOT_FOUND or VEXA_FILE_ERROR.
int SaveImage(std::string_view name, std::string_view path, std::string_view kind);

// Copies the image when `size` is exactly its size. Otherwise sets `size`, holds the image for the
// next call and gives VEXA_BUFFER_TOO_SMALL.
int StreamImage(std::string_view name, std::string_view kind, unsigned char* buffer, int& size);

// The folder in which a page's images lie. Unless the prefix is empty, it stands for the folder in
// their addresses.
class PageImages {
 public:
  PageImages(std::string_view folder, std::string_view prefix);

  // For an attribute value. The caller's part of it is escaped, and the name stays as it is stored.
  std::string Address(std::string_view name) const;

  // Saves the image and gives its address. Raises the status of SaveImage, and VEXA_FILE_ERROR for
  // a name that would lead out of the folder.
  std::string Store(std::string_view name, std::string_view kind) const;

 private:
  std::string folder_;  // Empty, or with a separator at its end.
  std::string address_base_;
};

}  // namespace vexa
