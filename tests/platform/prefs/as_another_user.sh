#!/bin/sh
# Runs a test program as the unprivileged user "nobody" when started as root
# (setpriv is part of util-linux), otherwise as it is.
# Usage: as_another_user.sh PROGRAM [ARGS...]
set -eu
program=$1
shift
if [ "$(id -u)" != 0 ] || ! command -v setpriv >/dev/null; then
  exec "$program" "$@"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
cp "$program" "$work/program"
mkdir "$work/tmp" && chmod 1777 "$work/tmp"
TMPDIR=$work/tmp setpriv --reuid=65534 --regid=65534 --clear-groups "$work/program" "$@"
