# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Stochalon authors

# Shared by scripts/run and scripts/test: installs what is missing, configures build/ and
# builds targets there. Sourced, not run: it sets ROOT, BUILD, the package lists and the
# functions below for the caller. Everything it says goes to standard error, so that the
# program's output stays its own.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"
JOBS="$(nproc)"

# What building and running the program needs: compiler, libraries, the tools that make its
# icons and manual page (rsvg-convert, help2man, localedef's German locale source in
# `locales`), the fonts its windows are drawn for, and Qt's German texts for its dialogs.
PROGRAM_PACKAGES=(g++ cmake make qt6-base-dev libgl-dev libxcb1-dev qt6-charts-dev libqt6opengl6-dev
                  qt6-svg-dev libboost-math-dev libgmp-dev librsvg2-bin help2man locales
                  fonts-dejavu-core fonts-liberation qt6-translations-l10n)
# What only the tests and benchmarks need: their libraries, pdftotext for the PDFs, the
# desktop's validators, the Debian package tools, reuse and clang-format for the sources,
# mpmath for the reference values' scripts, and for the walk through the windows as a screen
# reader sees them the accessibility bus, its Python binding, a D-Bus session, a virtual
# display and a keyboard to drive it.
TEST_PACKAGES=(libgtest-dev libbenchmark-dev poppler-utils desktop-file-utils appstream dpkg-dev lintian
               reuse clang-format python3-mpmath at-spi2-core python3-pyatspi dbus xvfb xdotool)

# Installs those of the packages given that are missing; one query for all of them keeps a
# start quick.
ensure_packages() {
    local -A installed=()
    local package status
    while read -r package status; do
        [ "$status" = "install ok installed" ] && installed[$package]=1
    done < <(dpkg-query -W -f='${Package} ${Status}\n' "$@" 2>/dev/null || true)
    local missing=()
    for package in "$@"; do
        [ -n "${installed[$package]:-}" ] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}" >&2
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
        sudo="sudo"
    fi
    $sudo apt-get update -qq >&2
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# A compiler warning fails the build where STOCHALON_WARNINGS_AS_ERRORS is ON (the CI sets it);
# elsewhere warnings show and the build goes on, so that a newer compiler's new warnings do
# not keep a developer from building and running the program.
warnings_as_errors() {
    case "${STOCHALON_WARNINGS_AS_ERRORS:-}" in
        ON | on | 1 | TRUE | true | YES | yes) echo ON ;;
        *) echo OFF ;;
    esac
}

# The value build/'s cache holds for a setting, empty when it holds none.
cached_setting() {
    sed -n "s/^$1:[A-Z]*=//p" "$BUILD/CMakeCache.txt"
}

# Configures build/ the first time (the program alone, release build, ccache when present)
# and again whenever one of the settings the scripts decide differs from build/'s: the
# warnings, ccache, and the settings given as NAME=VALUE. Then it sets RECONFIGURED. Later
# builds re-run CMake themselves when a CMakeLists.txt changed. CMake's output shows only when
# it fails.
RECONFIGURED=""
ensure_configured() {
    local launcher=""
    command -v ccache >/dev/null && launcher=ccache
    local settings=("CMAKE_COMPILE_WARNING_AS_ERROR=$(warnings_as_errors)"
                    "CMAKE_CXX_COMPILER_LAUNCHER=$launcher" "$@")
    local arguments=() setting
    if [ -f "$BUILD/CMakeCache.txt" ]; then
        for setting in "${settings[@]}"; do
            [ "$(cached_setting "${setting%%=*}")" = "${setting#*=}" ] || arguments+=("-D$setting")
        done
        ((${#arguments[@]})) || return 0
        echo "Configuring the build in $BUILD anew: ${arguments[*]#-D}" >&2
    else
        # Later settings win, so the ones given override these defaults.
        arguments=(-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "${settings[@]/#/-D}")
        echo "Configuring the build in $BUILD …" >&2
    fi
    local log
    log="$(mktemp)"
    if ! cmake -S "$ROOT" -B "$BUILD" "${arguments[@]}" >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        exit 1
    fi
    rm -f "$log"
    RECONFIGURED=1
}

# True when no file of the source tree is newer than `stamp`.
sources_older_than() {
    [ -e "$1" ] && [ -z "$(find "$ROOT" \( -path "$ROOT/build*" -o -path "$ROOT/.git" \) -prune \
                                -o -newer "$1" -print -quit)" ]
}

# Builds the targets given, as many files at a time as the machine has processors. Up to date,
# it says nothing; otherwise one line says that it builds, then one line per file compiled or
# linked, with the percentage done; compiler messages show as they come.
build_targets() {
    local status=0
    cmake --build "$BUILD" -j"$JOBS" --target "$@" 2>&1 | awk -v targets="$*" '
        function announce() {
            if (!announced) print "Building Stochalon (" targets ") in build/ …"
            announced = 1
        }
        /^\[ *[0-9]+%\] (Built target|Automatic MOC|Automatic RCC)/ { next }
        /^\[ *[0-9]+%\] Building / {
            announce(); file = $NF; sub(/\.o$/, "", file); sub(/CMakeFiles\/[^\/]*\.dir\//, "", file)
            print substr($0, 1, index($0, "]")) " " file; fflush(); next
        }
        /^\[ *[0-9]+%\] / { announce(); print; fflush(); next }
        /^(make|gmake)(\[[0-9]+\])?: (Entering|Leaving) directory/ { next }
        /^-- / { next }
        { announce(); print; fflush() }
    ' >&2 || status=$?
    return "$status"
}
