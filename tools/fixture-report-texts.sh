#!/usr/bin/env bash
# Prints the data and result reports of every fixture project of tests/data
# (every item, every section) into the folder given, as PDF files and as
# their text as pdftotext lays it out: <fixture>-data.pdf/.txt and
# <fixture>-result.pdf/.txt. The texts are those the test ReportGoldenTest
# compares with the reviewed ones in app/reports/tests/golden/; without a
# folder, the reviewed texts are rewritten (review every changed line).
set -euo pipefail
if [ $# -gt 1 ]; then
  echo "usage: $0 [folder]" >&2
  exit 2
fi
cd "$(dirname "$0")/.."
build=${BUILD:-build}
cmake --build "$build" --parallel "${JOBS:-$(nproc)}" --target fixture_reports >/dev/null
QT_QPA_PLATFORM=offscreen "$build/bin/fixture_reports" "$@"
