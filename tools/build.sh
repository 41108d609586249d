#!/usr/bin/env bash
# Configures and builds one preset (default: "default"); see CMakePresets.json.
# SIEGE_DEBUG_INFO=lines keeps only line tables (-g1): a fraction of the disk, and sanitizer
# reports still name files and lines. CI sets it; its machines can be short of disk.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
preset="${1:-default}"
cd "$root"
flags=()
if [[ "${SIEGE_DEBUG_INFO:-full}" == lines ]]; then
  flags+=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_DEBUG="-g1")
fi
cmake --preset "$preset" "${flags[@]}" > /dev/null
cmake --build --preset "$preset" -j "$(nproc)"
