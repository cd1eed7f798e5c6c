#!/bin/sh
# Installs the missing Debian packages, then configures and builds.
# Usage: scripts/setup.sh [preset [target...]]   (debug and everything by default)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
preset=${1:-debug}
[ $# -gt 0 ] && shift

missing=""
for pkg in $(sed -e 's/#.*//' "$here/debian-packages.txt"); do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  case "$status" in
    *" installed") ;;
    *) missing="$missing $pkg" ;;
  esac
done

if [ -n "$missing" ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "installing:$missing"
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
  else
    echo "These Debian packages are missing. Install them with:"
    echo "  sudo apt-get install -y$missing"
    exit 1
  fi
fi

cd "$root"
cmake --preset "$preset" >/dev/null
# One compile job a core, as far as memory allows (about 1.5 GB a job for
# the larger translation units).
jobs=$(nproc 2>/dev/null || echo 2)
mem_kb=$(sed -n 's/^MemAvailable: *\([0-9]*\) kB/\1/p' /proc/meminfo 2>/dev/null || true)
if [ -n "$mem_kb" ]; then
  by_mem=$((mem_kb / 1500000))
  [ "$by_mem" -lt 1 ] && by_mem=1
  [ "$jobs" -gt "$by_mem" ] && jobs=$by_mem
fi
if [ $# -gt 0 ]; then
  cmake --build "build/$preset" -j "$jobs" --target "$@"
else
  cmake --build "build/$preset" -j "$jobs"
fi
