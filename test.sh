#!/usr/bin/env bash
# Set up, build everything and run every test: ./test.sh
# ./test.sh --sanitize does the same in build-sanitize/ with AddressSanitizer and
# UndefinedBehaviorSanitizer on every library, the program and every test; a finding
# fails its test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$here/build-tests"
export TSL_SANITIZE=OFF
if [ "${1:-}" = "--sanitize" ]; then
  build="$here/build-sanitize"
  export TSL_SANITIZE=ON
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
fi
"$here/setup.sh" "$build" RelWithDebInfo
cmake --build "$build" -j"$(nproc)"
cd "$build"
ctest --output-on-failure -j"$(nproc)"
