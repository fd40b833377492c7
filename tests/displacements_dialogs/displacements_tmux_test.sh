#!/usr/bin/env bash
# The displacement-method program in the built complex, in tmux, as a student uses it: from the
# menu "4 Метод перемещений", a portal frame with a load at a node and combinations formed
# automatically, then a task with a typed element stiffness matrix of order 8; each report
# viewed in its window and printed to a recording `lp`, and `stroymeh compute` of each
# saved data file giving the same report.
# Arguments: the stroymeh executable, the build's data folder.
set -u
SESSION=displacements
. "$(dirname "$0")/../support/program_session.sh"
# Types the values into a page's fields from the focused one on, Tab between them.
fill() {
  local first=1
  for v in "$@"; do
    [ $first = 1 ] || keys Tab
    first=0
    keys C-y
    text "$v"
  done
}
tabs() { for _ in $(seq 1 "$1"); do keys Tab; done; }
check_compute() {
  "$EXE" compute "$WORK/$1.dat" "$WORK/$1-again.txt" 2>>"$WORK/compute-err" || fail "compute $1.dat"
  cmp -s "$WORK/$1.txt" "$WORK/$1-again.txt" || fail "compute of $1.dat gives another report"
}
report_has() {
  iconv -f CP866 -t UTF-8 "$WORK/$1" | grep -qF -- "$2" || fail "\"$2\" is not in $1"
}

start_complex

# --- the portal frame: columns AB and DC (h = 4, i = 1), beam BC (l = 6, i = 2); Z1, Z2 the
# rotations of B and C, Z3 the sway; variant 1 q = 10 on BC, variant 2 P = 5 at B along Z3 ---
keys F10; text 4; text 1
expect "Имя Нового файла"
text PORTAL; keys Enter
expect "PORTAL.txt ?"
keys Enter
expect "Студент группы:"
text "ПГС-1"; keys Tab
text "Петров"; keys Tab
text 3; keys Tab          # nk
text 2; keys Tab          # V
text 3; keys Tab          # m
text 9; keys Tab          # ma
keys C-y; text 1; keys Tab  # mu: the load P along Z3
keys Tab                  # through [K]
keys Down; keys Tab       # combinations formed automatically
keys Tab                  # all elements typical
keys Enter                # [K] formed automatically
expect "П(1),П(2),...,П(3)"
fill 3 3 3; keys Enter
expect "Т(1),Т(2),...,T(3)"
fill 1 1 1; keys Enter
expect "L1,L2,...,L3"
fill 4 6 4; keys Enter
expect "С1,С2,...,С3"
fill 1 2 1; keys Enter
expect "(РАЗМЕР 9x3)"
fill 0 0 1 1 0 0 0 0 0; keys Enter
expect "СТОЛБЕЦ - 2"
fill 0 0 0 0 0 1 0 0 1; keys Enter
expect "СТОЛБЕЦ - 3"
fill 0 1 0 0 0 0 0 1 0; keys Enter
expect "(РАЗМЕР 9x2)"
fill 0 0 0 -30 0 30 0 0 0; keys Enter
expect "СТОЛБЕЦ - 2"
keys Enter
expect "(РАЗМЕР 1x3)"
fill 0; keys Enter
expect "СТОЛБЕЦ - 2"
fill 0; keys Enter
expect "СТОЛБЕЦ - 3"
fill 1; keys Enter
expect "(РАЗМЕР 1x2)"
fill 0; keys Enter
expect "СТОЛБЕЦ - 2"
fill 5; keys Enter
expect "/PORTAL.txt"
expect "ДЛЯ КОНТРОЛЯ: ИСХОДНЫЕ ДАННЫЕ ЗАДАЧИ"
report_has PORTAL.txt "РАСЧЕТНЫЕ УСИЛИЯ"
check_compute PORTAL
keys F5
expect "Распечатать результаты счета из файла"
keys Enter
check_print "$WORK/PORTAL.txt"
keys F2
expect_gone "/PORTAL.txt"

# --- a typed [K]: element 1 of order 8 (K(1) = 2 on the diagonal), element 2 of order 2
# (K(2) = 3 on the diagonal); Z1 at component 1, Z2 at component 9 ---
keys F10; text 4; text 1
expect "Имя Нового файла"
text TYPEDK; keys Enter
expect "TYPEDK.txt ?"
keys Enter
expect "Студент группы:"
text "ПГС-1"; keys Tab
text "Петров"; keys Tab
text 2; keys Tab; text 1; keys Tab; text 2; keys Tab; text 10; keys Tab
keys Tab                  # mu 0
keys Tab                  # through [K]
keys Tab                  # no combinations
keys Down; keys Tab       # some elements atypical
keys Down; keys Enter     # [K] typed in
expect "П(1),П(2),...,П(2)"
fill 8 2; keys Enter
expect "1-ГО ЭЛЕМЕНТА [K(1)]"
for c in 1 2 3 4 5 6; do
  keys C-y; text 2
  [ $c = 6 ] || tabs 9
done
keys Enter
expect "       7           8"
tabs 6; keys C-y; text 2
tabs 9; keys C-y; text 2
keys Enter
expect "ЭЛЕМЕНТА [K(2)]  РАЗМЕРАМИ 2x2"
expect "Вернуться"
keys C-y; text 3; tabs 3; keys C-y; text 3
keys Enter
expect "(РАЗМЕР 10x2)"
fill 1; keys Enter
expect "СТОЛБЕЦ - 2"
tabs 8; keys C-y; text 1; keys Enter
expect "(РАЗМЕР 10x1)"
fill 4; tabs 8; keys C-y; text -6; keys Enter
expect "/TYPEDK.txt"
report_has TYPEDK.txt "МАТРИЦЫ ЖЕСТКОСТИ ЭЛЕМЕНТОВ ОСМП (ПОСТРОЧНО):"
check_compute TYPEDK
keys F5
expect "Распечатать результаты счета из файла"
keys Enter
check_print "$WORK/TYPEDK.txt"

keys M-x
expect "EXIT=0"
[ -s "$WORK/err" ] && fail "standard error is not empty"
echo "PASS"
