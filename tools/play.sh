#!/usr/bin/env bash
# Installs what is missing, builds, and runs the game; arguments go to siege.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/install-deps.sh"
bash "$root/tools/build.sh" default
exec "$root/build/default/app/siege" "$@"
