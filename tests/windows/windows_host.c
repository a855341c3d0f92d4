/* Runs the code that only Windows executes: its code pages, its paths, its ODBC and its threads.
 *
 * windows_host <SQLite ODBC driver>, under the ANSI code page 1252, beside a FOLDER in which
 * vexa-mkdb has made the databases from data/ and the links of its chain, which scripts/windows
 * adds. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#include "VexaLibs.h"

#define CHECK(condition) Check(condition, #condition, __LINE__)

/* "Büro €", whose ANSI bytes are neither UTF-8 nor Latin-1. */
#define FOLDER "B\xFCro \x80"
#define WIDE_FOLDER L"B\xFCro \x20AC"

/* Work 1 of 1.5 hours heads a chain of exclusions through 99,999 works of 0.25 hours each. */
#define CHAIN_LINKS 100000
#define CHAIN_TIME "25001.25"
#define HOST_STACK (1 << 20)

static const char kImage[] = {0x0A, 0x0D, 0x0A, 0x1A, 0x00, '\xFF'};

static int checks, failures;

static void Check(int holds, const char* condition, int line) {
  ++checks;
  if (holds) return;
  ++failures;
  fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, line, condition);
}

static int HoldsTheImage(const wchar_t* path) {
  char bytes[sizeof kImage + 1];
  FILE* file = _wfopen(path, L"rb");
  if (file == NULL) return 0;
  const size_t size = fread(bytes, 1, sizeof bytes, file);
  fclose(file);
  return size == sizeof kImage && memcmp(bytes, kImage, size) == 0;
}

static void CheckCodePages(void) {
  wchar_t wide[8];
  char text[16];
  int size = 7;
  CHECK(AnsiToUnicode(FOLDER, wide, &size) == 0 && size == 6 && wcscmp(wide, WIDE_FOLDER) == 0);
  size = 7;
  CHECK(UnicodeToAnsi(wide, text, &size) == 0 && size == 6 && strcmp(text, FOLDER) == 0);
  size = 10;
  CHECK(AnsiToUtf8(FOLDER, text, &size) == 0 && size == 9 && strcmp(text, "Büro €") == 0);
  size = 5;
  CHECK(Utf8ToAnsi("äЖ🚗", text, &size) == 0 && strcmp(text, "\xE4?\??") == 0);
  size = 3;
  CHECK(Utf8ToUnicode("🚗", wide, &size) == 0 && wcscmp(wide, L"\xD83D\xDE97") == 0);

  size = 4;
  CHECK(UnicodeToUtf8(wide, text, &size) == ERROR_INSUFFICIENT_BUFFER && size == 0);
  size = 1;
  CHECK(Utf8ToUnicode("abc", wide, &size) == ERROR_INSUFFICIENT_BUFFER && size == 0);
  size = 8;
  CHECK(Utf8ToUnicode("", wide, &size) == ERROR_INVALID_PARAMETER && size == 0);
}

static void CheckPaths(void) {
  CHECK(SetConnection("engine=sqlite;file=" FOLDER "\\dat.db") == 0);
  CHECK(GetImage("bytes.png", FOLDER "/a.png") == 0 && HoldsTheImage(WIDE_FOLDER L"\\a.png"));
  CHECK(GetImage("bytes.png", FOLDER "\\missing\\a.png") == 2);

  char folder[MAX_PATH], text[2 * MAX_PATH];
  CHECK(GetFullPathNameA(FOLDER, sizeof folder, folder, NULL) > 0);
  snprintf(text, sizeof text, "engine=sqlite;file=%s\\dat.db", folder);
  CHECK(SetConnection(text) == 0);
  snprintf(text, sizeof text, "%s\\b.png", folder);
  CHECK(GetImage("bytes.png", text) == 0 && HoldsTheImage(WIDE_FOLDER L"\\b.png"));
}

/* The result of an export that fills a caller buffer, in one that fits; NULL on a failure. */
static char* Answer(int (*call)(const void*, char*, int*), const void* arguments) {
  int length = 1;
  char probe[1];
  if (call(arguments, probe, &length) != 234) return NULL;
  char* buffer = malloc(length);
  if (buffer != NULL && call(arguments, buffer, &length) == 0) return buffer;
  free(buffer);
  return NULL;
}

static int LtItemsOfTheBelt(const void* unused, char* buffer, int* length) {
  (void)unused;
  return GetLtItemsEx(1, 0, 10, 7, "en", "DE", buffer, length);
}

static int WorkCalcOfTheBelt(const void* full_calc, char* buffer, int* length) {
  static const int ids[] = {1};
  return GetInWorkCalcExt(1, 0, 0, ids, 1, *(const int*)full_calc, "en", "DE", buffer, length);
}

/* Whether field `index` of the line that begins at `line` reads `text`. */
static int FieldIs(const char* line, int index, const char* text) {
  for (; index > 0; --index) {
    line += strcspn(line, "\t\n");
    if (*line++ != '\t') return 0;
  }
  const size_t length = strlen(text);
  return strncmp(line, text, length) == 0 && line[length] == '\t';
}

/* A line for each work of the chain, in its order: the selected work with the time of all, then
 * each that it excludes, with none. */
static int ChargesTheChain(const char* lines) {
  int line = 0;
  for (const char* at = lines; *at != 0; ++line) {
    char work[16];
    snprintf(work, sizeof work, "%d", line + 1);
    if (!FieldIs(at, 0, work) || !FieldIs(at, 4, line == 0 ? "0" : "2") ||
        !FieldIs(at, 6, line == 0 ? CHAIN_TIME : "0.00"))
      return 0;
    at = strchr(at, '\n');
    if (at == NULL) return 0;
    ++at;
  }
  return line == CHAIN_LINKS;
}

/* Set by a walk that came to its end; a thread that overflows its stack may end with code 0. */
static volatile LONG chain_walked;

static DWORD WINAPI WalkTheChain(void* unused) {
  (void)unused;
  SetAdvancedLTOutput(1);
  char* items = Answer(LtItemsOfTheBelt, NULL);
  CHECK(items != NULL && strcmp(items, "1\t" CHAIN_TIME "\tBelt renew\t\t\t10\t7\t0\t\n") == 0);
  free(items);
  for (int full_calc = 0; full_calc <= 1; ++full_calc) {
    char* lines = Answer(WorkCalcOfTheBelt, &full_calc);
    CHECK(lines != NULL && ChargesTheChain(lines));
    free(lines);
  }
  SetAdvancedLTOutput(0);
  InterlockedExchange(&chain_walked, 1);
  return 0;
}

/* On a thread with the 1 MiB stack of a host's threads, however deep the data. */
static void CheckDeepChain(void) {
  HANDLE thread =
      CreateThread(NULL, HOST_STACK, WalkTheChain, NULL, STACK_SIZE_PARAM_IS_A_RESERVATION, NULL);
  CHECK(thread != NULL);
  if (thread == NULL) return;
  DWORD ended;
  CHECK(WaitForSingleObject(thread, INFINITE) == WAIT_OBJECT_0 &&
        GetExitCodeThread(thread, &ended) && ended == 0 && chain_walked);
  CloseHandle(thread);
}

/* A device is in every folder, whatever follows its name, and is no file already written. */
static void CheckDeviceNames(void) {
  CHECK(SetConnection("engine=sqlite;file=" FOLDER "\\dat.db") == 0);
  CHECK(GetImage("bytes.png", FOLDER "\\NUL") == 2);
  CHECK(GetImage1("bytes.png", FOLDER "\\con.png", "DAT") == 2);
  CHECK(GetImage("bytes.png", FOLDER "\\Lpt9 .svg.png") == 2);
  CHECK(GetImage("bytes.png", FOLDER "/aux/a.png") == 2);
  CHECK(GetImage("bytes.png", FOLDER "\\conout$") == 2);
  CHECK(GetImage("bytes.png", FOLDER "\\nul:") == 2);
  CHECK(GetImage("bytes.png", FOLDER "\\COM\xB9.png") == 2); /* "COM¹.png" */
  CHECK(GetImage("bytes.png", FOLDER "\\com10.png") == 0 &&
        HoldsTheImage(WIDE_FOLDER L"\\com10.png"));

  /* A page of the sample data, which lies two folders up. */
  CHECK(SetConnection("engine=sqlite;file=..\\..\\sample\\dat.db") == 0);
  CHECK(GetAdHtml(1001, 2200, "en", FOLDER "\\Prn.htm", FOLDER "\\", 0) == 2);
  CHECK(GetAdHtml(1001, 2200, "en", FOLDER "\\ad.htm", FOLDER "\\", 0) == 0);
}

/* A host that loads the library itself finds each export by its plain name. */
static void CheckLoadingByName(void) {
  HMODULE library = GetModuleHandleA("VexaLibs.dll");
  CHECK(library != NULL && GetProcAddress(library, "GetCountries") == (FARPROC)GetCountries);
  CHECK(GetProcAddress(library, "_GetCountries") == NULL);
}

/* The connection stays open, as it does when any host exits. */
static void CheckOdbc(const char* driver) {
  char message[256] = "";
  int length = sizeof message;
  CHECK(SetConnectionEx2("Driver=missing", "", "", message, &length) == 10 && message[0] != 0);

  CHECK(CopyFileW(WIDE_FOLDER L"\\dat.db", L"dat.db", TRUE));
  char text[1024];
  snprintf(text, sizeof text, "Driver=%s;Database=dat.db;NoCreat=1", driver);
  CHECK(SetConnection(text) == 0);
  CHECK(GetImage("bytes.png", "c.png") == 0 && HoldsTheImage(L"c.png"));
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fputs("usage: windows_host <SQLite ODBC driver>\n", stderr);
    return 2;
  }
  CheckCodePages();
  int connected;
  InitVexaLibs("", "", &connected);
  SetImageInDB(1);
  CheckPaths();
  CheckDeepChain();
  CheckDeviceNames();
  CheckLoadingByName();
  CheckOdbc(argv[1]);
  printf("Windows: %d passed, %d failed\n", checks - failures, failures);
  return failures != 0;
}
