#!/usr/bin/env bash
# Installs with apt-get the Debian 12 packages the build needs, only those
# missing, and generates the German locale that the tests of numbers under a
# comma-decimal locale run in, only when it is missing.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  clang libclang-rt-dev llvm   # the checked build: sanitizer runtimes, symbolizer
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation
  fonts-urw-base35 fonts-dejavu-core   # the serif and the wide face the printed drawings are also tested in
  poppler-utils
  qt6-svg-dev
  locales
  valgrind                     # the start-up benchmark counts instructions with callgrind
  xvfb xauth                   # an X display for the benchmarks where no desktop runs (xvfb-run)
  openbox                      # the window manager the window place tests run under (on Xvfb)
  libx11-dev libxcb1-dev       # ... which read the window's frame from the X server
)

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  if grep -q '^# *de_DE\.UTF-8 UTF-8' /etc/locale.gen; then
    "${sudo_cmd[@]}" sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  elif ! grep -q '^de_DE\.UTF-8 UTF-8' /etc/locale.gen; then
    echo 'de_DE.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  fi
  "${sudo_cmd[@]}" locale-gen
fi
