#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing
# (through sudo for a user who is not root: that user needs sudo rights).
# Usage: scripts/install-deps.sh [build|test|printer]
# "printer" adds a print server with a PDF queue driver for the optional real
# print test (start cupsd and add a cups-pdf queue yourself; the test skips
# when there is none).
set -euo pipefail

mode="${1:-build}"

build_pkgs=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-multimedia-dev libqt6multimedia6
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    fonts-liberation2 fonts-urw-base35 libgif-dev
)
# libxtst-dev: the start-up benchmark's driver (bench/startup_driver.cpp)
# sends its clicks through the X test extension from inside its own process
# and times each from the moment it is sent; a click by a tool started for it
# would count that tool's own start.
test_pkgs=(
    libgtest-dev libgmock-dev googletest libbenchmark-dev clang-format
    xvfb xauth xdotool x11-utils imagemagick poppler-utils sox locales-all desktop-file-utils
    libxtst-dev
)

printer_pkgs=(cups printer-driver-cups-pdf)

pkgs=("${build_pkgs[@]}")
if [[ "$mode" == "test" || "$mode" == "printer" ]]; then
    pkgs+=("${test_pkgs[@]}")
fi
if [[ "$mode" == "printer" ]]; then
    pkgs+=("${printer_pkgs[@]}")
fi

missing=()
for p in "${pkgs[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

sudo_cmd=()
if [[ "$(id -u)" != "0" ]]; then
    sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
