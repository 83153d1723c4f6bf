# Sourced by the play tests: starts the test server for the app package in $content, logging
# to $work/server.log, and sets server_pid, ws_port and http_port; arguments after the first
# three go to the server.
start_testserver() {  # server, content, work, [server options...]
    local hash code
    hash=$(tr -d ' \r\n' < "$2/Config/ProtocolVersion.txt")
    code=$(tr -d ' \r\n' < "$2/Config/GameVersionCode.txt")
    "$1" --protocol-hash "$hash" --version-code "$code" "${@:4}" >"$3/server.log" 2>&1 &
    server_pid=$!
    for _ in $(seq 1 100); do
        grep -q '^http-port ' "$3/server.log" && break
        sleep 0.1
    done
    ws_port=$(awk '/^ws-port /{print $2}' "$3/server.log")
    http_port=$(awk '/^http-port /{print $2}' "$3/server.log")
    [ -n "$ws_port" ] && [ -n "$http_port" ] || { cat "$3/server.log"; echo "no ports from the test server"; exit 1; }
}

# A folder for one play test's logs, and a cleanup at exit that stops the client and the
# server when they still run (their ids in client_pid and server_pid) and removes the folder.
open_play_workspace() {
    work=$(mktemp -d)
    server_pid=""
    client_pid=""
    trap close_play_workspace EXIT
}
close_play_workspace() {
    [ -n "$client_pid" ] && kill "$client_pid" 2>/dev/null && wait "$client_pid" 2>/dev/null || true
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null || true
    rm -rf "$work"
}

# Checks that a log holds a fixed text; a miss is printed and sets status to 1.
expect_in_log() {  # file, fixed text
    grep -qF -- "$2" "$1" || { echo "missing in $(basename "$1"): $2"; status=1; }
}
