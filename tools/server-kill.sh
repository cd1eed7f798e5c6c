#!/bin/sh
# ostrel-server killed under load, release build:
#   tools/server-kill.sh [ROUNDS]      (default 20)
# Each round starts on an empty data folder; 50 clients keep writing their
# own chart entries and log each write the server acknowledged; the server
# is killed with SIGKILL at a random moment and started again on the same
# data; every acknowledged write must be there. (Fresh rounds, because an
# entry's value only rises and stops at the highest rating.) (A kill keeps what reached the operating system; the server also
# syncs each commit to the disk before it answers, for a power cut.)
set -eu
cd "$(dirname "$0")/.."
ROUNDS=${1:-20}
TARGETS=server_load
. tools/release-server.sh

failed=0
acked=0
for round in $(seq "$ROUNDS"); do
    rm -f "$WORK/acks"
    start_server fresh
    "$BIN/bench/server/server_load" acks --server "$URL" --log "$WORK/acks" --clients 50 2>/dev/null &
    LOAD=$!
    sleep "$(awk -v r="$round" 'BEGIN { srand(r); printf "%.2f", 0.5 + rand() * 2 }')"
    kill -KILL "$PID"
    wait "$PID" 2>/dev/null || true
    kill "$LOAD" 2>/dev/null || true
    wait "$LOAD" 2>/dev/null || true
    LOAD=
    start_server
    "$BIN/bench/server/server_load" verify --server "$URL" --log "$WORK/acks" || failed=1
    acked=$((acked + $(wc -l <"$WORK/acks")))
    stop_server
done
[ $failed -eq 0 ] && echo "server kill: $ROUNDS kills under load, $acked acknowledged writes, none lost" || { echo "server kill: writes LOST"; exit 1; }
