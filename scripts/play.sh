#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default
if [ -x build/default/host/desktop/quillory ]; then
  exec build/default/host/desktop/quillory "$@"
fi
echo "Built. The desktop host is not part of this build yet, so there is no window to open."
