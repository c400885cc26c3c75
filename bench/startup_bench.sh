#!/usr/bin/env bash
# Start-up time of lorvane and quarvel against bare Qt Widgets programs, on a
# private Xvfb display. Every figure is taken in $LVX_STARTUP_RUNS rounds (5);
# each round runs every program once, reference and programs alternating, so
# that a change in the machine's load falls on all of them alike. Printed:
# min, median and max in ms, and each program's ratio to its reference as the
# median of the rounds' ratios (with their min and max). A timing never fails
# the run.
#
# bench/startup_driver (built beside this with libxtst-dev) starts a program,
# stamps each top-level window as it maps and sends the clicks itself through
# the X test extension, so a click is timed from the moment it is sent.
#
# - Start-up: exec to the first map, against a bare window and a bare window
#   with one line of text (any window with text loads the font database,
#   which the bare window never does).
# - The way in, as a user clicks it: the front window's arrow as soon as the
#   window maps, then the entry of the window that follows (the what's-new
#   window's arrow, the contents' first page) as soon as that one maps; two
#   arrows in one place are clicked a few pixels apart, as two clicks on one
#   spot make a double click. Printed: exec to the main window's map ("main
#   window") and the second click to that map ("click to main"), against
#   bench/bare_walk, a bare program of three windows opened by two clicks
#   (the floor for that walk), and against the window with one line of text.
# - How long a click on the front window waits while the other windows are
#   built: the front window is clicked at moments from its map on
#   ($LVX_STARTUP_CLICK_DELAYS, ms) and the time from the click to the next
#   window's map is taken at each; the longest median is the longest wait,
#   beside the wait of a click on the program at rest, 1.5 s after the map
#   (the click's own way through the window system and the window shown).
# Usage: bench/startup_bench.sh [build-dir]   (default build/release)
set -uo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/release}"
runs="${LVX_STARTUP_RUNS:-5}"
read -r -a click_delays <<<"${LVX_STARTUP_CLICK_DELAYS:-0 10 20 30 40 60 80 100 150 200}"
rest_delay=1500

if ! command -v Xvfb >/dev/null; then
    echo "startup bench: Xvfb missing (scripts/install-deps.sh test installs it), skipped"
    exit 0
fi
driver="$build/bench/startup_driver"
declare -A programs=(
    [bare]="$build/bench/bare_window"
    [bare_label]="$build/bench/bare_label_window"
    [bare_walk]="$build/bench/bare_walk"
    [lorvane]="$build/viewer/lorvane"
    [quarvel]="$build/tutorial/quarvel"
)
if [[ ! -x "$driver" ]]; then
    echo "startup bench: $driver not built (it needs libxtst-dev), skipped"
    exit 0
fi
for exe in "${programs[@]}"; do
    if [[ ! -x "$exe" ]]; then
        echo "startup bench: $exe not built, skipped"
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

# Everything the programs write (their home, their runtime folder) is in here,
# and goes with it.
scratch="$(mktemp -d)"
xvfb_pid=""
cleanup() {
    if [[ -n "$xvfb_pid" ]]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
mkdir -p "$scratch/home"
mkdir -m 700 "$scratch/runtime"

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -e "/tmp/.X11-unix/X${display#:}" ]] && break
    sleep 0.05
done
sleep 0.1
export DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$scratch/runtime"

# drive <program> [<x> <y> <delay ms>]...: one run with those clicks; prints
# the driver's figures (exec to the first map, then per click the click to
# the next map and exec to that map), nothing when a window did not come.
drive() {
    local name="$1" args=()
    shift
    while (($# >= 3)); do
        args+=(--click "$1" "$2" "$3")
        shift 3
    done
    HOME="$scratch/home" "$driver" "${args[@]}" -- "${programs[$name]}" </dev/null 2>/dev/null
}

# spread <unit> <values...>: "min M  median M  max M", or "?" with no values.
spread() {
    local unit="$1"
    shift
    if (($# == 0)); then
        echo "?"
        return
    fi
    printf '%s\n' "$@" | sort -g | awk -v unit="$unit" '
        {v[NR] = $1}
        END {
            m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            f = unit == "x" ? "%5.2fx" : "%6.1f ms"
            printf "min " f "  median " f "  max " f, v[1], m, v[NR]
        }'
}

# median <values...>: the median alone, empty with no values.
median() {
    (($#)) || return 0
    printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1}
        END {printf "%.1f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

# Samples, one list per figure, filled round by round.
declare -A samples
# add <figure> <value>: one sample, when the run gave one.
add() {
    [[ -n "$2" ]] && samples[$1]+=" $2"
}
# pair <ratio figure> <value> <reference value>: the round's ratio, when both came.
pair() {
    if [[ -n "$2" && -n "$3" ]]; then
        samples[$1]+=" $(awk -v p="$2" -v b="$3" 'BEGIN {if (b > 0) printf "%.3f", p / b}')"
    fi
}
# show <label> <figure>: the figure's spread in ms.
show() {
    # shellcheck disable=SC2086 # the samples are a list of numbers
    printf '%-32s %s  (%d runs)\n' "$1" "$(spread ms ${samples[$2]:-})" \
        "$(wc -w <<<"${samples[$2]:-}")"
}
# show_ratio <label> <figure> <words>: the rounds' ratios.
show_ratio() {
    # shellcheck disable=SC2086 # the samples are a list of numbers
    printf '%-32s %s  %s\n' "$1" "$(spread x ${samples[$2]:-})" "$3"
}

# rotate <round> <names...>: the names, starting at a different one each
# round, so that none is always the first after another.
rotate() {
    local round="$1"
    shift
    local names=("$@") k
    for ((k = 0; k < ${#names[@]}; k++)); do
        printf '%s\n' "${names[(k + round) % ${#names[@]}]}"
    done
}

# Start-up: exec to the first map.
for ((round = 0; round < runs; round++)); do
    declare -A first=()
    while read -r name; do
        read -r "first[$name]" _ <<<"$(drive "$name")"
    done < <(rotate "$round" bare bare_label lorvane quarvel)
    for name in bare bare_label lorvane quarvel; do
        add "start $name" "${first[$name]:-}"
    done
    for name in lorvane quarvel; do
        pair "start $name/bare" "${first[$name]:-}" "${first[bare]:-}"
        pair "start $name/bare_label" "${first[$name]:-}" "${first[bare_label]:-}"
    done
done
for name in bare bare_label lorvane quarvel; do
    show "startup $name" "start $name"
done
for name in lorvane quarvel; do
    show_ratio "startup $name" "start $name/bare" "the bare window (goal 1.30x)"
    show_ratio "startup $name" "start $name/bare_label" "the bare window with one line of text"
done

# Where each program is clicked on its way in: the front window's arrow, then
# the next window's entry, in pixels of those windows.
declare -A way_in=(
    [bare_walk]="200 150 212 162"
    [lorvane]="501 429 513 441"
    [quarvel]="506 434 112 224"
)
walkers=(bare_walk lorvane quarvel)

# The way in, both clicks as soon as their windows map.
for ((round = 0; round < runs; round++)); do
    declare -A main=() to_main=()
    read -r label _ <<<"$(drive bare_label)"
    while read -r name; do
        read -r fx fy nx ny <<<"${way_in[$name]}"
        read -r _ _ _ "to_main[$name]" "main[$name]" \
            <<<"$(drive "$name" "$fx" "$fy" 0 "$nx" "$ny" 0)"
    done < <(rotate "$round" "${walkers[@]}")
    for name in "${walkers[@]}"; do
        add "main $name" "${main[$name]:-}"
        add "to_main $name" "${to_main[$name]:-}"
    done
    for name in lorvane quarvel; do
        pair "main $name/bare_walk" "${main[$name]:-}" "${main[bare_walk]:-}"
        pair "to_main $name/bare_walk" "${to_main[$name]:-}" "${to_main[bare_walk]:-}"
        pair "main $name/bare_label" "${main[$name]:-}" "${label:-}"
    done
done
for name in "${walkers[@]}"; do
    show "way in  $name main window" "main $name"
    show "way in  $name click to main" "to_main $name"
done
for name in lorvane quarvel; do
    show_ratio "way in  $name main window" "main $name/bare_walk" \
        "the bare walk of three windows and two clicks"
    show_ratio "way in  $name click to main" "to_main $name/bare_walk" \
        "the bare walk: the click that opens the main window to its map"
    show_ratio "way in  $name main window" "main $name/bare_label" \
        "the bare window with one line of text (goal 1.50x)"
done

# The front window clicked at moments from its map on, and at rest.
for delay in "${click_delays[@]}" "$rest_delay"; do
    for ((round = 0; round < runs; round++)); do
        while read -r name; do
            read -r fx fy _ <<<"${way_in[$name]}"
            read -r _ waited _ <<<"$(drive "$name" "$fx" "$fy" "$delay")"
            add "wait $name $delay" "${waited:-}"
        done < <(rotate "$round" "${walkers[@]}")
    done
done
for name in "${walkers[@]}"; do
    longest=0
    longest_at=0
    waits=()
    for delay in "${click_delays[@]}"; do
        # shellcheck disable=SC2086 # the samples are a list of numbers
        m="$(median ${samples[wait $name $delay]:-})"
        waits+=("$delay:${m:-?}")
        if [[ -n "$m" ]] && awk -v m="$m" -v l="$longest" 'BEGIN {exit !(m > l)}'; then
            longest=$m
            longest_at=$delay
        fi
    done
    printf 'way in  %-10s front click waits at most %s ms' "$name" "$longest"
    printf ' (median, at %s ms after the map; goal 50)\n' "$longest_at"
    printf 'way in  %-10s   median waits (ms after the map:ms) %s\n' "$name" "${waits[*]}"
    show "way in  $name at rest" "wait $name $rest_delay"
done
exit 0
