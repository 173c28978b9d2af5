# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (the POSIX thread model, which
# std::thread and std::mutex need). The libraries the program uses are looked for only in
# CONJER_WINDOWS_PREFIX (and Qt's prefix), never among the build machine's own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CONJER_MINGW_TRIPLET x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${CONJER_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CONJER_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${CONJER_MINGW_TRIPLET}-windres)

if(NOT CONJER_WINDOWS_PREFIX AND DEFINED ENV{CONJER_WINDOWS_PREFIX})
    set(CONJER_WINDOWS_PREFIX "$ENV{CONJER_WINDOWS_PREFIX}")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CONJER_WINDOWS_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${CONJER_MINGW_TRIPLET} ${CONJER_WINDOWS_PREFIX})
set(CMAKE_PREFIX_PATH ${CONJER_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the cross-built libraries' .pc files only.
if(CONJER_WINDOWS_PREFIX)
    set(ENV{PKG_CONFIG_LIBDIR} "${CONJER_WINDOWS_PREFIX}/lib/pkgconfig")
    set(ENV{PKG_CONFIG_PATH} "")
    set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
endif()

# The programs run under Wine on the build machine when there is one: tests, test discovery.
find_program(CONJER_WINE NAMES wine wine64)
if(CONJER_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CONJER_WINE})
endif()
