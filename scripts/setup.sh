#!/usr/bin/env bash
# Installs every Debian package that building, running and testing hemline needs.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config git clang libclang-rt-14-dev libfuzzer-14-dev
  clang-format clang-tidy
  # engine layer
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libharfbuzz-dev libunibreak-dev fonts-nanum
  # data, network, archives
  nlohmann-json3-dev libsimdjson-dev libcurl4-openssl-dev libzip-dev libssl-dev
  # server
  librestinio-dev libasio-dev libfmt-dev libhttp-parser-dev
  libsqlite3-dev sqlite3 libpq-dev postgresql postgresql-contrib
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev libmcrypt-dev wrk xvfb xauth
  # the console's browser tests: headless chromium over its DevTools protocol
  chromium python3-websocket
  # content generation (pictures, music, voices) and author tools
  sox libsox-fmt-all espeak-ng imagemagick graphviz python3
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

export DEBIAN_FRONTEND=noninteractive
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
echo "setup: all packages present"
