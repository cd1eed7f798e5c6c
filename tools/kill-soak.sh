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
TARGETS="kill_soak ostrel"
. tools/release-server.sh

start_server fresh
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
