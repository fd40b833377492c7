#!/usr/bin/env bash
# The stability program in the built complex, in tmux, as a student uses it: a portal frame with
# sway (the joint rotations Z1, Z2 and the sway Z3; two columns and a beam, all clamped at both
# ends) typed in from the menu "5 Устойчивость" through the file dialog, the header, the four
# element pages and the three columns of [A], the three progress messages, the critical
# parameter and the buckling mode read in the report window, the report printed to a recording
# `lp`, then the task corrected through the old-data item with its backup, and quitting.
# Arguments: the stroymeh executable, the build's data folder, the stability golden files.
set -u
GOLDEN=$(realpath "$3")
SESSION=stability
. "$(dirname "$0")/../support/program_session.sh"
# One page of values: each typed into its entry, Tab to the next, Enter on the default button.
page() {
  local first=1
  for v in "$@"; do
    [ $first = 1 ] || keys Tab
    first=0
    text "$v"
  done
  keys Enter
}
# A progress message by the line it adds to the one before, closed with "Далее".
progress() {
  expect "$1"
  expect "Далее"
  keys Enter
}

start_complex

# --- a new task: menu "5 Устойчивость", "1 С новыми данными ..." ---
keys F10
text 5
expect "С новыми данными"
text 1
expect "Имя Нового файла"
text PORTAL
keys Enter
expect "PORTAL.txt ?"
keys Enter
expect "СТЕПЕНЬ КИНЕМАТИЧЕСКОЙ НЕОПРЕДЕЛИМОСТИ"
page "ПГС-3" "Кузнецов" 3 3
expect "НОМЕРА ТИПОВ ЭЛЕМЕНТОВ - 3 целых чисел"
page 1 1 1
expect "ВВОДИТЕ КОЭФФИЦИЕНТЫ, ВЫРАЖАЮЩИЕ ПРОДОЛЬНЫЕ СИЛЫ"
page 1 2 0
expect "ОТНОСИТЕЛЬНЫЕ ПОГОННЫЕ ЖЕСТКОСТИ ЭЛЕМЕНТОВ"
page 1 1 2
expect "ДЛИНЫ  ЭЛЕМЕНТОВ"
page 4 4 6
expect "(размер 9*3)"
expect "СТОЛБЕЦ - 1"
page 0 0 1 0 0 0 1 0 0
expect "СТОЛБЕЦ - 2"
page 0 0 0 0 0 1 0 0 1
expect "СТОЛБЕЦ - 3"
page 0 1 0 0 1 0 0 0 0
progress "ВЫЧИСЛЕH КОРЕHЬ УРАВHЕHИЯ УСТОЙЧИВОСТИ"
progress "ОПРЕДЕЛЕH СОБСТВЕHHЫЙ ВЕКТОР ПЕРЕМЕЩЕHИЙ"
progress "ИССЛЕДОВАHЫ СКРЫТЫЕ ФОРМЫ ПОТЕРИ УСТ-ТИ"
expect "/PORTAL.txt"
expect "ДЛЯ КОНТРОЛЯ: ИСХОДНЫЕ ДАННЫЕ ЗАДАЧИ"

cmp -s "$WORK/PORTAL.dat" "$GOLDEN/portal_frame.dat" || fail "the data file differs from portal_frame.dat"
cmp -s "$WORK/PORTAL.txt" "$GOLDEN/portal_frame.txt" || fail "the report differs from portal_frame.txt"

# The critical parameter and the buckling mode, further down in the report window.
for _ in 1 2 3; do keys PageDown; done
expect "КРИТИЧЕСКОЕ ЗНАЧЕНИЕ ПАРАМЕТРА V: VCR= 3.3506"
keys PageDown
expect "B( 3)= 10.858"

# Printing: from the line ".." on, without the lines that begin with "*".
keys F5
expect "Распечатать результаты счета из файла"
keys Enter
check_print "$GOLDEN/portal_frame.txt"
keys F2

# --- the same task corrected: the second column carries 3F instead of 2F ---
keys F10
text 5
expect "Со старыми данными"
text 2
expect "Имя файла данных"
text PORTAL
keys Enter
expect "PORTAL.txt ?"
keys Enter
expect "ТРЕБУЕТСЯ ИСПРАВЛЯТЬ ДАННЫЕ?"
keys Enter
expect "СТЕПЕНЬ КИНЕМАТИЧЕСКОЙ НЕОПРЕДЕЛИМОСТИ"
keys Enter
expect "НОМЕРА ТИПОВ ЭЛЕМЕНТОВ - 3 целых чисел"
keys Enter
expect "КОЭФФИЦИЕНТЫ"
expect "2.00"
keys Tab
text 3
keys Enter
expect "ОТНОСИТЕЛЬНЫЕ ПОГОННЫЕ ЖЕСТКОСТИ"
keys Enter
expect "ДЛИНЫ  ЭЛЕМЕНТОВ"
keys Enter
for c in 1 2 3; do
  expect "СТОЛБЕЦ - $c"
  keys Enter
done
progress "ВЫЧИСЛЕH КОРЕHЬ УРАВHЕHИЯ УСТОЙЧИВОСТИ"
progress "ОПРЕДЕЛЕH СОБСТВЕHHЫЙ ВЕКТОР ПЕРЕМЕЩЕHИЙ"
progress "ИССЛЕДОВАHЫ СКРЫТЫЕ ФОРМЫ ПОТЕРИ УСТ-ТИ"
expect "/PORTAL.txt"
cmp -s "$WORK/PORTAL.bak" "$GOLDEN/portal_frame.dat" || fail "the backup is not the old data file"
iconv -f CP866 -t UTF-8 "$WORK/PORTAL.txt" | grep -qF "          1             3.0000        1.0000        4.000" ||
  fail "the corrected report"

keys M-x
expect "EXIT=0"
[ -s "$WORK/err" ] && fail "standard error is not empty"
echo "PASS"
