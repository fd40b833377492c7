#!/usr/bin/env bash
# The terminal is given back, and the complex never stalls, in the odd starts and events a lab
# meets: one case per run, named by the third argument.
#   closed_stderr  started with standard error closed (`stroymeh 2>&-` from a script)
#   crash          a fatal signal (SIGSEGV) while the desktop is on the screen
#   ending_signals the other signals that end a program: a CPU-time limit, the timers, the user
#                  and real-time signals
#   fifo_viewer    a FIFO and /dev/zero chosen as results files to view and to print
#   stalled_lp     printing to a printer (`lp`) that never reads
#   no_alt_screen  the end on a terminal without an alternate screen (TERM=vt100)
#   resizes        the terminal made one row high and back, and larger before the end
# Exit 77 (skipped) when tmux is missing.
set -u
exe=${1:?usage: terminal_tmux_test.sh path/to/stroymeh path/to/build/data case}
data=${2:?usage: terminal_tmux_test.sh path/to/stroymeh path/to/build/data case}
case_name=${3:?usage: terminal_tmux_test.sh path/to/stroymeh path/to/build/data case}
[ -x "$exe" ] || { echo "FAIL: $exe is not an executable"; exit 1; }
exe=$(cd "$(dirname "$exe")" && pwd)/$(basename "$exe")
SESSION=$case_name
. "$(dirname "$0")/../support/tmux_session.sh"
tmp=$SCRATCH
working_folder "$tmp/work" "$data"

flags() { $T display -p -t "$SESSION" '#{alternate_on} #{mouse_any_flag} #{keypad_flag}'; }

# Starts the program in the session: `redirections` are the shell's for the program, `env` the
# variables before it. The pane records the terminal modes before and after, the program's pid
# and its exit status.
start() {
  local redirections=$1 env=${2:-}
  $T new-session -d -s "$SESSION" -x 80 -y 25 \
    "cd '$tmp/work'; ulimit -c 0; stty -g > '$tmp/stty.before'; while [ ! -e '$tmp/go' ]; do sleep 0.05; done; $env sh -c 'echo \$\$ > \"$tmp/pid\"; exec \"$exe\" $redirections'; echo \$? > '$tmp/rc'; stty -g > '$tmp/stty.after'; exec sleep 600"
  wait_file "$tmp/stty.before" || fail "the pane did not start"
  before_flags=$(flags)
  touch "$tmp/go"
  expect "В Н И М А Н И Е" "the start-up notice"
  keys Enter
  expect "1 Сервис  2 Арка  3 Метод сил" "the menu bar"
}

# The program has ended with the status given, and the terminal is as it was before it.
ended_with() {
  wait_file "$tmp/rc" 100 || fail "the program did not end"
  [ "$(cat "$tmp/rc")" = "$1" ] || fail "exit status $(cat "$tmp/rc"), not $1"
  wait_file "$tmp/stty.after" || fail "no terminal modes after the end"
  cmp -s "$tmp/stty.before" "$tmp/stty.after" || fail "the terminal modes differ after the end"
  local after_flags
  after_flags=$(flags)
  [ "$before_flags" = "$after_flags" ] ||
    fail "terminal state before \"$before_flags\", after \"$after_flags\""
}

# Each signal named ends a fresh program with the desktop on the screen as the signal ends a
# program (status 128 + its number), and the terminal is as it was before.
ends_by_each() {
  for sig in "$@"; do
    start ""
    [ "$(flags)" != "$before_flags" ] || fail "the screen was not taken over"
    kill -"$sig" "$(cat "$tmp/pid")"
    ended_with $((128 + $(kill -l "$sig"))) || exit 1
    $T kill-session -t "$SESSION"
    rm -f "$tmp/go" "$tmp/rc" "$tmp/pid" "$tmp/stty.before" "$tmp/stty.after"
  done
}

quit() {
  keys M-x
  ended_with 0
}

case $case_name in
  closed_stderr)
    start "2>&-"
    keys F7
    expect "ПРАВИЛА РАБОТЫ С КОМПЛЕКСОМ" "F7 opens the rules with standard error closed"
    quit
    ;;
  crash)
    # The program is killed by each crash signal with the desktop, the alternate screen and the
    # mouse reporting on; it still ends as the signal ends it (status 128 + its number), with the
    # terminal back.
    ends_by_each SEGV ABRT BUS FPE ILL
    ;;
  ending_signals)
    # SIGXCPU is what a lab's `ulimit -t` sends; the rest come from other programs.
    ends_by_each XCPU ALRM USR1 USR2 VTALRM PROF IO RTMIN RTMAX
    ;;
  fifo_viewer)
    # F6 and F5 on a FIFO (nobody writes to it) and on a link to /dev/zero (bytes without end):
    # each is refused at once with the reason, and the complex goes on.
    mkfifo "$tmp/work/fifo.txt"
    ln -s /dev/zero "$tmp/work/zero.txt"
    start ""
    for name in fifo.txt zero.txt; do
      keys F6
      expect "Имеющиеся файлы результатов" "F6 asks for a results file"
      keys C-y
      text "$name"
      keys Enter
      expect "Cannot open file" "the viewer's refusal of $name"
      expect "(это не обычный файл)" "the reason for $name"
      keys Enter
      expect_gone "Cannot open file"
      keys F5
      expect "Распечатать результаты счета из файла" "F5 offers $name"
      keys Enter
      expect "Не могу открыть файл" "the printer's refusal of $name"
      expect "(это не обычный файл)" "the reason for $name"
      keys Enter
      expect_gone "Не могу открыть файл"
    done
    quit
    ;;
  stalled_lp)
    # A printer client that reads nothing: the print command returns at once, the complex
    # answers keys meanwhile, and the failure it ends with comes later as a message.
    mkdir -p "$tmp/bin"
    cat > "$tmp/bin/lp" <<LP
#!/bin/sh
while [ ! -e "$tmp/lp.go" ]; do sleep 0.05; done
exit 1
LP
    chmod +x "$tmp/bin/lp"
    printf '..\r\n  RESULTS\r\n' > "$tmp/work/r.txt"
    start "" "PATH='$tmp/bin':\$PATH"
    keys F5
    expect "Имя файла для печати" "F5 asks for the file to print"
    text "r"
    keys Enter
    expect_gone "Имя файла для печати"
    keys F7
    expect "ПРАВИЛА РАБОТЫ С КОМПЛЕКСОМ" "F7 while the printer stalls"
    touch "$tmp/lp.go"
    expect "Принтер недоступен:" "the printer's later failure"
    keys Enter
    expect_gone "Принтер недоступен:"
    quit
    ;;
  no_alt_screen)
    # A terminal without an alternate screen keeps what was drawn: the end clears it.
    start "" "TERM=vt100"
    quit
    screen | grep -qF "░" && fail "the desktop is still on the screen after the end"
    screen | grep -qF "Сервис" && fail "the menu bar is still on the screen after the end"
    ;;
  resizes)
    # Shrunk to one row and grown back, the complex has its status line again and the notice of
    # the small screen whole in the middle, where Enter closes it. The notice is also the sign
    # that the program saw the one row: both resizes may reach it as one signal, so the pair is
    # made again until it has.
    start ""
    for _ in 1 2 3 4 5; do
      $T resize-window -t "$SESSION" -x 80 -y 1
      $T resize-window -t "$SESSION" -x 80 -y 25
      WAIT_TRIES=20 wait_for "Нужен экран 80x25, сейчас 80x1" && break
    done
    expect "Нужен экран 80x25, сейчас 80x1" "the notice of the one-row screen, at 80x25 again"
    keys Enter
    expect_gone "Нужен экран 80x25"
    expect "Alt-X" "the status line at 80x25 again"
    # Grown from 80x25 to 120x40 before the end: nothing of the desktop above the prompt.
    $T resize-window -t "$SESSION" -x 120 -y 40
    expect "$(printf '%.0s░' $(seq 1 120))" "the desktop drawn at 120x40"
    keys M-x
    wait_file "$tmp/rc" 100 || fail "the program did not end"
    screen | grep -qF "░" && fail "the desktop is still on the screen after the end"
    ;;
  *)
    echo "FAIL: unknown case $case_name"
    exit 1
    ;;
esac
echo "PASS"
