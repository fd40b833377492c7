#!/usr/bin/env bash
# The force-method program in the built complex, in tmux, as a student uses it: a new task from
# F3 with temperature changes, support settlements, forces in a given section and combinations
# typed by hand, through both header dialogs and every matrix page (one slip mended with
# "На начало ввода"), its report viewed and printed to a recording `lp`, then the task corrected
# through the menu's old-data item, with its backup, and the same report from `stroymeh compute`.
# Arguments: the stroymeh executable, the build's data folder.
set -u
SESSION=forces
. "$(dirname "$0")/../support/program_session.sh"
report() { iconv -f CP866 -t UTF-8 "$1" | tr -d '\r'; }
report_has() { report "$WORK/TASK.txt" 2>/dev/null | grep -qF -- "$1"; }
# One matrix page: its entries typed in turn, then its default button.
page() {
  expect "ЗНАЧЕНИЯ ЭЛЕМЕНТОВ МАТРИЦЫ"
  local first=1
  for value in "$@"; do
    [ $first = 1 ] || keys Tab
    first=0
    text "$value"
  done
  keys Enter
}

start_complex

# --- a new task from F3 ---
keys F3
expect "Имя Нового файла"
text TASK
keys Enter
expect "TASK.txt ?"
keys Enter
expect "Студент группы:"
text "СТ-21"; keys Tab
text "Петров"; keys Tab
text 1; keys Tab         # N
text 2; keys Tab         # M
text 0; keys Tab         # NDEF
text 2; keys Tab         # V
keys Tab                 # all three kinds of actions, as they stand
keys Down; keys Tab      # forces in arbitrary sections
keys Down; keys Down     # combinations by hand
keys Tab
text 1; keys Tab         # NB
keys F1                  # the help of the flexibility matrices' switch
expect "Формировать автоматически\" - по длинам"
keys Escape
expect_gone "Формировать автоматически\" - по длинам"
keys Enter               # ready-made flexibility matrices
expect "(NBT)"
expect "(NC)...."
text 1; keys Tab         # NBT
text 1; keys Tab         # MC
text 1; keys Tab         # MS
text 2; keys Enter       # NC
expect "П(1),П(2),...,П(1)"
page 2
expect "ПТ(1),ПТ(2),...,ПТ(1)"
page 1
expect "РАЗМЕРНОСТЬЮ 2x1"
page 1 0.5
expect "РАЗМЕРНОСТЬЮ 2x2"
page 10 5
expect "СТОЛБЕЦ - 2"
page 0 2                 # a slip: -4 was meant
expect "В(1)  РАЗМЕРЫ  2x2"
# Back to the start: the header and every array typed so far come again as they were.
text 2; keys Tab; text 1; keys Tab; text 1; keys Tab; text 2; keys Tab
keys Tab                 # past "Сохранить" to "На начало ввода"
keys Enter
expect "Студент группы:"
screen | grep -qF "Петров" || fail "the header was not kept"
keys Enter
expect "(NBT)"
keys Enter
page
page
expect "РАЗМЕРНОСТЬЮ 2x1"
page
expect "СТОЛБЕЦ - 1"
page
expect "СТОЛБЕЦ - 2"
page -4 2
expect "В(1)  РАЗМЕРЫ  2x2"
page                     # as typed before the restart
expect "ВТ(1)  РАЗМЕРЫ  1x1"
page 0.01
expect "ТЕМПЕРАТУРНЫХ ПЕРЕМЕЩЕНИЙ"
page 1                   # [LT]
expect "(РАЗМЕРЫ 1x2)"
page 30                  # [T]
page -10
expect "РАЗМЕРЫ МАТРИЦЫ 1x1"
page 1                   # [RC]
expect "(РАЗМЕР 1x2)"
page 0.01                # [DC]
page 0
expect "[LO]"
page 0.5
expect "[LFO]"
page 3
page 1
expect "РАЗМЕРЫ2x2"
page 1 1                 # [CS]
page 1 0
expect "/TASK.txt"
expect "ДЛЯ КОНТРОЛЯ: ИСХОДНЫЕ ДАННЫЕ ЗАДАЧИ"
expect "УСИЛИЯ ОТ ЗАДАННЫХ ВОЗДЕЙСТВИЙ [LS]"
report "$WORK/TASK.txt" | grep -qF "  10.00  -4.00" || fail "[LS] in the report"
report "$WORK/TASK.txt" | grep -qF "      D1   !    3.5000  !" || fail "[D] in the report"
report "$WORK/TASK.txt" | grep -qF "      D1F  !   35.2900   -6.1000  !" || fail "[DF] in the report"
report "$WORK/TASK.txt" | grep -qF "      X1   !  -10.0829    1.7429  !" || fail "[X] in the report"
report "$WORK/TASK.txt" | grep -qF "!   -0.1700  !( 1)     !   -2.0414  !( 2)" || fail "the design forces"

# Printing: from the line ".." on, without the lines that begin with "*".
keys F5
expect "Распечатать результаты счета из файла"
keys Enter
check_print "$WORK/TASK.txt"
cp "$WORK/TASK.dat" "$WORK/first.dat"

# --- the task corrected: menu "3 Метод сил", "2 Со старыми данными"; the section's load 5 ---
keys F10
text 3
text 2
expect "Имя файла данных"
text TASK
keys Enter
expect "TASK.txt ?"
keys Enter
expect "ТРЕБУЕТСЯ ИСПРАВЛЯТЬ ДАННЫЕ?"
keys Enter
expect "Студент группы:"
keys Enter
expect "(NBT)"
keys Enter
for _ in $(seq 1 14); do page; done   # П to [LO] as they stand
expect "[LFO]"
page 5
page
page
page
# The report is replaced whole, so the first sight of the new forces is the whole new report.
wait_until report_has "!    1.8300  !( 1)     !   -0.0414  !( 2)" || fail "the corrected report"
cmp -s "$WORK/TASK.bak" "$WORK/first.dat" || fail "the backup is not the old data file"
"$EXE" compute "$WORK/TASK.dat" "$WORK/computed.txt" 2>>"$WORK/err" || fail "compute"
cmp -s "$WORK/computed.txt" "$WORK/TASK.txt" || fail "compute gives another report"

keys M-x
expect "EXIT=0"
[ -s "$WORK/err" ] && fail "standard error is not empty"
echo "PASS"
