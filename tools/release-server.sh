# Sourced by the load and soak scripts of tools/: builds the release targets
# named in $TARGETS (with ostrel-server), makes a scratch folder $WORK, and
# gives start_server, which starts ostrel-server on $WORK/data on a free
# port, sets $PID and $URL, and is stopped again when the script ends.
export CCACHE_BASEDIR="$PWD"
cmake --preset release >/dev/null
# shellcheck disable=SC2086
cmake --build build/release -j"$(nproc)" --target ostrel-server $TARGETS >/dev/null
BIN=build/release
WORK=$(mktemp -d)
PID=
LOAD=
cleanup() {
    [ -n "$LOAD" ] && kill "$LOAD" 2>/dev/null
    [ -n "$PID" ] && kill "$PID" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT INT TERM

# start_server [fresh]: "fresh" starts on an empty data folder.
start_server() {
    [ "${1:-}" = fresh ] && rm -rf "$WORK/data"
    : >"$WORK/server.out"
    "$BIN/server/ostrel-server" --port 0 --data "$WORK/data" >"$WORK/server.out" 2>&1 &
    PID=$!
    for _ in $(seq 100); do grep -q "listening on" "$WORK/server.out" && break; sleep 0.05; done
    URL="http://$(sed -n 's/^listening on //p' "$WORK/server.out")"
}

stop_server() {
    [ -n "$PID" ] && kill "$PID" 2>/dev/null && wait "$PID" 2>/dev/null || true
    PID=
}
