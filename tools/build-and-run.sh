#!/usr/bin/env bash
# Builds the program and the libraries it loads, without the tests and the
# benchmarks, and starts it; arguments go to the program. JOBS sets how many
# compilers run at once (every core by default).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh zodoze
exec build/bin/zodoze "$@"
