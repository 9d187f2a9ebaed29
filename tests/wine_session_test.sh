#!/usr/bin/env bash
# The Wine session that the build and the tests run in, tried from outside in
# a session of its own: several programs share it, nobody ends it under a
# running program, a program that outlives it anyway fails, and it ends by
# itself after its last program.
#
# Usage: wine_session_test.sh WINE_SESSION_SCRIPT SESSION_DIR
set -uo pipefail
session_script=$1
session=$2
export WINEPREFIX="$session/prefix" WINEDEBUG=-all

# Two test runs of one build folder at once take turns here: each ends its
# session under a program on purpose.
mkdir -p "$(dirname "$session")"
exec 7>>"$session.lock"
flock 7

work=$(mktemp -d)
cleanup() {
    kill $(jobs -p) 2>/dev/null
    "$session_script" stop "$session"
    # The wineserver of a session whose keeper was killed ends by itself
    # a few seconds later; the test leaves nothing running.
    timeout 60 wineserver -w
    rm -rf "$work"
}
trap cleanup EXIT
trap '' PIPE

failed=0
check() {
    local what=$1
    shift
    if "$@"; then echo "ok - $what"; else echo "not ok - $what"; failed=1; fi
}

# Polls a condition for up to a minute; the limit only keeps a broken session
# from hanging the test.
eventually() {
    local i
    for i in $(seq 600); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

keeper_pid() { cut -d' ' -f1 "$session/keeper" 2>/dev/null; }
# A process that has ended may stay a zombie for a while; that counts as ended.
runs() { [ -n "$1" ] && grep -q '^State:[[:space:]]*[^Z[:space:]]' "/proc/$1/status" 2>/dev/null; }
ended() { ! runs "$1"; }
display_gone() { ! xdpyinfo -display "$1" >/dev/null 2>&1; }
records_gone() { [ ! -e "$session/keeper" ] && [ ! -e "$session/display" ]; }

# Starts a program in the session that says "started", then waits for a line
# on its standard input and ends with exit code 3. Sets $program and $feed (the
# descriptor that gives it its line).
start_waiting_program() {
    local name=$1
    mkfifo "$work/$name.in"
    "$session_script" run "$session" cmd /c "echo started& set /p line=& exit 3" \
        <"$work/$name.in" >"$work/$name.out" 2>&1 &
    program=$!
    exec {feed}>"$work/$name.in"
    eventually grep -q started "$work/$name.out" ||
        { echo "the program did not start:"; cat "$work/$name.out"; exit 1; }
}

# Gives the program its line and returns its exit code.
finish_program() {
    # A program that is gone already has no reader left for its line.
    echo go >&"$feed" 2>/dev/null || true
    exec {feed}>&-
    local status=0
    wait "$program" || status=$?
    return "$status"
}

exit_code_of() { "$@" >"$work/last.out" 2>&1; echo $?; }

# --- Shared by several programs, and not ended under any of them.
start_waiting_program first
keeper=$(keeper_pid)
check "stop leaves a session alone while a program runs in it" \
    [ "$(exit_code_of "$session_script" stop "$session")" = 0 ]
check "the session is still up after that stop" runs "$keeper"
check "a second program runs in the same session at the same time" \
    [ "$(exit_code_of "$session_script" run "$session" cmd /c exit 0)" = 0 ]
check "and leaves it to the first" [ "$(keeper_pid)" = "$keeper" ]
status=0
finish_program || status=$?
check "the first program runs to its end and its exit code comes through" [ "$status" = 3 ]

# --- Ends by itself a few seconds after its last program.
display=$(cat "$session/display")
check "the session ends by itself after its last program" eventually ended "$keeper"
check "with its wineserver" timeout 60 wineserver -w
check "and its display" display_gone "$display"
check "and its records" records_gone

# --- A program that outlives its session fails, whatever its exit code.
start_waiting_program second
kill -KILL "$(keeper_pid)"
finish_program
status=$?
check "a program that outlived its session fails" [ "$status" != 0 ]
check "and says why" grep -q "the Wine session ended while" "$work/second.out"

exit "$failed"
