#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test; fails when a test fails or
# when no test ran.
set -u
cd "$(dirname "$0")" || exit 1
source scripts/setup.sh

tessera_install_packages
tessera_configure
tessera_build
cd build && ctest --output-on-failure --no-tests=error -j "$(nproc)"
