# shellcheck shell=bash
# Shared by the window measurements: finds the app and runs a private virtual display whose server can be
# measured too.

mg_bench_setup() {
    build="$(readlink -f "${1:-build}")"
    app="$build/mathgames"
    if [[ ! -x "$app" ]]; then
        echo "$app is missing; build first (cmake -S . -B build && cmake --build build)" >&2
        exit 1
    fi
    export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
    work="$(mktemp -d)"
    prefs="$work/prefs"
    local n
    for n in $(seq 90 140); do
        [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
        # -noreset: like a desktop, the server stays as it is between programs (by default it resets when
        # its last client leaves, and the next one to connect waits ~25 ms for its keyboard map).
        Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
        xvfb_pid=$!
        export DISPLAY=":$n"
        break
    done
    if [[ -z "${xvfb_pid:-}" ]]; then
        echo "no free display number for Xvfb" >&2
        exit 1
    fi
    trap mg_bench_cleanup EXIT
    # Wait until the server answers.
    local i
    for i in $(seq 50); do
        [[ -e "/tmp/.X11-unix/X${DISPLAY#:}" ]] && break
        sleep 0.1
    done
}

mg_bench_cleanup() {
    [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}

# CPU ticks (user + system) used so far by a process.
mg_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0; }

# The shares of one core, in per cent, that process PID and the display server took over SECONDS, measured
# after SETTLE seconds: "APP X".
mg_cpu_shares() {
    local pid="$1" settle="$2" seconds="$3" hz a0 x0 a1 x1
    hz="$(getconf CLK_TCK)"
    sleep "$settle"
    a0="$(mg_ticks "$pid")" x0="$(mg_ticks "$xvfb_pid")"
    sleep "$seconds"
    a1="$(mg_ticks "$pid")" x1="$(mg_ticks "$xvfb_pid")"
    awk -v a=$((a1 - a0)) -v x=$((x1 - x0)) -v t="$seconds" -v hz="$hz" \
        'BEGIN { printf "%.1f %.1f\n", 100 * a / (t * hz), 100 * x / (t * hz) }'
}

# The build list, one scene a line.
mg_scenes() { "$app" --list-scenes; }
