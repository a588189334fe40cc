#!/usr/bin/env bash
# Configures and builds everything with g++ into build/; with --sanitized,
# with clang under AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ instead. JOBS sets how many compilers run at once (every core
# by default).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
tools/install-deps.sh
# A compiler cache, where one is installed, spares rebuilding what another
# checkout of the project already compiled.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
if [ "${1:-}" = --sanitized ]; then
  CC=clang CXX=clang++ cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZODOZE_SANITIZE=ON "${launcher[@]}"
  cmake --build build-asan --parallel "$jobs"
else
  CC=gcc CXX=g++ cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
  cmake --build build --parallel "$jobs"
fi
