#!/bin/sh
# ostrel-server under load, on loopback with the release build:
#   tools/server-load.sh [SECONDS]     (default 60 for the upload runs)
# 1. chart reads by 50 clients on kept-alive connections (10 s);
# 2. 50 clients doing the app's tournament upload on one chart, then on
#    seven charts; each chart must stay zero-sum and nothing but refused
#    writes may fail;
# 3. 16 players uploading to one chart at the same instant: none may give up;
# 4. slow clients: 64 connections trickling a request head do not keep the
#    server from answering (checked with a plain request meanwhile).
set -eu
cd "$(dirname "$0")/.."
SECONDS_UPLOAD=${1:-60}
TARGETS=server_load
. tools/release-server.sh

start_server fresh
"$BIN/bench/server/server_load" reads --server "$URL" --clients 50 --seconds 10
"$BIN/bench/server/server_load" uploads --server "$URL" --clients 50 --seconds "$SECONDS_UPLOAD" --charts 1 2>/dev/null
stop_server
start_server fresh
"$BIN/bench/server/server_load" uploads --server "$URL" --clients 50 --seconds "$SECONDS_UPLOAD" --charts 7 2>/dev/null
stop_server
start_server fresh
"$BIN/bench/server/server_load" burst --server "$URL" --players 16 2>/dev/null

# Slow clients: each sends a request line and then nothing more.
HOSTPORT=${URL#http://}
python3 - "$HOSTPORT" <<'PY'
import socket, sys, time
host, port = sys.argv[1].split(":")
slow = []
for _ in range(64):
    s = socket.create_connection((host, int(port)))
    s.sendall(b"GET /health HTTP/1.1\r\nX-Slow: 1\r\n")
    slow.append(s)
t = time.time()
c = socket.create_connection((host, int(port)), timeout=5)
c.sendall(b"GET /health HTTP/1.1\r\nConnection: close\r\n\r\n")
answer = c.recv(100).decode(errors="replace").split("\r\n")[0]
print("slow clients: 64 holding a half-sent head; another client got '%s' in %.3f s" % (answer, time.time() - t))
PY
