#!/bin/sh
# Kill soak of the preference store and the downloads, release build:
#   tools/kill-soak.sh [TRIALS]        (default 10000)
# A child writing preferences and downloading songs from ostrel-server is
# killed with SIGKILL at a random moment, TRIALS times; no write that had
# returned may be lost, no store corrupted, no half file taken for whole.
# Then the app is started on a store of garbage and on a truncated store: it
# must start, with the damaged file set aside.
set -eu
cd "$(dirname "$0")/.."
TRIALS=${1:-10000}
export CCACHE_BASEDIR="$PWD"
cmake --preset release >/dev/null
cmake --build build/release -j"$(nproc)" --target ostrel-server kill_soak ostrel >/dev/null
BIN=build/release
WORK=$(mktemp -d)
PID=
cleanup() { [ -n "$PID" ] && kill "$PID" 2>/dev/null; wait 2>/dev/null; rm -rf "$WORK"; }
trap cleanup EXIT INT TERM

"$BIN/server/ostrel-server" --port 0 --data "$WORK/server" >"$WORK/server.out" 2>&1 &
PID=$!
for _ in $(seq 50); do grep -q "listening on" "$WORK/server.out" && break; sleep 0.1; done
URL="http://$(sed -n 's/^listening on //p' "$WORK/server.out")"
"$BIN/bench/prefs/kill_soak" --server "$URL" --dir "$WORK/soak" --trials "$TRIALS"

# Damaged stores at start.
printf 'expect scene Home\n' >"$WORK/start.script"
for kind in garbage truncated; do
    d="$WORK/app-$kind"
    mkdir -p "$d"
    if [ $kind = garbage ]; then
        head -c 8192 /dev/urandom >"$d/prefs.db"
    else
        cp "$WORK/soak/prefs.db" "$d/prefs.db"
        truncate -s 3000 "$d/prefs.db"
    fi
    "$BIN/src/app/ostrel" --headless --data-dir "$d" --script "$WORK/start.script" >"$d/out" 2>&1 || {
        echo "app did not start on a $kind store:"; cat "$d/out"; exit 1; }
    aside=$(ls "$d" | grep -c 'prefs.db.corrupt-' || true)
    echo "app on a $kind store: started ($(tail -1 "$d/out")), $aside file(s) set aside"
done
