#!/usr/bin/env bash
# The arch program in the built complex, in tmux, as a student uses it: the start-up notice, the
# instruction text (F8), a new task typed in from F4 through the file dialog, the three dialogs
# and the load table, the report window, printing it to a recording `lp`, then the task
# corrected through the menu's old-data item with its backup, and quitting.
# Arguments: the stroymeh executable, the build's data folder, the arch golden files.
set -u
GOLDEN=$(realpath "$3")
SESSION=arch
. "$(dirname "$0")/../support/program_session.sh"

start_complex

# The instruction text of the arch program, then closed.
keys F8
expect "ИНСТРУКЦИЯ К ПРОГРАММЕ РАСЧЕТА ТРЕХШАРНИРНЫХ АРОК"
keys F2
wait_gone "ИНСТРУКЦИЯ К ПРОГРАММЕ" || fail "F2 did not close the instruction"

# --- a new task: the worked example of the instruction text ---
keys F4
expect "Имя Нового файла"
text EXAMPLE
keys Enter
expect "EXAMPLE.txt ?"
keys Enter
expect "Студент группы:"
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
expect "ЧИСЛО СОСРЕДОТОЧЕННЫХ СИЛ NF="
text 1; keys Tab
text 0; keys Tab
text 0; keys Tab
text 0; keys Enter
expect "Нагрузка - СОСРЕДОТОЧЕННЫЕ СИЛЫ"
text 10; keys Tab
text 5; keys Enter
expect "/EXAMPLE.txt"
expect "АРКА ПАРАБОЛИЧЕСКАЯ (IND = 1)"

cmp -s "$WORK/EXAMPLE.dat" "$GOLDEN/example.dat" || fail "the data file differs from example.dat"
cmp -s "$WORK/EXAMPLE.txt" "$GOLDEN/example.txt" || fail "the report differs from example.txt"

# Printing: from the line ".." on, without the lines that begin with "*".
keys F5
expect "Распечатать результаты счета из файла"
keys Enter
check_print "$GOLDEN/example.txt"

# --- the same task corrected: menu "2 Арка", "2 Со старыми данными..." ---
keys F10
text 2
text 2
expect "Имя файла данных"
text EXAMPLE
keys Enter
expect "EXAMPLE.txt ?"
keys Enter
expect "ТРЕБУЕТСЯ ИСПРАВЛЯТЬ ДАННЫЕ?"
keys Enter
expect "Студент группы:"
keys Enter
expect "ЧИСЛО СОСРЕДОТОЧЕННЫХ СИЛ NF="
keys Enter
expect "Нагрузка - СОСРЕДОТОЧЕННЫЕ СИЛЫ"
text 20
keys Enter
expect "F( 1)= 20.00"
cmp -s "$WORK/EXAMPLE.bak" "$GOLDEN/example.dat" || fail "the backup is not the old data file"
iconv -f CP866 -t UTF-8 "$WORK/EXAMPLE.txt" | grep -qF "ВЕРТИКАЛЬНЫЕ VA =  15.0000" || fail "the corrected report"

keys M-x
expect "EXIT=0"
[ -s "$WORK/err" ] && fail "standard error is not empty"
echo "PASS"
