#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test of one preset (default: "default";
# "sanitize" runs them under AddressSanitizer and UndefinedBehaviorSanitizer).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
preset="${1:-default}"
bash "$root/tools/install-deps.sh"
bash "$root/tools/build.sh" "$preset"
cd "$root"
ctest --preset "$preset" -j "$(nproc)"
