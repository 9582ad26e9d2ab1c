# One static library per top-level module, its sources found under the module's folders.
# New files are picked up at the next build (CONFIGURE_DEPENDS), so adding a file needs no CMake edit.
set(VEKO_WARNINGS -Wall -Wextra)

# Reflection registrations live in *_reflection.cpp files that nothing references by name, so a
# plain static link would drop them. Each module is therefore two targets: the archive
# `veko_<name>_archive` (file libveko_<name>.a) and the interface `veko_<name>` (Veko::<name>) that
# every user links, which names the archive whole. Every reference to an archive then carries the
# same link feature, in the build tree and in the installed export alike, so a consumer may name
# any set of modules and each one's registrations reach it.
# Kept for callers written before modules linked themselves whole: the names pass through.
function(veko_whole out)
  set(${out} ${ARGN} PARENT_SCOPE)
endfunction()

function(veko_module name)
  cmake_parse_arguments(M "" "" "DIRS;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS M_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${PROJECT_SOURCE_DIR}/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/${dir}/*.h)
    list(APPEND sources ${found})
  endforeach()
  set(compiled ${sources})
  list(FILTER compiled INCLUDE REGEX "\\.cpp$")
  if(NOT compiled)
    message(STATUS "Veko: module ${name} has no sources yet; skipped")
    return()
  endif()
  set(archive veko_${name}_archive)
  add_library(${archive} STATIC ${sources})
  target_compile_features(${archive} PUBLIC cxx_std_20)
  target_compile_options(${archive} PRIVATE ${VEKO_WARNINGS})
  target_include_directories(${archive} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<INSTALL_INTERFACE:include/veko>)
  target_link_libraries(${archive} PUBLIC ${M_PUBLIC_LIBS} PRIVATE ${M_PRIVATE_LIBS})
  set_target_properties(${archive} PROPERTIES
    OUTPUT_NAME veko_${name} EXPORT_NAME ${name}_archive POSITION_INDEPENDENT_CODE ON)

  add_library(veko_${name} INTERFACE)
  add_library(Veko::${name} ALIAS veko_${name})
  # The installed export writes the INSTALL_INTERFACE text as it stands, so it names the
  # namespaced archive that the consumer's import defines.
  target_link_libraries(veko_${name} INTERFACE
    "$<BUILD_INTERFACE:$<LINK_LIBRARY:WHOLE_ARCHIVE,${archive}>>"
    "$<INSTALL_INTERFACE:$<LINK_LIBRARY:WHOLE_ARCHIVE,Veko::${name}_archive>>")
  set_target_properties(veko_${name} PROPERTIES EXPORT_NAME ${name})
  set_property(GLOBAL APPEND PROPERTY VEKO_MODULES ${name})
  set_property(GLOBAL APPEND PROPERTY VEKO_MODULE_DIRS ${M_DIRS})
endfunction()

# One test binary per module: every .cpp under tests/<module folder>. Besides one ctest test per
# case, one more runs the binary whole, in one process, as a developer runs it (so tests that
# leave state behind for later ones show up). WHOLE is accepted for older callers.
function(veko_tests name)
  cmake_parse_arguments(T "WHOLE" "" "DIRS" ${ARGN})
  if(NOT T_DIRS)
    set(T_DIRS ${name})
  endif()
  set(sources)
  foreach(dir IN LISTS T_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/tests/${dir}/*.h)
    list(APPEND sources ${found})
  endforeach()
  if(NOT TARGET veko_${name} OR NOT sources)
    return()
  endif()
  add_executable(veko_${name}_tests ${sources} ${PROJECT_SOURCE_DIR}/tests/support/process_data_dir.cpp)
  target_compile_options(veko_${name}_tests PRIVATE ${VEKO_WARNINGS})
  target_include_directories(veko_${name}_tests PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(veko_${name}_tests PRIVATE veko_${name} GTest::gtest GTest::gmock GTest::gtest_main)
  # Tests run from a scratch folder so nothing they write lands in the tree.
  set(work ${CMAKE_CURRENT_BINARY_DIR}/test-work/${name})
  file(MAKE_DIRECTORY ${work})
  gtest_discover_tests(veko_${name}_tests
    WORKING_DIRECTORY ${work}
    PROPERTIES ENVIRONMENT "VEKO_ASSETS_DIR=${PROJECT_SOURCE_DIR}/assets;VEKO_DATA_DIR=${work}/data"
    DISCOVERY_TIMEOUT 60)
  set(whole ${work}/whole)
  file(MAKE_DIRECTORY ${whole})
  add_test(NAME veko_${name}_tests_whole COMMAND veko_${name}_tests --gtest_brief=1 WORKING_DIRECTORY ${whole})
  set_tests_properties(veko_${name}_tests_whole PROPERTIES
    ENVIRONMENT "VEKO_ASSETS_DIR=${PROJECT_SOURCE_DIR}/assets;VEKO_DATA_DIR=${whole}/data")
endfunction()

# One benchmark binary per module: every .cpp under bench/<module folder>.
function(veko_bench name)
  cmake_parse_arguments(B "" "" "DIRS;LIBS" ${ARGN})
  if(NOT B_DIRS)
    set(B_DIRS ${name})
  endif()
  set(sources)
  foreach(dir IN LISTS B_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/bench/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT TARGET veko_${name} OR NOT sources)
    return()
  endif()
  add_executable(veko_${name}_bench ${sources})
  target_compile_options(veko_${name}_bench PRIVATE ${VEKO_WARNINGS})
  target_include_directories(veko_${name}_bench PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(veko_${name}_bench PRIVATE veko_${name} ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
