add_library(VexaLibs SHARED)
add_library(VexaLibs::VexaLibs ALIAS VexaLibs)
target_link_libraries(VexaLibs PRIVATE vexa_objects)
target_include_directories(VexaLibs INTERFACE $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>)
target_link_options(VexaLibs PRIVATE LINKER:--gc-sections)

if(WIN32)
  set_target_properties(VexaLibs PROPERTIES PREFIX "" VERSION ${PROJECT_VERSION})
  # Beside the DLL: its exports for any linker, and an import library for Microsoft's.
  set(def_file "${PROJECT_BINARY_DIR}/VexaLibs.def")
  target_link_options(VexaLibs PRIVATE "LINKER:--output-def,${def_file}")
  add_custom_command(TARGET VexaLibs POST_BUILD
                     COMMAND "${CMAKE_COMMAND}" "-DDEF_FILE=${def_file}"
                             "-DDLL_NAME=$<TARGET_FILE_NAME:VexaLibs>"
                             -P "${CMAKE_CURRENT_LIST_DIR}/NameDll.cmake"
                     VERBATIM)
  install(FILES "${def_file}" TYPE BIN)
  find_program(VEXA_DLLTOOL NAMES llvm-dlltool llvm-dlltool-16 llvm-dlltool-14
               DOC "Makes the import library for Microsoft's linker; none without it")
  if(VEXA_DLLTOOL)
    set(import_library "${PROJECT_BINARY_DIR}/VexaLibs.lib")
    add_custom_command(TARGET VexaLibs POST_BUILD
                       COMMAND "${VEXA_DLLTOOL}" -m i386 -d "${def_file}"
                               -l "${import_library}"
                       BYPRODUCTS "${import_library}" VERBATIM)
    install(FILES "${import_library}" TYPE BIN)
  endif()
else()
  set(version_script "${CMAKE_CURRENT_LIST_DIR}/exports.map")
  target_link_options(VexaLibs PRIVATE "LINKER:--version-script=${version_script}"
                      LINKER:--exclude-libs,ALL LINKER:--no-undefined LINKER:-z,relro,-z,now)
  set_target_properties(VexaLibs PROPERTIES LINK_DEPENDS "${version_script}"
                        VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
endif()
