#!/usr/bin/env bash
# Installs what is missing, checks every C++ file against .clang-format, the include order
# and the translations, builds every configuration with warnings as errors, and runs
# every test: the core under AddressSanitizer + UndefinedBehaviorSanitizer, the threaded
# link tests under ThreadSanitizer, the threaded UI tests under ThreadSanitizer in a build
# of the Qt layer that holds only them, the fuzz targets for a short while, the whole
# suite, clang-tidy, and last the Debian package: built, installed, run as a normal user
# and purged again. Exits non-zero on the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
werror=-DCMAKE_COMPILE_WARNING_AS_ERROR=ON

stage() { printf '\n=== %s ===\n' "$*"; }

stage "format"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

stage "includes: none runs back up the folder order (README.md)"
scripts/check-includes.py

stage "translations: each is what lupdate makes from the sources, every message translated"
# lupdate needs only a configured build of the Qt layer, the one the full build uses.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$werror" >/dev/null
scripts/check-translations.py build

stage "sanitizers: address + undefined (core)"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANTOR_CORE_ONLY=ON \
      -DVANTOR_SANITIZE=address,undefined "$werror" >/dev/null
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan -L core --output-on-failure -j"$jobs"

stage "sanitizers: thread (threaded link tests)"
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANTOR_CORE_ONLY=ON \
      -DVANTOR_SANITIZE=thread "$werror" >/dev/null
cmake --build build-tsan -j"$jobs"
ctest --test-dir build-tsan -L threaded --output-on-failure --no-tests=ignore

stage "sanitizers: thread (threaded UI tests)"
cmake -S . -B build-tsan-ui -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANTOR_SANITIZE=thread "$werror" >/dev/null
# The build draws the pictures on Qt's thread pool, under the same suppressions as the tests.
TSAN_OPTIONS="suppressions=$PWD/tests/ui/tsan.supp" \
    cmake --build build-tsan-ui -j"$jobs" --target vantor_threaded_ui_tests
ctest --test-dir build-tsan-ui -L '^ui$' -L '^threaded$' --output-on-failure --no-tests=error -j"$jobs"

stage "fuzz targets"
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOR_CORE_ONLY=ON \
      -DVANTOR_FUZZ=ON "$werror" >/dev/null
cmake --build build-fuzz -j"$jobs"
ctest --test-dir build-fuzz -L fuzz --output-on-failure --no-tests=ignore

stage "full build and tests"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$werror" >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

stage "Windows: core, vantorctl and their tests built with mingw-w64, run under Wine"
scripts/check-windows.sh build-windows build

stage "clang-tidy: core, sim, cli and the files the last commit and the working tree change"
# Over the full build's compile database, so each file is read with the flags it builds
# with; a changed header is checked in the files here that include it.
# run-clang-tidy takes regular expressions of the paths it reads.
quoted() { printf '%s' "$1" | sed 's/[][\\.^$*+?(){}|]/\\&/g'; }
tidy_files=("^$(quoted "$PWD")/(core|sim|cli)/")
while IFS= read -r file; do
    tidy_files+=("^$(quoted "$PWD/$file")\$")
done < <({
    if git rev-parse -q --verify HEAD~1 >/dev/null; then git diff --name-only HEAD~1; fi
    git diff --name-only HEAD
    git ls-files --others --exclude-standard
} | sort -u)
# A header's finding repeats for every file that includes it: each is printed once.
run-clang-tidy-14 -p build -quiet -j"$jobs" "${tidy_files[@]}" >build/clang-tidy.log 2>&1 || {
    grep -E '(warning|error):' build/clang-tidy.log | sort -u
    echo "clang-tidy found the above; its whole output is in build/clang-tidy.log"
    exit 1
}

stage "Debian package: build, lintian, install, run as a normal user, purge"
scripts/check-package.sh build
