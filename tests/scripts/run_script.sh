#!/bin/sh
# Runs one harness script headless with a fresh data folder and, when the
# server is built, its own ostrel-server on a free loopback port.
# Usage: run_script.sh OSTREL SERVER SCRIPT [server-down]
# With server-down the script's network faults (`net off` / `net on`) become
# a stopped and restarted server (`server off` / `server on`) instead.
set -u
ostrel=$1
server=$2
script=$3
work=$(mktemp -d)
if [ "${4:-}" = server-down ]; then
  sed 's/^net off/server off/; s/^net on/server on/' "$script" > "$work/server_down.script"
  script=$work/server_down.script
fi
trap 'kill $spid 2>/dev/null; wait $spid 2>/dev/null; rm -rf "$work"' EXIT
spid=""
url="http://127.0.0.1:9"   # nothing listens there: online requests fail fast
if [ -x "$server" ]; then
  mkdir -p "$work/server"
  "$server" --port 0 --data "$work/server" > "$work/server.out" 2>"$work/server.err" &
  spid=$!
  i=0
  while [ $i -lt 200 ]; do
    addr=$(sed -n 's/^listening on \([0-9.]*:[0-9]*\).*/\1/p' "$work/server.out" | head -n 1)
    [ -n "$addr" ] && break
    i=$((i + 1))
    sleep 0.05
  done
  [ -n "$addr" ] && url="http://$addr"
fi
"$ostrel" --headless --seed 1 --data-dir "$work/data" --server "$url" --script "$script"
