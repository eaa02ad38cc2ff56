#!/usr/bin/env bash
# Installs what is missing, builds, and starts the studio.
# "scripts/studio.sh demo" starts it against the simulated hub instead of a real one;
# "scripts/studio.sh demo --old-firmware" starts that hub with an old firmware release,
# so the whole firmware update can be watched. Options after either (such as
# --language zh) go to the studio.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# The test command builds the same folder with warnings as errors; a build to start the
# studio must not fail on a warning a newer compiler adds.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=OFF >/dev/null
cmake --build build -j"$(nproc)"
if [ "${1:-}" = demo ]; then
  exec build/bin/demo/vantor_studio_demo "${@:2}"
fi
exec build/bin/vantor_studio "$@"
