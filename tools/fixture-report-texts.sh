#!/usr/bin/env bash
# Prints the data and result reports of every fixture project of tests/data
# (every item, every section) and keeps the text of each, as pdftotext lays
# it out, in the folder given: <fixture>-data.txt and <fixture>-result.txt.
# Run it before and after a change that must leave every printed page as it
# was, and compare the two folders with diff -r.
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 <folder>" >&2
  exit 2
fi
cd "$(dirname "$0")/.."
build=${BUILD:-build}
cmake --build "$build" --parallel "${JOBS:-$(nproc)}" --target fixture_reports >/dev/null
mkdir -p "$1"
QT_QPA_PLATFORM=offscreen "$build/bin/fixture_reports" "$1"
for pdf in "$1"/*.pdf; do
  pdftotext -layout "$pdf" "${pdf%.pdf}.txt"
done
