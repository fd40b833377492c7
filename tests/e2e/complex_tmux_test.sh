#!/usr/bin/env bash
# Drives the built complex in tmux the way ./run.sh starts it (in a working folder holding the
# instruction and help files): the start-up notice, the desktop, F7, F1, the clock, Alt-X and the
# terminal given back; then the start without a controlling terminal. Exit 77 (skipped) when
# tmux is missing.
set -u
exe=${1:?usage: complex_tmux_test.sh path/to/stroymeh path/to/build/data}
data=${2:?usage: complex_tmux_test.sh path/to/stroymeh path/to/build/data}
[ -x "$exe" ] || { echo "FAIL: $exe is not an executable"; exit 1; }
exe=$(cd "$(dirname "$exe")" && pwd)/$(basename "$exe")
SESSION=main
. "$(dirname "$0")/../support/tmux_session.sh"
tmp=$SCRATCH

flags() { $T display -p -t main '#{alternate_on} #{cursor_flag} #{mouse_any_flag} #{keypad_flag}'; }

working_folder "$tmp/work" "$data"

$T new-session -d -s main -x 80 -y 25 \
  "cd '$tmp/work'; stty -g > '$tmp/stty.before'; while [ ! -e '$tmp/go' ]; do sleep 0.05; done; '$exe'; echo \$? > '$tmp/rc'; stty -g > '$tmp/stty.after'; exec sleep 600"
# The terminal's state before the program starts, then the start.
wait_file "$tmp/stty.before" || fail "the pane did not start"
before_flags=$(flags)
touch "$tmp/go"

expect "В Н И М А Н И Е" "the start-up notice"
expect "Это окно появляется только один раз" "the start-up notice"
keys Enter
wait_gone "В Н И М А Н И Е" || fail "the notice stayed after Enter"
expect "1 Сервис  2 Арка  3 Метод сил" "the menu bar"
expect "F10Меню" "the status line"
screen | sed -n 12p | grep -qF "░░░░░░░░" || fail "no desktop pattern"

# The clock in the top-right corner ticks.
clock() { screen | head -1 | awk '{print $NF}'; }
first=$(clock)
[[ $first =~ ^[0-9]{2}:[0-9]{2}:[0-9]{2}$ ]] || fail "no clock in the corner: \"$first\""
ticked() { [ "$(clock)" != "$first" ]; }
WAIT_TRIES=30 wait_until ticked || fail "the clock stands still at $first"

keys F7
expect "Prawila.doc" "F7 opens the rules"
expect "ПРАВИЛА РАБОТЫ С КОМПЛЕКСОМ" "the rules' text"

keys F1
expect " Help " "F1 opens the help window"
keys Escape
wait_gone " Help " || fail "Esc left the help window open"

keys M-x
wait_file "$tmp/rc" || fail "Alt-X did not end the program"
[ "$(cat "$tmp/rc")" = 0 ] || fail "exit status $(cat "$tmp/rc") after Alt-X"
wait_file "$tmp/stty.after" || fail "no terminal modes after the end"
cmp -s "$tmp/stty.before" "$tmp/stty.after" || fail "the terminal modes differ after the end"
after_flags=$(flags)
[ "$before_flags" = "$after_flags" ] || fail "terminal state before \"$before_flags\", after \"$after_flags\""
screen | grep -qF "░" && fail "the desktop is still on the screen after the end"

# Without a controlling terminal: one line on standard output, exit status 1, nothing else.
(cd "$tmp/work" && setsid -w "$exe" </dev/null >"$tmp/out" 2>"$tmp/err")
rc=$?
[ "$rc" = 1 ] || { echo "FAIL: exit status $rc without a terminal"; exit 1; }
[ "$(wc -l <"$tmp/out")" = 1 ] || { echo "FAIL: not one line:"; cat "$tmp/out"; exit 1; }
grep -q "^Невозможно открыть терминал " "$tmp/out" || { echo "FAIL: $(cat "$tmp/out")"; exit 1; }
[ -s "$tmp/err" ] && { echo "FAIL: standard error: $(cat "$tmp/err")"; exit 1; }

echo "PASS"
