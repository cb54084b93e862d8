#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Velmora and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release
# The program alone: the tests are built by scripts/test.sh.
cmake --build --preset release --target velmora
exec build/release/src/app/velmora "$@"
