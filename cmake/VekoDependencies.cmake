# Third-party packages, all from the distribution (scripts/setup.sh installs them).
include(CMakeFindDependencyMacro)
find_package(Threads REQUIRED)
find_package(RTTR CONFIG REQUIRED Core)
find_package(tsl-ordered-map CONFIG REQUIRED)
find_package(nlohmann_json CONFIG REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n data)
find_package(box2d CONFIG REQUIRED)
find_package(tinyexr CONFIG REQUIRED)
# Bullet's own CMake file sets only variables; its pkg-config file gives a proper target.
find_package(PkgConfig REQUIRED)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET GLOBAL bullet)
# Spreadsheets: FreeXL (binary workbooks) ships only a pkg-config file; libzip's CMake package
# names its command-line tools (another Debian package), so its pkg-config file serves too;
# pugixml (Open XML workbooks) ships a CMake package.
pkg_check_modules(FREEXL REQUIRED IMPORTED_TARGET GLOBAL freexl)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET GLOBAL libzip)
find_package(pugixml CONFIG REQUIRED)
# The game program's terminal view draws with ncurses (wide build: window texts are UTF-8).
if(VEKO_BUILD_APP)
  set(CURSES_NEED_NCURSES TRUE)
  set(CURSES_NEED_WIDE TRUE)
  find_package(Curses REQUIRED)
endif()
if(VEKO_BUILD_TESTS)
  find_package(GTest CONFIG REQUIRED)
endif()
if(VEKO_BUILD_BENCH)
  find_package(benchmark CONFIG REQUIRED)
endif()
