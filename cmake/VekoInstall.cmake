# Install the module libraries, their headers and a package config for find_package(Veko).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

get_property(modules GLOBAL PROPERTY VEKO_MODULES)
get_property(module_dirs GLOBAL PROPERTY VEKO_MODULE_DIRS)
set(targets)
foreach(m IN LISTS modules)
  list(APPEND targets veko_${m} veko_${m}_archive)
endforeach()

install(TARGETS ${targets} EXPORT VekoTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION include/veko)
foreach(dir IN LISTS module_dirs)
  get_filename_component(parent ${dir} DIRECTORY)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${dir} DESTINATION include/veko/${parent}
    FILES_MATCHING PATTERN "*.h")
endforeach()
install(EXPORT VekoTargets NAMESPACE Veko:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Veko)

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/VekoConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/VekoConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Veko)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/VekoConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/VekoConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/VekoConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Veko)
