#!/usr/bin/env bash
# Configures and builds one flavour of the project, each in a folder of its
# own and always with the options it needs, whatever configured that folder
# before.
# Usage: scripts/build.sh [release|asan|engine|app] [extra cmake args...]
#   release  optimised, with every test and benchmark     -> build/release
#   asan     AddressSanitizer and UndefinedBehaviorSanitizer, with the tests
#                                                          -> build/asan
#   engine   the engine and its tests alone, without Qt    -> build/engine
#   app      the two programs only, no tests (scripts/start.sh)  -> build/app
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
flavour="${1:-release}"
shift || true

case "$flavour" in
release)
    args=(-DCMAKE_BUILD_TYPE=Release -DLVX_SANITIZE=OFF -DLVX_BUILD_GUI=ON -DLVX_BUILD_TESTS=ON
        -DLVX_BUILD_BENCH=ON -DLVX_BUILD_TOOLS=ON)
    ;;
asan)
    # Light optimisation and line tables only: the sanitizers' reports keep
    # their file and line, and the build takes half the time of -O2 -g.
    args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
        -DLVX_SANITIZE=ON -DLVX_BUILD_GUI=ON -DLVX_BUILD_TESTS=ON -DLVX_BUILD_BENCH=OFF
        -DLVX_BUILD_TOOLS=ON)
    ;;
engine)
    # The generators' checks run once, in the release build.
    args=(-DCMAKE_BUILD_TYPE=Release -DLVX_SANITIZE=OFF -DLVX_BUILD_GUI=OFF -DLVX_BUILD_TESTS=ON
        -DLVX_BUILD_BENCH=OFF -DLVX_BUILD_TOOLS=OFF)
    ;;
app)
    args=(-DCMAKE_BUILD_TYPE=Release -DLVX_SANITIZE=OFF -DLVX_BUILD_GUI=ON -DLVX_BUILD_TESTS=OFF
        -DLVX_BUILD_BENCH=OFF -DLVX_BUILD_TOOLS=ON)
    ;;
*)
    echo "unknown flavour: $flavour (release, asan, engine or app)" >&2
    exit 2
    ;;
esac
if [[ "${CI:-}" == "true" ]]; then
    args+=(-DLVX_WERROR=ON)
fi

cmake -S "$root" -B "$root/build/$flavour" -G Ninja "${args[@]}" "$@" >/dev/null
cmake --build "$root/build/$flavour"
