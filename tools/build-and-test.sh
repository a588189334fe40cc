#!/usr/bin/env bash
# Builds everything and runs every test twice: built with g++ (build/), then
# built with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/), where a memory error, a leak or undefined behaviour fails
# the test that caused it. --plain or --sanitized runs only one of the two.
# JOBS sets how many compilers and tests run at once (every core by default).
# The checked build draws fewer random rudders (ZODOZE_RANDOM_RUDDERS): it
# looks for memory errors, which a few dozen rudders reach as well as the
# plain build's 150, at three times the cost each.
set -euo pipefail
cd "$(dirname "$0")/.."
export JOBS=${JOBS:-$(nproc)}

build_and_test() {
  local option=$1 folder=$2
  if [ -n "$option" ]; then tools/build.sh "$option"; else tools/build.sh; fi
  (cd "$folder" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$JOBS" --timeout 600)
}

sanitized() {
  ZODOZE_RANDOM_RUDDERS=${ZODOZE_RANDOM_RUDDERS:-40} build_and_test --sanitized build-asan
}

case "${1:-}" in
  "") build_and_test "" build; sanitized ;;
  --plain) build_and_test "" build ;;
  --sanitized) sanitized ;;
  *) echo "usage: $0 [--plain | --sanitized]" >&2; exit 2 ;;
esac
