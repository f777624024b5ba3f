#!/usr/bin/env bash
# Starts a copy of the application folder under Xvfb, from another directory and with an empty home,
# and checks that the program opens its window and keeps running without an uncaught error.
# Usage: smoke-test.sh APP_FOLDER PROGRAM
set -euo pipefail

if [[ -z ${SMOKE_DISPLAY:-} ]]; then
    SMOKE_DISPLAY=1 exec xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$@"
fi

work=$(mktemp -d)
cp -r "$1" "$work/app"
cd /
env -u XDG_DATA_HOME -u QT_QPA_PLATFORM HOME="$work" XDG_RUNTIME_DIR="$work" "$work/app/$2" >"$work/log" 2>&1 &
program=$!
trap 'kill $program 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    cat "$work/log"
    echo "$1" >&2
    exit 1
}

timeout 30 xdotool search --sync --onlyvisible --pid $program >/dev/null || fail "$2 opened no window"
sleep 4
kill -0 $program 2>/dev/null || fail "$2 ended by itself"
! grep -q 'uncaught error' "$work/log" || fail "$2 logged an uncaught error"
echo "$2 starts"
