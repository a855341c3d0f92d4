find_package(SQLite3 REQUIRED)
find_package(ODBC REQUIRED)
find_package(Threads REQUIRED)
find_path(VEXA_FMT_INCLUDE_DIR fmt/core.h REQUIRED)

add_library(vexa_dependencies INTERFACE)
target_include_directories(vexa_dependencies SYSTEM INTERFACE "${VEXA_FMT_INCLUDE_DIR}")
target_link_libraries(vexa_dependencies INTERFACE SQLite::SQLite3 ODBC::ODBC Threads::Threads)
