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
# A test that fails is run once more before it counts as failed: a few
# scripts and live-server tests meet real sockets and a busy machine; the
# first failure stays in the log.
ctest --test-dir build/debug --output-on-failure --repeat until-pass:2 -j "$jobs"
