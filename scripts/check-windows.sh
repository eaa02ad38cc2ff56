#!/usr/bin/env bash
# The core, the simulated hub and vantorctl built for Windows (mingw-w64) and tested under
# Wine: every test program once, then the zip's vantorctl.exe against the simulated hub,
# whose output must be the Linux build's byte for byte.
#   scripts/check-windows.sh <Windows build folder> <Linux build folder with bin/vantorctl>
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p "$1"
build=$(cd "$1" && pwd)
linux_vantorctl=$(cd "$2" && pwd)/bin/vantorctl

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOR_CORE_ONLY=ON \
      -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
# As many jobs as Ninja picks, or CMAKE_BUILD_PARALLEL_LEVEL.
cmake --build "$build"

# Headless, in a prefix of its own that the build folder holds.
export WINEPREFIX=$build/wine-prefix WINEDEBUG=-all
unset DISPLAY WAYLAND_DISPLAY
wine=/usr/lib/wine/wine64
"$wine" wineboot --init >/dev/null 2>&1

# One Wine start per test program, not per case.
mapfile -t programs < <(find "$build/tests" -name '*.exe' | sort)
failed=0
for program in "${programs[@]}"; do
    if ! "$wine" "$program" --gtest_brief=1 </dev/null >"$program.log" 2>&1; then
        cat "$program.log"
        echo "FAILED under Wine: $program"
        failed=1
    fi
done
[ "$failed" -eq 0 ]

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The zip's vantorctl.exe, from a folder with nothing else beside it.
(cd "$work" && cmake -E tar xf "$build/vantorctl-"*"-windows.zip")
same() {  # same <what> <Windows output> <Linux output>
    cmp -s "$2" "$3" || { echo "vantorctl.exe $1 differs from the Linux build:"; diff "$2" "$3"; exit 1; }
}
windows() { "$wine" "$work/vantorctl/vantorctl.exe" --simulated "$@" </dev/null; }
linux() { "$linux_vantorctl" --simulated "$@"; }
windows info >"$work/info.windows"
linux info >"$work/info.linux"
same info "$work/info.windows" "$work/info.linux"
windows export - >"$work/setup.windows"
linux export - >"$work/setup.linux"
same export "$work/setup.windows" "$work/setup.linux"
windows import "$work/setup.linux" >"$work/import.windows" 2>&1
linux import "$work/setup.linux" >"$work/import.linux" 2>&1
same import "$work/import.windows" "$work/import.linux"
# A file name outside every Western code page goes out and comes back as it was typed.
name="$work/设置 一.json"
windows export "$name" >"$work/export-named.windows" 2>&1
[ -s "$name" ] || { echo "vantorctl.exe export to $name wrote no such file"; exit 1; }
windows import "$name" >"$work/import-named.windows" 2>&1
linux export "$name" >"$work/export-named.linux" 2>&1
linux import "$name" >"$work/import-named.linux" 2>&1
same "export to a Chinese file name" "$work/export-named.windows" "$work/export-named.linux"
same "import of a Chinese file name" "$work/import-named.windows" "$work/import-named.linux"
# The monitor runs until stopped, its engine speed on the clock: its first change is the
# same everywhere.
{ timeout 5 "$wine" "$work/vantorctl/vantorctl.exe" --simulated monitor --json || true; } | head -n 1 >"$work/monitor.windows"
{ timeout 5 "$linux_vantorctl" --simulated monitor --json || true; } | head -n 1 >"$work/monitor.linux"
same "monitor --json" "$work/monitor.windows" "$work/monitor.linux"
echo "Windows build: every test and vantorctl.exe passed under Wine"
