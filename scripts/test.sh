#!/usr/bin/env bash
# Installs what is missing, builds the default configuration and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake --preset default -DQUILLORY_WERROR=$werror >/dev/null
cmake --build --preset default
ctest --preset default
