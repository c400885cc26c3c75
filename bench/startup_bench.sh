#!/usr/bin/env bash
# Start-up time of lorvane and quarvel against a bare Qt Widgets window: from
# exec to the first MapNotify of a top-level window, each program run
# $LVX_STARTUP_RUNS times (5) on a private Xvfb display. Prints the medians
# and the ratios; a timing never fails the run. A bare window that shows one
# line of text, when built, is measured too and the programs' ratios to it are
# printed on lines of their own: any window with text loads the font
# database, which the bare window never does.
#
# Then the way in, as a user clicks it: the front window's arrow, as soon as
# the window maps, then the entry of the window that follows (the what's-new
# window's arrow, the contents' first page), as soon as that one maps; two
# arrows in one place are clicked a few pixels apart, as two clicks on one
# spot make a double click. Printed per program: exec to the main window's
# map ("main window"), the second click to that map ("click to main"), both
# also against the bare window with one line of text. Last, how long a click on the front window
# waits while the other windows are built: the front window's arrow is
# clicked at moments from its map on ($LVX_STARTUP_CLICK_DELAYS, ms), and the
# time from the click to the next window's map is taken at each; the longest
# median is the longest wait, beside the wait of a click on the program at
# rest (the click's own way through the window system and the window shown).
# Usage: bench/startup_bench.sh [build-dir]   (default build/release)
set -uo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/release}"
runs="${LVX_STARTUP_RUNS:-5}"
read -r -a click_delays <<<"${LVX_STARTUP_CLICK_DELAYS:-0 10 20 30 40 60 80 100 150 200}"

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

scratch="$(mktemp -d)"
xvfb_pid=""
xev_pid=""
stamp_pid=""
cleanup() {
    [[ -n "$stamp_pid" ]] && kill "$stamp_pid" 2>/dev/null
    [[ -n "$xev_pid" ]] && kill "$xev_pid" 2>/dev/null
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$scratch"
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
# root window's substructure. Each line of xev is stamped (microseconds) as it
# comes, by a reader of its own, so the stamps hold while this script is busy
# clicking.
mkfifo "$scratch/xev"
stdbuf -oL xev -display "$display" -root -event substructure >"$scratch/xev" 2>/dev/null &
xev_pid=$!
coproc XEV {
    while IFS= read -r line; do
        printf '%s %s\n' "${EPOCHREALTIME/./}" "$line"
    done <"$scratch/xev"
}
stamp_pid=$XEV_PID
sleep 0.2

export DISPLAY="$display" QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
home="$(mktemp -d)"

now() { echo "${EPOCHREALTIME/./}"; }

drain() {
    local line
    while read -r -t 0.05 line <&"${XEV[0]}"; do :; done
}

# The next top-level window mapped: sets mapped_at (its stamp) and
# mapped_window; false when none came in 10 s.
next_map() {
    local line stamp rest deadline=$((SECONDS + 10))
    while ((SECONDS < deadline)); do
        read -r -t 1 stamp rest <&"${XEV[0]}" || continue
        # xev writes a map as two lines; the second names the window.
        if [[ "$rest" == event*window*"override NO"* ]]; then
            mapped_at=$stamp
            mapped_window=${rest#*window }
            mapped_window=${mapped_window%%,*}
            return 0
        fi
    done
    return 1
}

# Milliseconds from exec to the first map, or empty when none came in 10 s.
measure() {
    local program="$1" start pid
    drain
    start=$(now)
    HOME="$home" "$program" >/dev/null 2>&1 &
    pid=$!
    if next_map; then
        echo $(((mapped_at - start) / 1000))
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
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

# ratio <name> <milliseconds> <yardstick> <words after "x">
ratio() {
    local base="${medians[$3]:-}"
    if [[ -n "$base" && "$base" -gt 0 && -n "$2" ]]; then
        awk -v n="$1" -v p="$2" -v b="$base" -v w="$4" \
            'BEGIN {printf "startup %-10s %.2fx %s\n", n, p / b, w}'
    fi
}
# ratios <yardstick> <words after "x">: each program against one yardstick.
ratios() {
    local name
    for name in lorvane quarvel; do
        ratio "$name" "${medians[$name]:-}" "$1" "$2"
    done
}
ratios bare "the bare window (goal 1.30x)"
ratios bare_label "the bare window with one line of text"

# Where each program is clicked on its way in: the front window's arrow, then
# the next window's entry, in pixels of those windows.
declare -A way_in=(
    [lorvane]="501 429 513 441"
    [quarvel]="506 434 112 224"
)

# click <window> <x> <y>: a left click there; sets clicked_at to the moment
# just before it is sent, so a wait counts the click's way to the window too.
click() {
    xdotool mousemove --window "$1" "$2" "$3"
    clicked_at=$(now)
    xdotool mousedown 1 mouseup 1
}

# walk <program> <delay ms>: the way in, the front window clicked delay ms
# after it maps. Prints "<front wait> <click to main> <main window>" in ms,
# or nothing when a window did not come.
walk() {
    local name="$1" delay="$2" start pid front_click front_wait main_at fx fy nx ny
    read -r fx fy nx ny <<<"${way_in[$name]}"
    drain
    start=$(now)
    HOME="$home" "${programs[$name]}" >/dev/null 2>&1 &
    pid=$!
    if next_map; then
        ((delay > 0)) && sleep "$(awk -v d="$delay" 'BEGIN {print d / 1000}')"
        click "$mapped_window" "$fx" "$fy"
        front_click=$clicked_at
        if next_map; then
            front_wait=$(((mapped_at - front_click) / 1000))
            click "$mapped_window" "$nx" "$ny"
            if next_map; then
                main_at=$mapped_at
                echo "$front_wait $(((main_at - clicked_at) / 1000)) $(((main_at - start) / 1000))"
            fi
        fi
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

if ! command -v xdotool >/dev/null; then
    echo "startup bench: xdotool missing, the way in skipped"
    exit 0
fi
for name in lorvane quarvel; do
    to_main=()
    usable=()
    for _ in $(seq "$runs"); do
        read -r _ c u <<<"$(walk "$name" 0)"
        [[ -n "${u:-}" ]] && to_main+=("$c") && usable+=("$u")
    done
    medians[${name}_main]="$(median "${usable[@]}")"
    medians[${name}_click]="$(median "${to_main[@]}")"
    printf 'way in  %-10s main window %4s ms  (runs: %s)\n' "$name" \
        "${medians[${name}_main]:-?}" "${usable[*]}"
    printf 'way in  %-10s click to main %4s ms  (runs: %s)\n' "$name" \
        "${medians[${name}_click]:-?}" "${to_main[*]}"
    ratio "$name" "${medians[${name}_main]}" bare_label \
        "the bare window with one line of text: exec to the main window (goal 1.50x)"
    ratio "$name" "${medians[${name}_click]}" bare_label \
        "the bare window with one line of text: the click that opens the main window to its map"

    longest=0
    longest_at=0
    waits=()
    for delay in "${click_delays[@]}"; do
        times=()
        for _ in $(seq "$runs"); do
            read -r w _ <<<"$(walk "$name" "$delay")"
            [[ -n "${w:-}" ]] && times+=("$w")
        done
        m="$(median "${times[@]}")"
        waits+=("$delay:${m:-?}")
        if [[ -n "$m" ]] && ((m > longest)); then
            longest=$m
            longest_at=$delay
        fi
    done
    times=()
    for _ in $(seq "$runs"); do
        read -r w _ <<<"$(walk "$name" 1500)"
        [[ -n "${w:-}" ]] && times+=("$w")
    done
    printf 'way in  %-10s front click waits at most %s ms (at %s ms; goal 50), at rest %s ms  (ms after the map:median wait %s)\n' \
        "$name" "$longest" "$longest_at" "$(median "${times[@]}")" "${waits[*]}"
done
exit 0
