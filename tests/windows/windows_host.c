/* Runs the code that only Windows executes: its code pages, its paths and its ODBC.
 *
 * windows_host <SQLite ODBC driver>, under the ANSI code page 1252, beside a FOLDER in which
 * vexa-mkdb has made the databases from data/. */
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include "VexaLibs.h"

#define CHECK(condition) Check(condition, #condition, __LINE__)

/* "Büro €", whose ANSI bytes are neither UTF-8 nor Latin-1. */
#define FOLDER "B\xFCro \x80"
#define WIDE_FOLDER L"B\xFCro \x20AC"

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

/* A device is in every folder, whatever follows its name, and is no file already written. */
static void CheckDeviceNames(void) {
  CHECK(SetConnection("engine=sqlite;file=" FOLDER "\\dat.db") == 0);
  CHECK(GetImage("bytes.png", FOLDER "\\NUL") == 2);
  CHECK(GetImage1("bytes.png", FOLDER "\\con.png", "DAT") == 2);
  CHECK(GetImage("bytes.png", FOLDER "\\Lpt9 .svg.png") == 2);
  CHECK(GetImage("bytes.png", FOLDER "/aux/a.png") == 2);
  CHECK(GetImage("bytes.png", FOLDER "\\conout$") == 2);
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
  CheckDeviceNames();
  CheckLoadingByName();
  CheckOdbc(argv[1]);
  printf("Windows: %d passed, %d failed\n", checks - failures, failures);
  return failures != 0;
}
