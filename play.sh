#!/usr/bin/env bash
# Installs what is missing, builds the game into build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")"

Tools/Setup/install-packages
cmake --preset default
cmake --build build --target kelvarn
exec build/kelvarn
