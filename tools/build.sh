#!/usr/bin/env bash
# Configures and builds with g++ into build/; with --sanitized, with clang
# under AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/
# instead. Targets named after the option are built alone (tools/build-and-run.sh
# names the program), else everything is. JOBS sets how many compilers run at
# once (every core by default).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
sanitized=false
if [ "${1:-}" = --sanitized ]; then
  sanitized=true
  shift
fi
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
tools/install-deps.sh
# A compiler cache, where one is installed, spares rebuilding what another
# checkout of the project already compiled.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
if $sanitized; then
  CC=clang CXX=clang++ cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZODOZE_SANITIZE=ON "${launcher[@]}"
  cmake --build build-asan --parallel "$jobs" "${targets[@]}"
else
  CC=gcc CXX=g++ cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
  cmake --build build --parallel "$jobs" "${targets[@]}"
fi
