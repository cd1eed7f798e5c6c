#!/bin/sh
# Runs every fuzz target of fuzz/ (see fuzz/README.md):
#   tools/fuzz.sh [RUNS] [TARGET...]     (default 10000000 runs, every target)
#   FUZZ_SECONDS=N tools/fuzz.sh ...      (each target also stops after N seconds)
#   FUZZ_JOBS=N tools/fuzz.sh ...         (each target's RUNS split over N
#                                          processes sharing one corpus)
# Each target starts from its seeds in fuzz/corpus/<name> and keeps what it
# finds in build/fuzz/corpus/<name>; a crash, a hang (10 s) or a sanitizer
# report stops it and leaves the input as build/fuzz/crash-<name>-*.
# Logs: build/fuzz/<name>.log (with jobs, build/fuzz/jobs-<name>/fuzz-*.log);
# the executions and any error of each target are printed at the end.
set -eu
cd "$(dirname "$0")/.."
RUNS=${1:-10000000}
[ $# -gt 0 ] && shift
TARGETS=${*:-$(ls fuzz/*.cpp | sed 's|fuzz/||; s|\.cpp$||')}
JOBS=${FUZZ_JOBS:-1}
export CCACHE_BASEDIR="$PWD"
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cmake --preset fuzz >/dev/null
cmake --build build/fuzz -j"$(nproc)" --target fuzz_targets >/dev/null
FLAGS="-max_total_time=${FUZZ_SECONDS:-0} -timeout=10 -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1"
for t in $TARGETS; do
    mkdir -p "build/fuzz/corpus/$t"
    if [ "$JOBS" -gt 1 ]; then
        # libFuzzer's jobs: each process runs its share and writes fuzz-<job>.log
        # in the folder it starts in.
        rm -rf "build/fuzz/jobs-$t" && mkdir -p "build/fuzz/jobs-$t"
        # shellcheck disable=SC2086
        (cd "build/fuzz/jobs-$t" && "../fuzz/fuzz_$t" -jobs="$JOBS" -workers="$JOBS" \
            -runs=$(((RUNS + JOBS - 1) / JOBS)) $FLAGS -artifact_prefix="../crash-$t-" \
            "../corpus/$t" "../../../fuzz/corpus/$t" >"../$t.log" 2>&1) &
    else
        # shellcheck disable=SC2086
        (cd build/fuzz && "fuzz/fuzz_$t" -runs="$RUNS" $FLAGS -artifact_prefix="crash-$t-" \
            "corpus/$t" "../../fuzz/corpus/$t" >"$t.log" 2>&1) &
    fi
done
status=0
wait || status=1
for t in $TARGETS; do
    logs="build/fuzz/$t.log"
    [ "$JOBS" -gt 1 ] && logs=$(ls build/fuzz/jobs-"$t"/fuzz-*.log)
    # shellcheck disable=SC2086
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' $logs | awk '{s += $1} END {print s + 0}')
    # shellcheck disable=SC2086
    errors=$(grep -hE 'ERROR|SUMMARY' $logs | head -2 | tr '\n' ' ')
    printf '%s: %s executions in %s process(es)%s\n' "$t" "$runs" "$JOBS" "${errors:+; $errors}"
done
ls build/fuzz/crash-* 2>/dev/null && status=1
exit $status
