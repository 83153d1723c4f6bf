#!/usr/bin/env bash
# The player's form of the client's output over a minute against the test server, as
# scripts/play shows it: every line is one timestamped event, the whole session fits in fewer
# than 320 lines, and the session is the one the detailed form shows (the farm, the house and
# back, the reward, the level-up window).
# Usage: player_log_against_testserver.sh CLIENT SERVER CONTENT
set -euo pipefail
client=$1 server=$2 content=$3

. "$(dirname "$0")/testserver.sh"
open_play_workspace
start_testserver "$server" "$content" "$work"

TOLVAN_SERVER="127.0.0.1:$ws_port" TOLVAN_STATUS="127.0.0.1:$http_port" TOLVAN_CONTENT="http://127.0.0.1:$http_port" \
    "$client" --content "$content" --data-dir "$work/data" --show-ui --seconds 60 \
    --touches "$content/../scripts/play-touches.txt" >"$work/client.log" 2>"$work/client.err"

fail() { echo "player log: $1"; cat "$work/client.log"; exit 1; }
grep -v '^tolvan: ran ' "$work/client.log" >"$work/events.log" || true
lines=$(wc -l <"$work/events.log")
[ "$lines" -lt 320 ] || fail "$lines lines for a minute"
if grep -vqE '^[0-9]{2,}:[0-9]{2}\.[0-9] [a-z]+ +[^ ]' "$work/events.log"; then
    fail "a line that is not a timestamped event: $(grep -vE '^[0-9]{2,}:[0-9]{2}\.[0-9] [a-z]+ +[^ ]' "$work/events.log" | head -1)"
fi
grep -q 'Kickstart/' "$work/events.log" && fail "an object path in the player's form"
for event in 'scene    Farm' 'scene    House' 'reward   ' 'window   PlayerLevelUp' 'hud      ' 'travel   '; do
    grep -qF -- "$event" "$work/events.log" || fail "no \"$event\" line"
done
echo "player log: $lines lines"
