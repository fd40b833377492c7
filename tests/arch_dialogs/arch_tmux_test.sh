#!/usr/bin/env bash
# The arch program in the built complex, in tmux, as a student uses it: the start-up notice, the
# instruction text (F8), a new task typed in from F4 through the file dialog, the three dialogs
# and the load table, the report window, printing it to a recording `lp`, then the task
# corrected through the menu's old-data item with its backup, and quitting.
# Arguments: the stroymeh executable, the build's data folder, the arch golden files.
set -u
EXE=$(realpath "$1")
DATA=$(realpath "$2")
GOLDEN=$(realpath "$3")
WORK=$(mktemp -d)
SOCK=archdlg$$
T="tmux -L $SOCK -f /dev/null"
cleanup() { $T kill-server 2>/dev/null; rm -rf "$WORK"; }
trap cleanup EXIT

screen() { $T capture-pane -p -t arch; }
fail() {
  echo "FAIL: $*"
  echo "--- screen ---"
  screen
  [ -s "$WORK/err" ] && { echo "--- standard error ---"; cat "$WORK/err"; }
  exit 1
}
wait_for() {
  for _ in $(seq 1 200); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "no '$1' on the screen"
}
wait_file() {
  for _ in $(seq 1 200); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  fail "no file $1"
}
keys() { $T send-keys -t arch "$@"; sleep 0.1; }
text() { $T send-keys -t arch -l "$1"; sleep 0.1; }

# The folder the student works in: the instruction and help files, and a printer client that
# records what it is given.
cp "$DATA"/*.doc "$DATA"/zebrhl.hlp "$WORK"/ || fail "the data files of the build"
mkdir "$WORK/bin"
cat > "$WORK/bin/lp" <<LP
#!/bin/sh
echo "\$#" > "$WORK/lp-args"
cat > "$WORK/printed.txt"
LP
chmod +x "$WORK/bin/lp"

$T new-session -d -s arch -x 80 -y 25 -e LANG=C.UTF-8 -e LC_ALL=C.UTF-8 "bash --norc --noprofile -i" || fail "tmux"
$T set -g window-size manual
sleep 0.3
keys -l "PS1='$ '; cd '$WORK'; clear"
keys Enter
keys -l "PATH='$WORK/bin':\$PATH LANG=C.UTF-8 '$EXE' 2>'$WORK/err'; echo EXIT=\$?"
keys Enter

wait_for "В Н И М А Н И Е"
keys Enter
# The instruction text of the arch program, then closed.
keys F8
wait_for "ИНСТРУКЦИЯ К ПРОГРАММЕ РАСЧЕТА ТРЕХШАРНИРНЫХ АРОК"
keys F2
sleep 0.3
screen | grep -qF "ИНСТРУКЦИЯ К ПРОГРАММЕ" && fail "F2 did not close the instruction"

# --- a new task: the worked example of the instruction text ---
keys F4
wait_for "Имя Нового файла"
text EXAMPLE
keys Enter
wait_for "EXAMPLE.txt ?"
keys Enter
wait_for "Студент группы:"
text "СТ-21"; keys Tab
text "Иванов"; keys Tab
keys Tab                 # parabola
keys Tab                 # no tie
keys Down; keys Tab      # symmetric
keys Down; keys Tab      # supports at one level
keys Down; keys Tab      # the support's axis vertical
text 20; keys Tab
text 5; keys Tab
text 1; keys Enter
wait_for "ЧИСЛО СОСРЕДОТОЧЕННЫХ СИЛ NF="
text 1; keys Tab
text 0; keys Tab
text 0; keys Tab
text 0; keys Enter
wait_for "Нагрузка - СОСРЕДОТОЧЕННЫЕ СИЛЫ"
text 10; keys Tab
text 5; keys Enter
wait_for "/EXAMPLE.txt"
wait_for "АРКА ПАРАБОЛИЧЕСКАЯ (IND = 1)"

cmp -s "$WORK/EXAMPLE.dat" "$GOLDEN/example.dat" || fail "the data file differs from example.dat"
cmp -s "$WORK/EXAMPLE.txt" "$GOLDEN/example.txt" || fail "the report differs from example.txt"

# Printing: from the line ".." on, without the lines that begin with "*".
keys F5
wait_for "Распечатать результаты счета из файла"
keys Enter
wait_file "$WORK/printed.txt"
sleep 0.3
iconv -f CP866 -t UTF-8 "$GOLDEN/example.txt" | tr -d '\r' | sed -n '/^\.\.$/,$p' | grep -v '^\*' > "$WORK/expected-print.txt"
cmp -s "$WORK/printed.txt" "$WORK/expected-print.txt" || {
  diff "$WORK/expected-print.txt" "$WORK/printed.txt" | head -20
  fail "the printout"
}
[ "$(cat "$WORK/lp-args")" = 0 ] || fail "lp was given arguments"

# --- the same task corrected: menu "2 Арка", "2 Со старыми данными..." ---
keys F10
text 2
text 2
wait_for "Имя файла данных"
text EXAMPLE
keys Enter
wait_for "EXAMPLE.txt ?"
keys Enter
wait_for "ТРЕБУЕТСЯ ИСПРАВЛЯТЬ ДАННЫЕ?"
keys Enter
wait_for "Студент группы:"
keys Enter
wait_for "ЧИСЛО СОСРЕДОТОЧЕННЫХ СИЛ NF="
keys Enter
wait_for "Нагрузка - СОСРЕДОТОЧЕННЫЕ СИЛЫ"
text 20
keys Enter
wait_for "F( 1)= 20.00"
cmp -s "$WORK/EXAMPLE.bak" "$GOLDEN/example.dat" || fail "the backup is not the old data file"
iconv -f CP866 -t UTF-8 "$WORK/EXAMPLE.txt" | grep -qF "ВЕРТИКАЛЬНЫЕ VA =  15.0000" || fail "the corrected report"

keys M-x
wait_for "EXIT=0"
[ -s "$WORK/err" ] && fail "standard error is not empty"
echo "PASS"
