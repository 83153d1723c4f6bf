#!/usr/bin/env bash
# The client executable against the test server executable, as scripts/play runs them: the
# presenter must show the login steps, the farm scene, the intro leaving, the arrival of
# the visitor that the server walks across the farm, and the farmer walking to where
# scripts/play's touch script taps. The tapped place is the house door: the client travels
# into the house and, with the next tap on the house's door, back to the farm. The server's
# announcement, the reward's icons flying to the coins bar, the daily-login window whose
# day the touch script claims, and the level-up window show too;
# the server must see the login and the asset request. Then the server goes away: the client must show
# the reconnect screen, try three times, and offer the reconnect button.
# Usage: play_against_testserver.sh CLIENT SERVER CONTENT
set -euo pipefail
client=$1 server=$2 content=$3
work=$(mktemp -d)
server_pid=""
client_pid=""
cleanup() {
    [ -n "$client_pid" ] && kill "$client_pid" 2>/dev/null && wait "$client_pid" 2>/dev/null || true
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

. "$(dirname "$0")/testserver.sh"
start_testserver "$server" "$content" "$work"

# Waits until the client's output holds `text` at least `count` times (default once); the
# limits are generous because the test may run beside many others on a loaded machine.
wait_for() {  # text, seconds, [count]
    local text=$1 limit=$(( $2 * 10 )) count=${3:-1}
    for _ in $(seq 1 "$limit"); do
        [ "$(grep -cF -- "$text" "$work/client.log" || true)" -ge "$count" ] && return 0
        kill -0 "$client_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

TOLVAN_SERVER="127.0.0.1:$ws_port" TOLVAN_STATUS="127.0.0.1:$http_port" TOLVAN_CONTENT="http://127.0.0.1:$http_port" \
    "$client" --content "$content" --data-dir "$work/data" --verbose-ui --seconds 100 \
    --touches "$content/../scripts/play-touches.txt" >"$work/client.log" 2>&1 &
client_pid=$!
# Online until the intro has left the synced farm, the visitor the server walks along a
# timed path has arrived and the farmer has walked where the touch script tapped; then the
# server goes away.
wait_for "IntroScreen/LoadingBar: (hidden)" 40 || true
wait_for "world: actor 2000001 arrived at (2.0, 3.0)" 20 || true
wait_for "farmer arrived at" 90 || true
# The first tap was on the house door: the farmer enters the house, and the next tap on the
# house's door brings it back to the farm.
wait_for "scene: House" 60 || true
wait_for "scene: Farm" 60 2 || true
wait_for "PlayerLevelUpReworkedUi(Clone)/Panel/NewLevel: 3" 60 || true
kill "$server_pid" && wait "$server_pid" 2>/dev/null || true
server_pid=""
# Three automatic attempts, then the client is asked to quit (SIGTERM quits it cleanly).
wait_for "Status response is NULL" 30 3 || true
sleep 0.5
kill -TERM "$client_pid" 2>/dev/null || true
client_status=0
wait "$client_pid" || client_status=$?
client_pid=""
[ "$client_status" -eq 0 ] || { echo "the client exited with $client_status"; cat "$work/client.log"; exit 1; }

# What the client printed while the server was there, and after it went.
sed -E '/Websocket Error|Connection to server has been lost/,$d' "$work/client.log" >"$work/online.log"
sed -nE '/Websocket Error|Connection to server has been lost/,$p' "$work/client.log" >"$work/offline.log"

status=0
expect() {  # file, fixed text
    grep -qF -- "$2" "$1" || { echo "missing in $(basename "$1"): $2"; status=1; }
}
expect "$work/online.log" "IntroScreen/LoadingBar: Checking server status..."
expect "$work/online.log" "IntroScreen/LoadingBar: Connecting..."
expect "$work/online.log" "IntroScreen/LoadingBar: Connected"
expect "$work/online.log" "scene: Farm"
expect "$work/client.log" "download: All "
expect "$work/online.log" "audio: music music_farm_"
expect "$work/online.log" "IntroScreen/LoadingBar: (hidden)"
expect "$work/online.log" "world: actor 2000001 arrived at (2.0, 3.0)"
expect "$work/online.log" "bubbles: emote over"
# The visiting farmer carries its name plate.
expect "$work/online.log" "NamePlate(Clone)/Panel/Name: Neighbour"
# The head-up display's level bar shows the server's experience record (140: level 2, 40 of 150).
expect "$work/online.log" "MenuUpperLeft(Clone)/Container0/PlayerLevelUpBarUi(Clone)/Level: 2"
expect "$work/online.log" "PlayerLevelUpBarUi(Clone)/Experience/Amount: 40/150"
# The touch script holds the coins bar: its tooltip opens and closes with the release.
expect "$work/online.log" "Tooltip(Clone)/Header/Text: Coins"
expect "$work/online.log" "Tooltip(Clone)/Header/Text: (hidden)"
expect "$work/online.log" "; farmer walking to (-1.0, -3.5)"
expect "$work/online.log" "audio: sound ui_click_ground"
# Windows play their open and close sounds.
expect "$work/online.log" "audio: sound ui_window_open"
expect "$work/online.log" "audio: sound ui_window_close"
expect "$work/online.log" "; farmer arrived at"
# The equipped companion walks with the farmer: it runs to catch up, or, on a loaded machine
# whose frames come late, may only walk.
grep -qE -- "companion: Dog follows the farmer, (running|walking)" "$work/online.log" ||
    { echo "missing in online.log: the companion following the farmer"; status=1; }
expect "$work/online.log" "LoadingScreen(Clone)/ProgressBar/ProgressText: Loading... 60%"
expect "$work/online.log" "scene: House"
trips=$(grep -cF "scene: Farm" "$work/online.log" || true)
[ "$trips" -ge 2 ] || { echo "expected the farm again after the house, saw it $trips time(s)"; status=1; }
expect "$work/online.log" "ServerAnnouncementUi(Clone)/Message: Maintenance tonight: the farm rests for an hour"
# A currency reward flies without an amount label; the bar counts it on arrival.
expect "$work/online.log" "reward: 15 icons of +20 arrived at CurrencyBar(Clone)"
expect "$work/online.log" "PlayerLevelUpReworkedUi(Clone)/Panel/NewLevel: 3"
# The daily-login window at login: the touch script opens today's card, which claims the day;
# its coins fly to the coins bar, and the bar counts both rewards (500 + 20 + 50).
expect "$work/online.log" "DailyLoginUi(Clone)/Panel/List/DayCard(Clone)/Day: Day 1"
expect "$work/server.log" "daily login day 1 claimed: 50 of 50001"
expect "$work/online.log" "reward: 15 icons of +50 arrived at CurrencyBar(Clone)"
expect "$work/online.log" "CurrenciesUi(Clone)/Root/CurrencyBar(Clone)/Amount: 570"
expect "$work/online.log" "PlayerLevelUpReworkedUi(Clone)/Panel/Rewards/Entry(Clone)/Label: 25"
expect "$work/server.log" "reward, level-up and announcement sent"
expect "$work/server.log" "login guest accepted"
expect "$work/server.log" "received PlayerHasAssetDataRequestModule"
if grep -q '^\[Error\]' "$work/online.log"; then
    echo "the client logged errors while online:"; grep '^\[Error\]' "$work/online.log"; status=1
fi
expect "$work/offline.log" "ReconnectScreen/Message: Connection lost"
expect "$work/offline.log" "ReconnectScreen/Button/Text: Reconnect"
attempts=$(grep -c "Status response is NULL" "$work/offline.log" || true)
[ "$attempts" -eq 3 ] || { echo "expected 3 automatic attempts after the loss, saw $attempts"; status=1; }
if [ "$status" -ne 0 ]; then
    echo "--- client"; cat "$work/client.log"; echo "--- server"; cat "$work/server.log"
fi
exit "$status"
