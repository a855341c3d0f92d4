add_library(VexaLibs SHARED)
add_library(VexaLibs::VexaLibs ALIAS VexaLibs)
target_link_libraries(VexaLibs PRIVATE vexa_objects)
target_include_directories(VexaLibs INTERFACE $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>)
target_link_options(VexaLibs PRIVATE LINKER:--gc-sections)

if(WIN32)
  set_target_properties(VexaLibs PROPERTIES PREFIX "" VERSION ${PROJECT_VERSION})
else()
  set(version_script "${CMAKE_CURRENT_LIST_DIR}/exports.map")
  target_link_options(VexaLibs PRIVATE "LINKER:--version-script=${version_script}"
                      LINKER:--exclude-libs,ALL LINKER:--no-undefined LINKER:-z,relro,-z,now)
  set_target_properties(VexaLibs PROPERTIES LINK_DEPENDS "${version_script}"
                        VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
endif()
