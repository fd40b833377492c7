# Sourced by the tests that drive a built program in tmux: a private tmux server, a scratch
# folder removed on exit, and ways to read and type into the session's screen.
# Set SESSION (the session's name) before sourcing. Exits 77 (skipped) when tmux is missing.
command -v tmux >/dev/null || { echo "SKIP: tmux is not installed"; exit 77; }
export LC_ALL=C.UTF-8
SCRATCH=$(mktemp -d)
T="tmux -L stroymeh-$SESSION-$$ -f /dev/null"
# One server for the whole test, kept when a test ends its last session to start the next one
# (else the next session may reach the server while it exits).
$T start-server \; set -s exit-empty off
cleanup() { $T kill-server 2>/dev/null; rm -rf "$SCRATCH"; }
trap cleanup EXIT

screen() { $T capture-pane -p -t "$SESSION"; }
# Extra lines a test wants after the screen when it fails (a function it may define).
fail_details() { :; }
fail() {
  echo "FAIL: $*"
  echo "---- the screen ----"
  screen
  fail_details
  exit 1
}
# Waits until the command succeeds; TRIES of 0.1 s, 100 unless WAIT_TRIES says otherwise.
wait_until() {
  for _ in $(seq 1 "${WAIT_TRIES:-100}"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
on_screen() { screen | grep -qF -- "$1"; }
off_screen() { ! on_screen "$1"; }
# Waits until the text is on the screen (wait_for) or off it (wait_gone).
wait_for() { wait_until on_screen "$1"; }
wait_gone() { wait_until off_screen "$1"; }
expect() { wait_for "$1" || fail "\"$1\" did not appear (${2:-on the screen})"; }
expect_gone() { wait_gone "$1" || fail "\"$1\" stays on the screen"; }
# Keys by name, and text typed as it is. Keys typed ahead wait in the terminal for the program in
# their order; only a lone Escape needs its effect awaited before the next key, or the two arrive
# together and read as Alt with that key.
keys() { $T send-keys -t "$SESSION" "$@"; }
# "--": a value that begins with a minus sign (a negative number) is no option of send-keys.
text() { $T send-keys -t "$SESSION" -l -- "$1"; }
# Waits until the file is there and not empty (the tries as the second argument).
wait_file() { WAIT_TRIES=${2:-${WAIT_TRIES:-100}} wait_until test -s "$1"; }
# Waits until a shell has drawn its prompt in the session (the first text on the screen).
has_text() { screen | grep -q '[^[:space:]]'; }
wait_prompt() { wait_until has_text || fail "no shell prompt"; }

# A working folder (the first argument) with the instruction texts and the help file from the
# build's data folder (the second), as ./run.sh prepares it.
working_folder() {
  mkdir -p "$1"
  cp "$2"/*.doc "$2"/zebrhl.hlp "$1"/ || fail "no instruction or help files in $2"
}
