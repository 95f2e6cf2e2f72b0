#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: install the Debian packages that are
# missing, then configure a build folder. Usage: setup.sh BUILD_DIR BUILD_TYPE
# A new build folder uses Ninja when it is installed; a folder configured before keeps
# the generator it was made with. TSL_WERROR=ON in the environment turns warnings into
# errors (CI); otherwise they stay warnings. TSL_SANITIZE=ON builds everything with the
# address and undefined-behaviour sanitizers (test.sh --sanitize).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build_dir="$1"
build_type="$2"

packages=(g++ cmake make ninja-build libsdl2-dev libgtest-dev libbenchmark-dev python3)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi

generator=()
if [ -f "$build_dir/CMakeCache.txt" ]; then
  cached="$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$build_dir/CMakeCache.txt")"
  [ -n "$cached" ] && generator=(-G "$cached")
elif command -v ninja >/dev/null 2>&1; then
  generator=(-G Ninja)
fi
cmake -S "$here" -B "$build_dir" "${generator[@]}" -DCMAKE_BUILD_TYPE="$build_type" \
  -DTSL_WERROR="${TSL_WERROR:-OFF}" -DTSL_SANITIZE="${TSL_SANITIZE:-OFF}" >/dev/null
