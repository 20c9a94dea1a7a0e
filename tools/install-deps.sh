#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and running quillora need.
# Safe to run again: only missing packages are installed.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config python3
    qtbase5-dev qtbase5-dev-tools libqt5sql5-sqlite libqt5svg5-dev
    libtinyxml-dev libssl-dev openssl
    libgtest-dev libgmock-dev libbenchmark-dev
    openjdk-17-jdk-headless libitext5-java
    poppler-utils clang clang-format
    # The sanitizer and fuzzer run-time libraries, which clang only recommends.
    libclang-rt-14-dev
    # llvm-symbolizer, which names the functions and lines of a sanitizer or fuzzer report.
    llvm-14
    xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi

export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
