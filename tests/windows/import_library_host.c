/* A host as Microsoft's tools build it: linked against VexaLibs.lib, with no C runtime of its own.
 * Its exit code is 0 when the exports answered as they should. */
#include "VexaLibs.h"

int __cdecl start(void) {
  int connected = -1, length = 0;
  if (InitVexaLibs("", "", &connected) != VEXA_OK || connected != 0) return 1;
  if (GetCountries("en", 0, &length) != VEXA_NOT_CONNECTED) return 2;
  return 0;
}
