# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Stochalon authors

# Shared by scripts/run and scripts/test: installs what is missing, configures build/ once and
# builds targets there. Sourced, not run: it sets ROOT and the functions below for the caller.
# Everything it says goes to standard error, so that the program's output stays its own.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"

PACKAGES=(g++ cmake make qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev fonts-dejavu-core fonts-liberation
          librsvg2-bin help2man locales dpkg-dev desktop-file-utils appstream
          libboost-math-dev libgmp-dev qt6-charts-dev libqt6opengl6-dev qt6-svg-dev python3-mpmath
          qt6-translations-l10n poppler-utils libxcb1-dev lintian reuse)

# Installs the packages that are missing; one query for all of them keeps a start quick.
ensure_packages() {
    local -A installed=()
    local package status
    while read -r package status; do
        [ "$status" = "install ok installed" ] && installed[$package]=1
    done < <(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null || true)
    local missing=()
    for package in "${PACKAGES[@]}"; do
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

# Configures build/ the first time; later builds re-run CMake themselves when a CMakeLists.txt
# changed. Its output shows only when it fails.
ensure_configured() {
    [ -f "$BUILD/CMakeCache.txt" ] && return 0
    echo "Configuring the build in $BUILD …" >&2
    local log
    log="$(mktemp)"
    if ! cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        exit 1
    fi
    rm -f "$log"
}

# True when no file of the source tree is newer than `stamp`.
sources_older_than() {
    [ -e "$1" ] && [ -z "$(find "$ROOT" \( -path "$ROOT/build*" -o -path "$ROOT/.git" \) -prune \
                                -o -newer "$1" -print -quit)" ]
}

# Builds the targets given. Up to date, it says nothing; otherwise one line says that it builds,
# then one line per file compiled or linked, with the percentage done; compiler messages show
# as they come.
build_targets() {
    local status=0
    cmake --build "$BUILD" -j2 --target "$@" 2>&1 | awk -v targets="$*" '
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
