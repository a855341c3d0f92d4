set(VEXA_SQLITE_DIR "" CACHE PATH
    "A folder with sqlite3.c and sqlite3.h, to be built in; empty for the system's SQLite")

if(VEXA_SQLITE_DIR)
  add_library(vexa_sqlite STATIC "${VEXA_SQLITE_DIR}/sqlite3.c")
  add_library(SQLite::SQLite3 ALIAS vexa_sqlite)
  target_include_directories(vexa_sqlite SYSTEM PUBLIC "${VEXA_SQLITE_DIR}")
  target_compile_definitions(vexa_sqlite PRIVATE SQLITE_OMIT_LOAD_EXTENSION
                             SQLITE_ENABLE_MATH_FUNCTIONS)
  target_compile_options(vexa_sqlite PRIVATE -w -O2)
  set_target_properties(vexa_sqlite PROPERTIES C_EXTENSIONS ON C_VISIBILITY_PRESET hidden)
else()
  find_package(SQLite3 REQUIRED)
  # A copy of its own is the only SQLite that the library may configure: see docs/performance.md.
  find_library(VEXA_SQLITE_ARCHIVE libsqlite3.a
               DOC "The SQLite to be linked in; OFF for the shared one")
  if(VEXA_SQLITE_ARCHIVE)
    set_target_properties(SQLite::SQLite3 PROPERTIES IMPORTED_LOCATION "${VEXA_SQLITE_ARCHIVE}"
                          INTERFACE_LINK_LIBRARIES "m;${CMAKE_DL_LIBS}")
  endif()
endif()
find_package(ODBC REQUIRED)
find_package(Threads REQUIRED)

# A cross-compiler must not see the system's other headers, so it gets a copy of {fmt} alone.
find_path(VEXA_FMT_INCLUDE_DIR fmt/core.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(fmt_include_dir "${VEXA_FMT_INCLUDE_DIR}")
if(CMAKE_CROSSCOMPILING)
  set(fmt_include_dir "${PROJECT_BINARY_DIR}/imported")
  file(COPY "${VEXA_FMT_INCLUDE_DIR}/fmt" DESTINATION "${fmt_include_dir}")
endif()

add_library(vexa_dependencies INTERFACE)
target_include_directories(vexa_dependencies SYSTEM INTERFACE "${fmt_include_dir}")
target_link_libraries(vexa_dependencies INTERFACE SQLite::SQLite3 ODBC::ODBC Threads::Threads)
if(VEXA_SQLITE_DIR OR VEXA_SQLITE_ARCHIVE)
  set_property(SOURCE src/dataaccess/embedded/sqlite.cpp APPEND PROPERTY COMPILE_DEFINITIONS
               VEXA_PRIVATE_SQLITE)
endif()
