#!/usr/bin/env bash
# Renders data/vorlboot.svg into the PNG sizes built into the program, for
# title bars and task lists where no SVG icon engine is installed.
set -euo pipefail
cd "$(dirname "$0")/../data"
for size in 16 32 48 64; do
  rsvg-convert -w "$size" -h "$size" vorlboot.svg -o "vorlboot-$size.png"
done
