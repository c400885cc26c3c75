#!/usr/bin/env bash
# Configures and builds one flavour of the project.
# Usage: scripts/build.sh [release|asan|engine] [extra cmake args...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
flavour="${1:-release}"
shift || true

case "$flavour" in
release) args=(-DCMAKE_BUILD_TYPE=Release) ;;
asan) args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DLVX_SANITIZE=ON -DLVX_BUILD_BENCH=OFF) ;;
engine) args=(-DCMAKE_BUILD_TYPE=Release -DLVX_BUILD_GUI=OFF -DLVX_BUILD_BENCH=OFF) ;;
*)
    echo "unknown flavour: $flavour" >&2
    exit 2
    ;;
esac
if [[ "${CI:-}" == "true" ]]; then
    args+=(-DLVX_WERROR=ON)
fi

cmake -S "$root" -B "$root/build/$flavour" -G Ninja "${args[@]}" "$@" >/dev/null
cmake --build "$root/build/$flavour"
