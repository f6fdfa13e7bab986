#!/usr/bin/env bash
# Installs what is missing, builds into build/ and runs the tests.
# Arguments go to CTest: ./test.sh -R Tween
set -euo pipefail
cd "$(dirname "$0")"

Tools/Setup/install-packages
cmake --preset default
cmake --build build
ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
