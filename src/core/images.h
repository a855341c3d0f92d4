// Images of the vehicle data (kind "DAT") and wiring drawings (kind "Wiring"), by their plain
// names.
#pragma once

#include <string_view>

namespace vexa {

// Writes the image to the path, unless a file is there or images of that kind do not come from the
// database. Gives 0, VEXA_IMAGE_NOT_FOUND or VEXA_FILE_ERROR.
int SaveImage(std::string_view name, std::string_view path, std::string_view kind);

// Copies the image when `size` is exactly its size. Otherwise sets `size`, holds the image for the
// next call and gives VEXA_BUFFER_TOO_SMALL.
int StreamImage(std::string_view name, std::string_view kind, unsigned char* buffer, int& size);

}  // namespace vexa
