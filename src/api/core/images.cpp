#include "core/images.h"

#include "VexaLibs/core.h"
#include "core/frame.h"

using namespace vexa;

int GetImage1(const char* name, const char* path, const char* kind) {
  return Call("GetImage1", name, path, kind).FailsWith(VEXA_INTERNAL_ERROR).Status([&] {
    return SaveImage(name, path, kind);
  });
}

int GetImage(const char* name, const char* path) { return GetImage1(name, path, "DAT"); }

int GetImageStream(const char* name, const char* kind, unsigned char* buffer, int* size) {
  return Call("GetImageStream", name, kind, size).FailsWith(VEXA_INTERNAL_ERROR).Status([&] {
    if (*size > 0) CallKey::Require(buffer);
    return StreamImage(name, kind, buffer, *size);
  });
}
