# The installed tree names no absolute path, so it may be moved.
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

install(TARGETS VexaLibs EXPORT VexaLibsConfig INCLUDES DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")
install(DIRECTORY include/ TYPE INCLUDE)
install(DIRECTORY db/schema DESTINATION "${CMAKE_INSTALL_DATADIR}/VexaLibs")

set(package_dir "${CMAKE_INSTALL_LIBDIR}/cmake/VexaLibs")
install(EXPORT VexaLibsConfig NAMESPACE VexaLibs:: DESTINATION "${package_dir}")
write_basic_package_version_file(package/VexaLibsConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/package/VexaLibsConfigVersion.cmake"
        DESTINATION "${package_dir}")

file(RELATIVE_PATH lib_to_include "${CMAKE_INSTALL_FULL_LIBDIR}" "${CMAKE_INSTALL_FULL_INCLUDEDIR}")
configure_file(cmake/VexaLibs.pc.in package/VexaLibs.pc @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/package/VexaLibs.pc"
        DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
