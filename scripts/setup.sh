# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Stochalon authors

# Shared by scripts/run and scripts/test: installs what is missing, then configures and builds into build/
# the targets given as arguments (`all` for everything).
# Sourced, not run: it sets ROOT for the caller.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
(($#)) || { echo "setup.sh: name the targets to build" >&2; exit 2; }

PACKAGES=(g++ cmake make qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev fonts-dejavu-core fonts-liberation
          librsvg2-bin help2man locales dpkg-dev desktop-file-utils appstream
          libboost-math-dev qt6-charts-dev libqt6opengl6-dev qt6-svg-dev python3-mpmath
          qt6-translations-l10n poppler-utils lintian reuse)

missing=()
for pkg in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
        SUDO="sudo"
    fi
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S "$ROOT" -B "$ROOT/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$ROOT/build" -j2 --target "$@"
