#!/usr/bin/env bash
# The client executable against the test server executable, as scripts/play runs them: the
# presenter must show the login steps, the farm scene and the intro leaving, and the server
# must see the login and the asset request. Usage: play_against_testserver.sh CLIENT SERVER CONTENT
set -euo pipefail
client=$1 server=$2 content=$3
work=$(mktemp -d)
server_pid=""
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

hash=$(tr -d ' \r\n' < "$content/Config/ProtocolVersion.txt")
code=$(tr -d ' \r\n' < "$content/Config/GameVersionCode.txt")
"$server" --protocol-hash "$hash" --version-code "$code" >"$work/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 1 100); do
    grep -q '^http-port ' "$work/server.log" && break
    sleep 0.1
done
ws_port=$(awk '/^ws-port /{print $2}' "$work/server.log")
http_port=$(awk '/^http-port /{print $2}' "$work/server.log")
[ -n "$ws_port" ] && [ -n "$http_port" ] || { cat "$work/server.log"; echo "no ports from the test server"; exit 1; }

TOLVAN_SERVER="127.0.0.1:$ws_port" TOLVAN_STATUS="127.0.0.1:$http_port" \
    "$client" --content "$content" --data-dir "$work/data" --show-ui --seconds 6 >"$work/client.log" 2>&1
sleep 0.3

status=0
expect() {  # file, fixed text
    grep -qF -- "$2" "$1" || { echo "missing in $(basename "$1"): $2"; status=1; }
}
expect "$work/client.log" "IntroScreen/LoadingBar: Checking server status..."
expect "$work/client.log" "IntroScreen/LoadingBar: Connecting..."
expect "$work/client.log" "IntroScreen/LoadingBar: Connected"
expect "$work/client.log" "scene: Farm"
expect "$work/client.log" "IntroScreen/LoadingBar: (hidden)"
expect "$work/server.log" "login guest accepted"
expect "$work/server.log" "received PlayerHasAssetDataRequestModule"
if grep -q '^\[Error\]' "$work/client.log"; then
    echo "the client logged errors:"; grep '^\[Error\]' "$work/client.log"; status=1
fi
if [ "$status" -ne 0 ]; then
    echo "--- client"; cat "$work/client.log"; echo "--- server"; cat "$work/server.log"
fi
exit "$status"
