#!/usr/bin/env bash
# Walks the dialog-window tutorial of the built program in tmux: from the Service menu to the
# end of the chain by keyboard, then once more with the buttons lesson passed by a mouse click on
# its second button. Exit 77 (skipped) when tmux is missing.
set -u
exe=${1:?usage: tutorial_tmux_test.sh path/to/stroymeh}
[ -x "$exe" ] || { echo "FAIL: $exe is not an executable"; exit 1; }
exe=$(cd "$(dirname "$exe")" && pwd)/$(basename "$exe")
SESSION=main
. "$(dirname "$0")/../support/tmux_session.sh"
work=$SCRATCH

# A left click on the first cell of the text: an SGR mouse report, press and release.
click_on() {
  local row=0 line prefix
  while IFS= read -r line; do
    row=$((row + 1))
    if [[ $line == *"$1"* ]]; then
      prefix=${line%%"$1"*}
      keys -l $'\e[<0;'"$((${#prefix} + 1));$row"'M'
      keys -l $'\e[<0;'"$((${#prefix} + 1));$row"'m'
      return
    fi
  done < <(screen)
  fail "nothing to click: \"$1\""
}
open_tutorial() {
  keys F10
  expect "Сервис" "the menu bar"
  keys Enter
  expect "Диалоговые окна" "the tutorial's item of the Service menu"
  keys 3
  expect "Закройте окно любым" "the opening window"
}

cd "$work" || exit 1
$T new-session -d -s main -x 80 -y 25 "TERM=xterm-256color '$exe'; echo EXIT-STATUS:\$?; sleep 60"
expect "Далее" "the start-up notice"
keys Enter
wait_gone "В Н И М А Н И Е" || fail "the start-up notice stays"

# --- the whole chain by keyboard ---
open_tutorial
keys Escape
expect "1-я кнопка" "the buttons lesson"
keys Enter  # the first button: wrong
expect "Повтовите еще раз!" "the wrong-button message"
keys Enter
expect "1-я кнопка" "the buttons lesson again"
keys Tab Enter
expect "правильно" "the right-button message"
keys Enter
expect "1-е ПОЛЕ ВВОДА" "the first input-line window"
keys Escape
expect "прервать" "the leave question"
keys Tab Enter  # "Нет"
expect "1-е ПОЛЕ ВВОДА" "the first input-line window again"
keys Tab
keys -l "Петров"
keys Enter
expect "*.dat" "the second input-line window"
keys Tab
keys -l "25.7"
keys Tab Home DC
keys -l "alfa"
expect "alfa.dat" "the edited file name"
screen | grep -qF "25.7" || fail "25.7 did not replace 0.00"
screen | grep -qF "0.00" && fail "0.00 is still on the screen"
keys Enter
expect "Экран" "the clusters window"
keys Down Tab Space Enter
wait_gone "ДИАЛОГОВОЕ ОКНО" || fail "the tutorial did not end"
expect "Сервис" "the desktop after the tutorial"

# --- the buttons lesson passed by the mouse ---
open_tutorial
click_on "[■]"  # the close icon of the opening window
expect "1-я кнопка" "the buttons lesson by the close icon"
click_on "2-я кнопка"
expect "правильно" "the right-button message after the click"
keys Enter
expect "1-е ПОЛЕ ВВОДА" "the first input-line window after the click"
keys Escape
expect "прервать" "the leave question"
keys Enter  # "Да"
wait_gone "ДИАЛОГОВОЕ ОКНО" || fail "\"Да\" did not leave the tutorial"

keys M-x
expect "EXIT-STATUS:0" "the program's exit"
echo "PASS"
