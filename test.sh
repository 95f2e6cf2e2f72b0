#!/usr/bin/env bash
# Set up, build everything and run every test: ./test.sh
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/setup.sh" "$here/build-tests" RelWithDebInfo
cmake --build "$here/build-tests" -j"$(nproc)"
cd "$here/build-tests"
ctest --output-on-failure -j"$(nproc)"
