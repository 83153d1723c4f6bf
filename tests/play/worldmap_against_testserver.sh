#!/usr/bin/env bash
# The world map as scripts/play --world-map shows it: the test server starts the player at the
# forest's level, the head-up display's world-map button opens the map on the farm with its
# level-info panel, the forest is chosen beside the panel, and the panel closes the map.
# Usage: worldmap_against_testserver.sh CLIENT SERVER CONTENT
set -euo pipefail
client=$1 server=$2 content=$3

. "$(dirname "$0")/testserver.sh"
open_play_workspace
start_testserver "$server" "$content" "$work" --level 6

TOLVAN_SERVER="127.0.0.1:$ws_port" TOLVAN_STATUS="127.0.0.1:$http_port" TOLVAN_CONTENT="http://127.0.0.1:$http_port" \
    "$client" --content "$content" --data-dir "$work/data" --show-ui --seconds 25 \
    --touches "$content/../scripts/play-worldmap-touches.txt" >"$work/client.log" 2>&1

fail() { echo "world map: $1"; cat "$work/client.log"; exit 1; }
for event in 'Level 6' 'touch    ui WorldMapButtonUi(Clone)' 'window   WorldMapUi: ' 'touch    ui Locations/Forest' \
             'Forest · [Travel]' 'touch    ui WorldMapLevelInfoPanel(Clone)/CloseButton' 'window   WorldMapUi: closed'; do
    grep -qF -- "$event" "$work/client.log" || fail "no \"$event\" line"
done
if grep -q 'not on screen\|Reading Tolvan' "$work/client.log"; then
    fail "$(grep 'not on screen\|Reading Tolvan' "$work/client.log" | head -1)"
fi
echo "world map: opened, the forest chosen, closed"
