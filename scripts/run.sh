#!/usr/bin/env bash
# Installs what is missing, builds, and runs the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build=$("$root/scripts/configure.sh")
cmake --build "$build" --target OrvantaT22025
exec "$build/app/OrvantaT22025" "$@"
