#!/bin/sh
# Sets up, builds and starts the local ostrel-server and the app pointed at it.
# Extra arguments go to the app (for example --scene GM17).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
"$here/setup.sh" release ostrel ostrel-server

data=${OSTREL_DATA:-"${XDG_DATA_HOME:-$HOME/.local/share}/ostrel"}
port=${OSTREL_PORT:-8790}
mkdir -p "$data/server"

server="$root/build/release/server/ostrel-server"
pid=""
if [ -x "$server" ]; then
  "$server" --port "$port" --data "$data/server" &
  pid=$!
  trap 'kill $pid 2>/dev/null || true' EXIT INT TERM
else
  echo "ostrel-server is not built; online features will show their connection dialogs"
fi

"$root/build/release/src/app/ostrel" --data-dir "$data" --server "http://127.0.0.1:$port" "$@"
