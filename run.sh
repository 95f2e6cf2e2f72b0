#!/usr/bin/env bash
# Set up, build a release build and run the program: ./run.sh <pellix.bin> [options]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/setup.sh" "$here/build" Release
cmake --build "$here/build" --target tessaline -j"$(nproc)"
exec "$here/build/frontend/tessaline" "$@"
