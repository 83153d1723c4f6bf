#!/usr/bin/env bash
# The client executable against the test server executable on a visit to the meadow, the
# zone of the wasp, as scripts/play --zone plays it: the touches of scripts/play-zone-touches.txt
# come after the server has taken the player from the farm to the meadow; the farmer walks
# towards the wasp, which the server turns aggressive and sends after the farmer. Its sting
# plays the attack sound once as it reaches the farmer, pushes the farmer away and is
# reported to the server, which answers it and calms the wasp down. Then the farmer pushes a
# sheep of the herding minigame into the pen, and the server and the HUD count it.
# Usage: zone_against_testserver.sh CLIENT SERVER CONTENT
set -euo pipefail
client=$1 server=$2 content=$3

. "$(dirname "$0")/testserver.sh"
open_play_workspace
start_testserver "$server" "$content" "$work" --visit-scene-group 210020

TOLVAN_SERVER="127.0.0.1:$ws_port" TOLVAN_STATUS="127.0.0.1:$http_port" TOLVAN_CONTENT="http://127.0.0.1:$http_port" \
    "$client" --content "$content" --data-dir "$work/data" --verbose-ui --seconds 60 \
    --touches "$content/../scripts/play-zone-touches.txt" >"$work/client.log" 2>&1 &
client_pid=$!
client_status=0
wait "$client_pid" || client_status=$?
client_pid=""
[ "$client_status" -eq 0 ] || { echo "the client exited with $client_status"; cat "$work/client.log"; exit 1; }

status=0
expect_in_log "$work/server.log" "the player is taken to scene 60030"
expect_in_log "$work/client.log" "scene: Meadow"
expect_in_log "$work/server.log" "enemy 3400001 turns aggressive"
expect_in_log "$work/client.log" "Wasp(Clone) turns aggressive"
expect_in_log "$work/client.log" "bubbles: aggro over Wasp(Clone)"
expect_in_log "$work/client.log" "Wasp(Clone) attacks the farmer"
expect_in_log "$work/server.log" "collision answered: the farmer was hit by 3400001"
expect_in_log "$work/server.log" "enemy 3400001 calms down"
expect_in_log "$work/server.log" "minigame 280001 starts with 3 actors"
expect_in_log "$work/client.log" "Progress: 0 / 2"
expect_in_log "$work/server.log" "sleeps in area 400003: 1 of 2"
expect_in_log "$work/client.log" "Progress: 1 / 2"
# The sting's sound once per reach of the farmer, not every frame of the stay.
stings=$(grep -cF "audio: sound enemy_wasp_sting" "$work/client.log" || true)
attacks=$(grep -cF "Wasp(Clone) attacks the farmer" "$work/client.log" || true)
[ "$stings" -ge 1 ] && [ "$stings" -eq "$attacks" ] ||
    { echo "expected one sting sound per attack, saw $stings sounds for $attacks attacks"; status=1; }
if grep -q '^\[Error\]' "$work/client.log"; then
    echo "the client logged errors:"; grep '^\[Error\]' "$work/client.log"; status=1
fi
if [ "$status" -ne 0 ]; then
    echo "--- client"; cat "$work/client.log"; echo "--- server"; cat "$work/server.log"
fi
exit "$status"
