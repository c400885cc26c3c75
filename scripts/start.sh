#!/usr/bin/env bash
# Installs what is missing, builds, and starts the viewer (or the tutorial).
# Usage: scripts/start.sh [lorvane|quarvel]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program="${1:-lorvane}"

"$root/scripts/install-deps.sh" build
# A build folder of its own: the tests' build (build/release) keeps its options.
"$root/scripts/build.sh" app

case "$program" in
lorvane) exe="$root/build/app/viewer/lorvane" ;;
quarvel) exe="$root/build/app/tutorial/quarvel" ;;
*)
    echo "unknown program: $program (lorvane or quarvel)" >&2
    exit 2
    ;;
esac
if [[ ! -x "$exe" ]]; then
    echo "Built; $program is not part of this version yet." >&2
    exit 0
fi
# The tutorial reads files such as its print picture from the current folder.
cd "$(dirname "$exe")"
exec "$exe"
