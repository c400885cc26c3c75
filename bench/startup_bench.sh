#!/usr/bin/env bash
# Start-up time of lorvane and quarvel against a bare Qt Widgets window: from
# exec to the first MapNotify of a top-level window, each program run
# $LVX_STARTUP_RUNS times (5) on a private Xvfb display. Prints the medians
# and the ratios; a timing never fails the run. A bare window that shows one
# line of text, when built, is measured too and the programs' ratios to it are
# printed on lines of their own: any window with text loads the font
# database, which the bare window never does.
# Usage: bench/startup_bench.sh [build-dir]   (default build/release)
set -uo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/release}"
runs="${LVX_STARTUP_RUNS:-5}"

for tool in Xvfb xev; do
    if ! command -v "$tool" >/dev/null; then
        echo "startup bench: $tool missing (scripts/install-deps.sh test installs it), skipped"
        exit 0
    fi
done
declare -A programs=(
    [bare]="$build/bench/bare_window"
    [lorvane]="$build/viewer/lorvane"
    [quarvel]="$build/tutorial/quarvel"
)
for name in "${!programs[@]}"; do
    if [[ ! -x "${programs[$name]}" ]]; then
        echo "startup bench: ${programs[$name]} not built, skipped"
        exit 0
    fi
done

# A display no other server holds.
display=""
for n in $(seq 140 199); do
    if [[ ! -e "/tmp/.X$n-lock" && ! -e "/tmp/.X11-unix/X$n" ]]; then
        display=":$n"
        break
    fi
done
if [[ -z "$display" ]]; then
    echo "startup bench: no free display, skipped"
    exit 0
fi

xvfb_pid=""
xev_pid=""
cleanup() {
    [[ -n "$xev_pid" ]] && kill "$xev_pid" 2>/dev/null
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -e "/tmp/.X11-unix/X${display#:}" ]] && break
    sleep 0.05
done
sleep 0.1

# Every top-level window mapped on the display shows as a MapNotify on the
# root window's substructure.
coproc XEV { exec stdbuf -oL xev -display "$display" -root -event substructure 2>/dev/null; }
xev_pid=$XEV_PID
sleep 0.2

export DISPLAY="$display" QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
home="$(mktemp -d)"

# Milliseconds from exec to the first map, or empty when none came in 10 s.
measure() {
    local program="$1" line start="" end="" pid
    while read -r -t 0.05 line <&"${XEV[0]}"; do :; done
    start=$EPOCHREALTIME
    HOME="$home" "$program" >/dev/null 2>&1 &
    pid=$!
    while read -r -t 10 line <&"${XEV[0]}"; do
        if [[ "$line" == MapNotify* ]]; then
            end=$EPOCHREALTIME
            break
        fi
    done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    if [[ -n "$end" ]]; then
        echo $(((${end/./} - ${start/./}) / 1000))
    fi
}

median() {
    printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {if (NR) print v[int((NR + 1) / 2)]}'
}

label="$build/bench/bare_label_window"
names=(bare lorvane quarvel)
if [[ -x "$label" ]]; then
    programs[bare_label]="$label"
    names+=(bare_label)
fi

declare -A medians
for name in "${names[@]}"; do
    times=()
    for _ in $(seq "$runs"); do
        t="$(measure "${programs[$name]}")"
        [[ -n "$t" ]] && times+=("$t")
    done
    medians[$name]="$(median "${times[@]}")"
    printf 'startup %-10s median %4s ms  (runs: %s)\n' "$name" "${medians[$name]:-?}" "${times[*]}"
done

# ratios <yardstick> <words after "x">: each program against one yardstick.
ratios() {
    local base="${medians[$1]:-}" name
    for name in lorvane quarvel; do
        if [[ -n "$base" && "$base" -gt 0 && -n "${medians[$name]}" ]]; then
            awk -v n="$name" -v p="${medians[$name]}" -v b="$base" -v w="$2" \
                'BEGIN {printf "startup %-10s %.2fx %s\n", n, p / b, w}'
        fi
    done
}
ratios bare "the bare window (goal 1.30x)"
ratios bare_label "the bare window with one line of text"
exit 0
