#!/usr/bin/env bash
# Installs what is missing, checks every C++ file against .clang-format, builds, and
# runs every test: the core under AddressSanitizer + UndefinedBehaviorSanitizer, the
# threaded link tests under ThreadSanitizer, the fuzz targets for a short while, the
# whole suite, and last the Debian package: built, installed, run as a normal user and
# purged again. The threaded UI tests run under ThreadSanitizer too, in a build of the
# Qt layer that holds only them.
# Exits non-zero on the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

stage() { printf '\n=== %s ===\n' "$*"; }

stage "format"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

stage "includes: none runs back up the folder order (README.md)"
scripts/check-includes.py

stage "sanitizers: address + undefined (core)"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANTOR_CORE_ONLY=ON \
      -DVANTOR_SANITIZE=address,undefined >/dev/null
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan -L core --output-on-failure -j"$jobs"

stage "sanitizers: thread (threaded link tests)"
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANTOR_CORE_ONLY=ON \
      -DVANTOR_SANITIZE=thread >/dev/null
cmake --build build-tsan -j"$jobs"
ctest --test-dir build-tsan -L threaded --output-on-failure --no-tests=ignore

stage "sanitizers: thread (threaded UI tests)"
cmake -S . -B build-tsan-ui -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANTOR_SANITIZE=thread >/dev/null
# The build draws the pictures on Qt's thread pool, under the same suppressions as the tests.
TSAN_OPTIONS="suppressions=$PWD/tests/ui/tsan.supp" \
    cmake --build build-tsan-ui -j"$jobs" --target vantor_threaded_ui_tests
ctest --test-dir build-tsan-ui -L '^ui$' -L '^threaded$' --output-on-failure --no-tests=error -j"$jobs"

stage "fuzz targets"
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOR_CORE_ONLY=ON \
      -DVANTOR_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$jobs"
ctest --test-dir build-fuzz -L fuzz --output-on-failure --no-tests=ignore

stage "full build and tests"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

stage "Debian package: build, lintian, install, run as a normal user, purge"
scripts/check-package.sh build
