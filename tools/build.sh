#!/usr/bin/env bash
# Configures and builds everything with g++ into build/; with --sanitized,
# with clang under AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ instead.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
if [ "${1:-}" = --sanitized ]; then
  CC=clang CXX=clang++ cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZODOZE_SANITIZE=ON
  cmake --build build-asan --parallel "$(nproc)"
else
  CC=gcc CXX=g++ cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build --parallel "$(nproc)"
fi
