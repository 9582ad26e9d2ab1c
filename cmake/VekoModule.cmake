# One static library per top-level module, its sources found under the module's folders.
# New files are picked up at the next build (CONFIGURE_DEPENDS), so adding a file needs no CMake edit.
set(VEKO_WARNINGS -Wall -Wextra)

# Reflection registrations live in *_reflection.cpp files that nothing references by name, so a
# plain static link would drop them: our own modules are always linked whole.
function(veko_whole out)
  set(result)
  foreach(lib IN LISTS ARGN)
    if(lib MATCHES "^veko_")
      list(APPEND result "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
    else()
      list(APPEND result ${lib})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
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
  add_library(veko_${name} STATIC ${sources})
  add_library(Veko::${name} ALIAS veko_${name})
  target_compile_features(veko_${name} PUBLIC cxx_std_20)
  target_compile_options(veko_${name} PRIVATE ${VEKO_WARNINGS})
  target_include_directories(veko_${name} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<INSTALL_INTERFACE:include/veko>)
  veko_whole(public_libs ${M_PUBLIC_LIBS})
  target_link_libraries(veko_${name} PUBLIC ${public_libs} PRIVATE ${M_PRIVATE_LIBS})
  set_target_properties(veko_${name} PROPERTIES EXPORT_NAME ${name} POSITION_INDEPENDENT_CODE ON)
  set_property(GLOBAL APPEND PROPERTY VEKO_MODULES ${name})
  set_property(GLOBAL APPEND PROPERTY VEKO_MODULE_DIRS ${M_DIRS})
endfunction()

# One test binary per module: every .cpp under tests/<module folder>. WHOLE also registers one
# ctest test that runs the binary whole, in one process, as a developer runs it (so tests that
# leave state behind for later ones show up).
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
  add_executable(veko_${name}_tests ${sources})
  target_compile_options(veko_${name}_tests PRIVATE ${VEKO_WARNINGS})
  target_include_directories(veko_${name}_tests PRIVATE ${PROJECT_SOURCE_DIR})
  veko_whole(module veko_${name})
  target_link_libraries(veko_${name}_tests PRIVATE ${module} GTest::gtest GTest::gmock GTest::gtest_main)
  # Tests run from a scratch folder so nothing they write lands in the tree.
  set(work ${CMAKE_CURRENT_BINARY_DIR}/test-work/${name})
  file(MAKE_DIRECTORY ${work})
  gtest_discover_tests(veko_${name}_tests
    WORKING_DIRECTORY ${work}
    PROPERTIES ENVIRONMENT "VEKO_ASSETS_DIR=${PROJECT_SOURCE_DIR}/assets;VEKO_DATA_DIR=${work}/data"
    DISCOVERY_TIMEOUT 60)
  if(T_WHOLE)
    set(whole ${work}/whole)
    file(MAKE_DIRECTORY ${whole})
    add_test(NAME veko_${name}_tests_whole COMMAND veko_${name}_tests --gtest_brief=1 WORKING_DIRECTORY ${whole})
    set_tests_properties(veko_${name}_tests_whole PROPERTIES
      ENVIRONMENT "VEKO_ASSETS_DIR=${PROJECT_SOURCE_DIR}/assets;VEKO_DATA_DIR=${whole}/data")
  endif()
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
  veko_whole(module veko_${name})
  target_link_libraries(veko_${name}_bench PRIVATE ${module} ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
