#!/usr/bin/env bash
# Sets up, builds and runs the project.
#   ./build.sh demo [zentrik options]   build in Release and start the demo host with the dialog open
#   ./build.sh test                     run every test with AddressSanitizer and UBSan, then in Release,
#                                       then each fuzz target over its corpus for a few seconds
#   ./build.sh lint                     clazy (level0, level1) over everything but the tests
#   ./build.sh screenshots              render the README's pictures to docs/pages
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake make g++ qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools
          qt6-l10n-tools qt6-translations-l10n libgl-dev libicu-dev fonts-dejavu-core xvfb xauth
          clang libclang-rt-14-dev)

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

# The sanitizers catch memory faults; the optimised build runs at the speed users see, so
# a test that leans on timing fails there.
run_tests() {
    build build/asan -DCMAKE_BUILD_TYPE=Debug -DZK_SANITIZE=ON
    step "run tests (AddressSanitizer, UndefinedBehaviorSanitizer)"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        ctest --test-dir build/asan --output-on-failure -j"$(nproc)"
    build build/release -DCMAKE_BUILD_TYPE=Release
    step "run tests (Release)"
    ctest --test-dir build/release --output-on-failure -j"$(nproc)"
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
    lint) PACKAGES+=(clang clazy); ensure_packages; lint ;;
    screenshots) PACKAGES+=(imagemagick optipng); ensure_packages; screenshots ;;
    *) echo "usage: $0 demo [zentrik options] | test | lint | screenshots" >&2; exit 2 ;;
esac
