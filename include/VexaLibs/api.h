/* How the exports are declared. */
#ifndef VEXALIBS_API_H
#define VEXALIBS_API_H

#include "status.h"

#ifdef __cplusplus
/* Without C linkage, a C++ compiler would mangle the names and C hosts could not link. */
#define VEXA_LINKAGE extern "C"
#else
#define VEXA_LINKAGE extern
#endif

#if !defined(_WIN32)
/* Keeps the exports visible even under -fvisibility=hidden. */
#define VEXA_API VEXA_LINKAGE __attribute__((visibility("default")))
#elif defined(VEXA_BUILDING)
/* Define VEXA_BUILDING only when compiling the library itself; hosts import. */
#define VEXA_API VEXA_LINKAGE __declspec(dllexport)
#else
#define VEXA_API VEXA_LINKAGE __declspec(dllimport)
#endif

/* The calling convention. */
#ifdef _WIN32
#define VEXA_CALL __cdecl
#else
#define VEXA_CALL
#endif

#endif
