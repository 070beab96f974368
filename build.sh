#!/usr/bin/env bash
# Sets up, builds and runs the project.
#   ./build.sh demo [zentrik options]   build in Release and start the demo host with the dialog open
#   ./build.sh test                     run every test with AddressSanitizer and UBSan, then in Release,
#                                       each build's offscreen tests and then its tests on an X server,
#                                       then each fuzz target over its corpus for a few seconds
#   ./build.sh xtest                    only the tests on an X server (Xvfb and openbox), with the sanitizers
#   ./build.sh lint                     clazy (level0, level1) over everything but the tests
#   ./build.sh screenshots              render the README's pictures to docs/pages
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake make g++ qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools
          qt6-l10n-tools qt6-translations-l10n libgl-dev libicu-dev fonts-dejavu-core xvfb xauth
          openbox xdotool clang libclang-rt-14-dev)

step() { printf '==> %s\n' "$*"; }

ensure_packages() {
    local missing=()
    for package in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    if [ ${#missing[@]} -eq 0 ]; then
        step "packages: all present"
    elif [ "$(id -u)" -eq 0 ]; then
        step "packages: installing ${missing[*]}"
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    else
        echo "Missing Debian packages. Install them with:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
}

build() {
    local dir=$1
    shift
    step "configure $dir"
    cmake -S . -B "$dir" "$@" >/dev/null
    step "build $dir"
    cmake --build "$dir" -j"$(nproc)" -- --no-print-directory >"$dir.log" 2>&1 || { tail -50 "$dir.log"; exit 1; }
}

# fuzz_<name> over fuzz/corpus/<name>/ for a few seconds. What it finds new goes to a
# scratch folder, never into the repository; a finding is left in build/fuzz.
fuzz_over_corpus() {
    local name=$1 log=build/fuzz/fuzz_$1.log scratch status=0
    [ -d "fuzz/corpus/$name" ] || { echo "fuzz_$name has no corpus: add fuzz/corpus/$name/" >&2; exit 1; }
    step "fuzz $name (5 s over fuzz/corpus/$name)"
    scratch=$(mktemp -d)
    "build/fuzz/bin/fuzz_$name" -max_total_time=5 -timeout=30 -artifact_prefix="build/fuzz/fuzz_$name-" \
        "$scratch" "fuzz/corpus/$name" >"$log" 2>&1 || status=$?
    rm -rf "$scratch"
    [ "$status" -eq 0 ] || { tail -40 "$log"; exit 1; }
}

# Every fuzz/fuzz_<name>.cpp is a target of that name, built with clang.
run_fuzz_regression() {
    local targets=() source target
    for source in fuzz/fuzz_*.cpp; do
        targets+=("$(basename "$source" .cpp)")
    done
    step "configure build/fuzz"
    cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DZK_FUZZ=ON >/dev/null
    step "build build/fuzz"
    cmake --build build/fuzz -j"$(nproc)" --target "${targets[@]}" -- --no-print-directory >build/fuzz.log 2>&1 \
        || { tail -50 build/fuzz.log; exit 1; }
    for target in "${targets[@]}"; do
        fuzz_over_corpus "${target#fuzz_}"
    done
}

demo() {
    build build/release -DCMAKE_BUILD_TYPE=Release
    if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
        step "start zentrik"
        exec build/release/bin/zentrik "$@"
    fi
    step "no display: rendering every page of the dialog to build/screenshots"
    QT_QPA_PLATFORM=offscreen:configfile="$PWD/tools/offscreen-screen.json" build/release/bin/zentrik --screenshot build/screenshots "$@"
}

X_SERVER_PID=
WINDOW_MANAGER_PID=

# Ends the X server and the window manager run_on_x_server started, and waits for them.
stop_x_server() {
    local pid
    for pid in $WINDOW_MANAGER_PID $X_SERVER_PID; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
    done
    X_SERVER_PID=
    WINDOW_MANAGER_PID=
    return 0
}

# Runs a command with DISPLAY set to a private X server (Xvfb, on the first free display)
# with a window manager (openbox, on its default configuration), then stops both. Each
# reports itself ready through a pipe: Xvfb writes its display number once it takes
# clients, openbox runs its startup command once it manages the screen.
run_on_x_server() {
    local scratch number ready display status=0
    scratch=$(mktemp -d)
    mkfifo "$scratch/display" "$scratch/wm"
    trap stop_x_server EXIT
    # Opened for reading and writing, a pipe never blocks its reader's open.
    exec {number}<>"$scratch/display" {ready}<>"$scratch/wm"
    Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
    X_SERVER_PID=$!
    read -r -t 30 -u "$number" display || { cat "$scratch/xvfb.log" >&2; exit 1; }
    export DISPLAY=":$display"
    XDG_CONFIG_HOME="$scratch" XDG_CACHE_HOME="$scratch" \
        openbox --sm-disable --startup "sh -c 'echo >$scratch/wm'" >"$scratch/openbox.log" 2>&1 &
    WINDOW_MANAGER_PID=$!
    read -r -t 30 -u "$ready" || { cat "$scratch/openbox.log" >&2; exit 1; }
    "$@" || status=$?
    exec {number}<&- {ready}<&-
    stop_x_server
    trap - EXIT
    unset DISPLAY
    rm -rf "$scratch"
    return "$status"
}

sanitized() {
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        "$@"
}

# The tests labelled xserver drive the dialog through a real X server and window manager.
run_x_tests() {
    run_on_x_server ctest --test-dir "$1" --output-on-failure --no-tests=error -L xserver
}

build_asan() { build build/asan -DCMAKE_BUILD_TYPE=Debug -DZK_SANITIZE=ON; }

# The sanitizers catch memory faults; the optimised build runs at the speed users see, so
# a test that leans on timing fails there.
run_tests() {
    build_asan
    step "run tests (AddressSanitizer, UndefinedBehaviorSanitizer)"
    sanitized ctest --test-dir build/asan --output-on-failure -j"$(nproc)" -LE xserver
    step "run tests on an X server (AddressSanitizer, UndefinedBehaviorSanitizer)"
    sanitized run_x_tests build/asan
    build build/release -DCMAKE_BUILD_TYPE=Release
    step "run tests (Release)"
    ctest --test-dir build/release --output-on-failure -j"$(nproc)" -LE xserver
    step "run tests on an X server (Release)"
    run_x_tests build/release
}

# The module, the toolkit, the host, the platform layer and the demo host; any warning fails.
# Only the compile commands are needed, so nothing is built.
lint() {
    step "configure build/lint"
    cmake -S . -B build/lint -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
    step "clazy (level0, level1)"
    ls ZkPreferencesUi/Src/*.cpp zkx/*.cpp host/*.cpp platform/linux/*.cpp app/*.cpp \
        | xargs -P"$(nproc)" -n4 clazy-standalone -p build/lint -checks=level0,level1 >build/lint.log 2>&1 || true
    if grep -qE "warning:|error:" build/lint.log; then
        grep -E "warning:|error:" build/lint.log | sort -u
        exit 1
    fi
    step "clazy: no warnings"
}

# The README's pictures of the dialog, from the Release build.
screenshots() {
    build build/release -DCMAKE_BUILD_TYPE=Release
    step "render the README's pictures to docs/pages"
    tools/make_screenshots.sh build/release/bin/zentrik
}

case "${1:-}" in
    demo) shift; ensure_packages; demo "$@" ;;
    test) ensure_packages; run_tests; run_fuzz_regression ;;
    xtest) ensure_packages; build_asan; step "run tests on an X server (AddressSanitizer, UndefinedBehaviorSanitizer)"
           sanitized run_x_tests build/asan ;;
    lint) PACKAGES+=(clang clazy); ensure_packages; lint ;;
    screenshots) PACKAGES+=(imagemagick optipng); ensure_packages; screenshots ;;
    *) echo "usage: $0 demo [zentrik options] | test | xtest | lint | screenshots" >&2; exit 2 ;;
esac
