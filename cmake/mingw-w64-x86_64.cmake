# Cross build of the core, the simulated hub, vantorctl and their tests for 64-bit
# Windows with Debian's mingw-w64 (the posix thread model, which std::thread needs):
#   cmake -S . -B build-windows -G Ninja -DVANTOR_CORE_ONLY=ON \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The header-only libraries come from the build machine's packages, through folders that
# hold only their headers, so none of its C library's headers reach the compiler.
set(nlohmann_json_DIR ${CMAKE_CURRENT_LIST_DIR}/mingw-packages)
set(CLI11_DIR ${CMAKE_CURRENT_LIST_DIR}/mingw-packages)

# Every program runs from a folder with nothing beside it: no libstdc++, libgcc or
# winpthread DLL to ship.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# The tests run under Wine from the build machine.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
