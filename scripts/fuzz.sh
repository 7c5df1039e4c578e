#!/usr/bin/env bash
# Builds the property-list fuzzer with clang and runs it for the given number of seconds (default 60):
# four fifths on the committed seeds, one fifth with inputs up to just past the reader's size limit,
# from seeds just under and just over it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
bash scripts/setup.sh
cmake --preset fuzz -DQUILLORY_WERROR=ON >/dev/null
cmake --build --preset fuzz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/small" "$work/large"
cp fuzz/corpus/* "$work/small"/
cp fuzz/corpus/* "$work/large"/
# The reader takes at most 1 MiB: a dictionary padded to one byte under that, and one byte over.
limit=$((1 << 20))
python3 - "$work/large" "$limit" <<'PY'
import sys
folder, limit = sys.argv[1], int(sys.argv[2])
head = '<?xml version="1.0"?><plist version="1.0"><dict><key>strTotal</key><integer>1</integer></dict></plist>'
for name, size in (("under_size_limit.plist", limit - 1), ("over_size_limit.plist", limit + 1)):
    open(f"{folder}/{name}", "w").write(head + " " * (size - len(head)))
PY
run() {
  ASAN_OPTIONS=detect_leaks=1 build/fuzz/fuzz/plist_reader_fuzzer -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$work/" "$@"
}
run -max_total_time=$((seconds - seconds / 5)) "$work/small"
run -max_total_time=$((seconds / 5 > 0 ? seconds / 5 : 1)) -max_len=$((limit + 64)) "$work/large"
