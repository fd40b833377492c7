#!/usr/bin/env bash
# The demonstration program in tmux: Cyrillic text and box characters, F10, Alt+letters, mouse
# clicks, a resize to 40x12 and back, Ctrl+Z and fg, and the terminal given back as it was after
# quit and after SIGTERM (modes, alternate screen, mouse reporting), with standard error shown
# after the screen is given back.
set -u
DEMO=$1
SESSION=demo
. "$(dirname "$0")/../../support/tmux_session.sh"
WORK=$SCRATCH
WAIT_TRIES=60

# A mouse click at a 0-based cell, as an xterm reports it (SGR form).
click() {
  $T send-keys -t demo -l $'\e'"[<0;$(($1 + 1));$(($2 + 1))M"$'\e'"[<0;$(($1 + 1));$(($2 + 1))m"
}
row() { screen | sed -n "$(($1 + 1))p"; }
row_has() { row "$1" | grep -qF -- "$2"; }
# Waits until row N (0-based) holds the text.
wait_row() { wait_until row_has "$1" "$2" || fail "${3:-no '$2' in row $1}"; }
flag() { $T display -p -t demo "#{$1}"; }
alternate_off() { [ "$(flag alternate_on)" = 0 ]; }
shell() { keys -l "$1"; keys Enter; }

$T new-session -d -s demo -x 80 -y 25 -e LANG=C.UTF-8 -e LC_ALL=C.UTF-8 "bash --norc --noprofile -i" || fail "tmux"
$T set -g window-size manual
wait_prompt
shell "PS1='$ '; stty -g > $WORK/before; clear"

# --- the screen and the keys ---
shell "$DEMO 2>$WORK/err1; echo EXIT1=\$?; stty -g > $WORK/after1"
expect "Окно 2: текст на русском языке"
[ "$(flag alternate_on)" = 1 ] || fail "the alternate screen is not in use"
[ "$(flag mouse_any_flag)" = 1 ] || fail "mouse reporting is off"
row 0 | grep -qF "Файл  Окна" || fail "menu bar"
row 24 | grep -qF "F3 Диалог  F2 Закрыть  F10 Меню  Alt-X Выход" || fail "status line"
screen | grep -qF "╔══════════ В Н И М А Н И Е ! ══════════╗" || fail "box characters"
row 1 | grep -qF "░░░░░░░░" || fail "desktop pattern"
row 7 | grep -qF "╔═[■]" || fail "the active window's frame"
row 2 | grep -qF "┌───" || fail "the passive window's frame"

# F10 activates the bar, Enter opens the first box, Esc twice leaves.
keys F10
keys Enter
expect "Диалог...  F3"
keys Escape
expect_gone "Диалог...  F3"
keys Escape
# Alt+letters: "~Ф~айл" by the key of Ф (A), "~О~кна" by the key of О (J).
keys M-a
expect "Диалог...  F3"
keys Escape
keys Escape
expect_gone "Диалог...  F3"
keys M-j
expect "Новое окно  F5"
keys y  # "~Н~овое окно" by the key of Н (Y)
expect "Окно 3"
# A mouse click brings the first window up (its frame turns double).
click 3 12
wait_row 2 "╔═[■]" "a click did not activate the first window"
# The status line item opens the dialog; typing Cyrillic into its input line; Enter.
click 4 24
expect "ВСЕ ЭЛЕМЕНТЫ"
keys -l "Петров"
expect "Петров"
# A bracketed paste arrives in the input line as text (replacing what entering selected).
keys Home
$T set-buffer -b fw "Сидоров"
$T paste-buffer -p -b fw -t demo
expect "Сидоров"
keys Home
for _ in 1 2 3 4 5 6 7; do keys DC; done
keys Enter
expect "фамилия 'Петров'"
keys Enter
expect_gone "фамилия 'Петров'"
# A click on a dialog button.
keys F3
expect "ВСЕ ЭЛЕМЕНТЫ"
pos=$(screen | grep -n "Отказ" | head -1)
y=$((${pos%%:*} - 1))
line=${pos#*:}
prefix=${line%%Отказ*}
x=$(printf '%s' "$prefix" | wc -m)
click "$x" "$y"
expect "команда 11"
keys Enter
expect_gone "команда 11"

# --- resize to 40x12 and back ---
$T resize-window -t demo -x 40 -y 12
wait_row 11 "F3 Диалог" "status line after the resize"
[ "$(screen | wc -l)" -le 12 ] || fail "not resized"
row 0 | grep -qF "Файл" || fail "menu bar after the resize"
keys F3
expect "ВИДЫ ВОЗДЕЙСТВИЙ"  # the centred dialog is larger than the screen: clipped
keys Escape
expect "команда 11"
keys Enter
$T resize-window -t demo -x 80 -y 25
wait_row 24 "Alt-X Выход" "status line after resizing back"
wait_row 0 "Файл  Окна" "menu bar after resizing back"

# --- quit ---
keys M-x
expect "EXIT1=0"
wait_file "$WORK/after1" || fail "no terminal modes after quit"
cmp -s "$WORK/before" "$WORK/after1" || fail "terminal modes differ after quit"
[ "$(flag alternate_on)" = 0 ] || fail "the alternate screen stays on after quit"
[ "$(flag mouse_any_flag)" = 0 ] || fail "mouse reporting stays on after quit"
[ "$(flag cursor_flag)" = 1 ] || fail "the cursor stays hidden after quit"
grep -qF "демо: команда 10, фамилия 'Петров'" "$WORK/err1" || fail "standard error lost: $(cat "$WORK/err1")"

# Standard error on the terminal: what was written while the screen was up shows after it.
shell "clear; $DEMO; echo EXIT2=\$?"
expect "Alt-X Выход"
keys F3
expect "ВСЕ ЭЛЕМЕНТЫ"
keys Escape
expect "команда 11"
keys Enter
keys M-x
expect "EXIT2=0"
screen | grep -qF "демо: команда 11" || fail "standard error written while the screen was up is not shown after"

# Redirected standard output and error do not disturb the screen.
shell "clear; $DEMO >$WORK/out3 2>$WORK/err3 </dev/null; echo EXIT3=\$?"
expect "Alt-X Выход"
keys M-x
expect "EXIT3=0"
grep -qF "демо: конец" "$WORK/err3" || fail "redirected standard error"

# --- Ctrl+Z, then fg: the terminal is given back while stopped and taken again after ---
shell "clear; $DEMO"
expect "Окно 2: текст на русском языке"
keys C-z
expect "Stopped"
[ "$(flag alternate_on)" = 0 ] || fail "the alternate screen stays on while stopped"
[ "$(flag mouse_any_flag)" = 0 ] || fail "mouse reporting stays on while stopped"
shell "stty -g > $WORK/stopped; fg"
expect "Окно 2: текст на русском языке"
expect "Alt-X Выход"
[ "$(flag mouse_any_flag)" = 1 ] || fail "mouse reporting not back after fg"
cmp -s "$WORK/before" "$WORK/stopped" || fail "terminal modes differ while stopped"
keys F3
expect "ВСЕ ЭЛЕМЕНТЫ"
keys Escape
expect "команда 11"
keys Enter
keys M-x
# What is typed next is the shell's only once the program has let the terminal go.
wait_until alternate_off || fail "Alt-X did not end the demonstration"
shell "stty -g > $WORK/after5; echo DONE5"
expect "DONE5"
cmp -s "$WORK/before" "$WORK/after5" || fail "terminal modes differ after Ctrl+Z and quit"

# --- SIGTERM ---
shell "clear; $DEMO --pidfile $WORK/pid; echo EXIT4=\$?; stty -g > $WORK/after4"
expect "Alt-X Выход"
kill -TERM "$(cat "$WORK/pid")"
expect "EXIT4=143"
wait_file "$WORK/after4" || fail "no terminal modes after SIGTERM"
cmp -s "$WORK/before" "$WORK/after4" || fail "terminal modes differ after SIGTERM"
[ "$(flag alternate_on)" = 0 ] || fail "the alternate screen stays on after SIGTERM"
[ "$(flag mouse_any_flag)" = 0 ] || fail "mouse reporting stays on after SIGTERM"
# --- SIGINT (Ctrl+C) ---
# (the shell abandons the rest of a command line whose job died of SIGINT: the checks come after)
shell "clear; $DEMO"
expect "Alt-X Выход"
keys C-c
expect_gone "Alt-X Выход"
shell "echo EXIT6=\$?; stty -g > $WORK/after6"
expect "EXIT6=130"
wait_file "$WORK/after6" || fail "no terminal modes after SIGINT"
cmp -s "$WORK/before" "$WORK/after6" || fail "terminal modes differ after SIGINT"
[ "$(flag alternate_on)" = 0 ] || fail "the alternate screen stays on after SIGINT"

# --- NO_COLOR: the monochrome palette, attributes only ---
shell "clear; NO_COLOR=1 $DEMO; echo EXIT7=\$?"
expect "Alt-X Выход"
$T capture-pane -e -p -t demo > "$WORK/mono"
grep -qE $'\e\\[(3|4)[0-7]m|\e\\[(38|48);' "$WORK/mono" && fail "colours with NO_COLOR set"
grep -qF $'\e[7m' "$WORK/mono" || fail "no reverse video with NO_COLOR set"
keys M-x
expect "EXIT7=0"
echo "tmux test passed"
