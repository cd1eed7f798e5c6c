#!/bin/sh
# Runs every fuzz target of fuzz/ (see fuzz/README.md):
#   tools/fuzz.sh [RUNS] [TARGET...]     (default 10000000 runs, every target)
#   FUZZ_SECONDS=N tools/fuzz.sh ...      (each target also stops after N seconds)
# Each target starts from its seeds in fuzz/corpus/<name> and keeps what it
# finds in build/fuzz/corpus/<name>; a crash, a hang (10 s) or a sanitizer
# report stops it and leaves the input as build/fuzz/crash-<name>-*.
# Logs: build/fuzz/<name>.log; the last line of each is printed at the end.
set -eu
cd "$(dirname "$0")/.."
RUNS=${1:-10000000}
[ $# -gt 0 ] && shift
TARGETS=${*:-$(ls fuzz/*.cpp | sed 's|fuzz/||; s|\.cpp$||')}
export CCACHE_BASEDIR="$PWD"
cmake --preset fuzz >/dev/null
cmake --build build/fuzz -j"$(nproc)" --target fuzz_targets >/dev/null
for t in $TARGETS; do
    mkdir -p "build/fuzz/corpus/$t"
    (cd build/fuzz && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        "fuzz/fuzz_$t" -runs="$RUNS" -max_total_time="${FUZZ_SECONDS:-0}" -timeout=10 -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1 \
        -artifact_prefix="crash-$t-" "corpus/$t" "../../fuzz/corpus/$t" >"$t.log" 2>&1) &
done
status=0
wait || status=1
for t in $TARGETS; do
    printf '%s: %s\n' "$t" "$(grep -E '^Done|stat::number_of_executed_units|ERROR|SUMMARY' "build/fuzz/$t.log" | head -3 | tr '\n' ' ')"
done
ls build/fuzz/crash-* 2>/dev/null && status=1
exit $status
