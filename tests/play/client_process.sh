#!/usr/bin/env bash
# The client as a process: one client a data folder (a second one says so and exits 3, the
# first goes on unharmed), a closed terminal (SIGHUP) stops it cleanly, and a closed pipe on
# its output does not kill it; an app package it cannot start from ends it at once with the
# reason (exit 4); help needs nothing, not even a valid login environment. No server is
# needed: it runs offline against a closed port.
# Usage: client_process.sh CLIENT CONTENT
set -euo pipefail
client=$1 content=$2
work=$(mktemp -d)
first=""
cleanup() {
    [ -n "$first" ] && kill -9 "$first" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export TOLVAN_SERVER=127.0.0.1:9 TOLVAN_STATUS=127.0.0.1:9 TOLVAN_CONTENT=http://127.0.0.1:9
fail() { echo "client process: $1"; for f in "$work"/*.log; do echo "== $f"; cat "$f"; done; exit 1; }

"$client" --content "$content" --data-dir "$work/data" --seconds 60 >"$work/first.log" 2>&1 &
first=$!
for _ in $(seq 1 100); do [ -e "$work/data/.lock" ] && break; sleep 0.1; done
sleep 1
status=0
"$client" --content "$content" --data-dir "$work/data" --frames 1 >"$work/second.log" 2>&1 || status=$?
[ "$status" -eq 3 ] || fail "the second client on one data folder exited $status, not 3"
grep -q "in use by another running client" "$work/second.log" || fail "the second client did not say why"
kill -0 "$first" 2>/dev/null || fail "the first client did not survive the second"

kill -HUP "$first"
status=0
wait "$first" || status=$?
first=""
[ "$status" -eq 0 ] || fail "SIGHUP ended the client with $status"
grep -q "^tolvan: ran " "$work/first.log" || fail "SIGHUP did not stop the client cleanly"

set +o pipefail
"$client" --content "$content" --data-dir "$work/data" --show-ui --seconds 3 2>"$work/pipe.log" | head -c 1 >/dev/null
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] || fail "a closed pipe ended the client with $status"
mkdir -p "$work/empty"
status=0
"$client" --content "$work/empty" --data-dir "$work/data" --frames 5 >"$work/empty.log" 2>&1 || status=$?
[ "$status" -eq 4 ] || fail "an empty app package ended the client with $status, not 4"
[ "$(wc -l <"$work/empty.log")" -eq 1 ] || fail "an empty app package gave more than its one reason"
grep -q "cannot start: .*no readable build environment" "$work/empty.log" || fail "an empty app package: no reason"

TOLVAN_SERVER="not a server" "$client" --help >"$work/help.log" 2>&1 || fail "--help with a bad TOLVAN_SERVER failed"
grep -q "^usage: tolvan" "$work/help.log" || fail "--help printed no usage"
"$client" --content "$content" --data-dir "$work/data" --show-ui=yes --frames 2 >"$work/switch.log" 2>&1 ||
    fail "--show-ui=yes was refused"
status=0
"$client" --show-ui=maybe >"$work/switch.log" 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "--show-ui=maybe was not a usage error"
echo "client process: ok"
