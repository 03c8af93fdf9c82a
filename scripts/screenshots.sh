#!/usr/bin/env bash
# Builds Spirex and draws the README's screenshots (docs/images/*.png) anew from the real main
# window, offscreen, with worked examples in its log.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cmake --build build --target spirex_screenshots
./build/tools/spirex_screenshots build/bin docs/images
