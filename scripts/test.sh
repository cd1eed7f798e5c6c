#!/bin/sh
# Sets up, builds and runs the whole test suite (the tests start their own
# ostrel-server on a free loopback port).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
"$here/setup.sh" debug
cd "$root"
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 2 ] && jobs=2
ctest --test-dir build/debug --output-on-failure -j "$jobs"
