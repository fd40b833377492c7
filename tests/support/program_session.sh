# Sourced by the tests that drive a calculation program of the built complex in tmux as a student
# uses it; it sources tmux_session.sh. The sourcing script's first two arguments are the stroymeh
# executable (EXE) and the build's data folder (DATA); set SESSION before sourcing. The scratch
# folder is the student's working folder (WORK) with the instruction and help files and a printer
# client `lp` that records its arguments' count in lp-args and what it is given in printed.txt.
EXE=$(realpath "$1")
DATA=$(realpath "$2")
. "$(dirname "${BASH_SOURCE[0]}")/tmux_session.sh"
WORK=$SCRATCH
WAIT_TRIES=200
fail_details() { [ -s "$WORK/err" ] && { echo "--- standard error ---"; cat "$WORK/err"; }; }

# What `lp` was given is the report (a CP866 file) from its line ".." on, without the lines that
# begin with "*", and no arguments; then the record is removed for the next printout, and the
# notice that the printout went is closed. `lp` writes the arguments' count when it has read
# everything.
check_print() {
  iconv -f CP866 -t UTF-8 "$1" | tr -d '\r' | sed -n '/^\.\.$/,$p' | grep -v '^\*' > "$WORK/expected-print.txt"
  wait_file "$WORK/lp-args" || fail "nothing was printed"
  cmp -s "$WORK/printed.txt" "$WORK/expected-print.txt" || {
    diff "$WORK/expected-print.txt" "$WORK/printed.txt" | head -20
    fail "the printout of $1"
  }
  [ "$(cat "$WORK/lp-args")" = 0 ] || fail "lp was given arguments"
  rm -f "$WORK/printed.txt" "$WORK/lp-args"
  expect "Отчёт отправлен на принтер" "the printout says that it went"
  keys Enter
  expect_gone "Отчёт отправлен на принтер"
}

working_folder "$WORK" "$DATA"
mkdir "$WORK/bin"
cat > "$WORK/bin/lp" <<LP
#!/bin/sh
cat > "$WORK/printed.txt"
echo "\$#" > "$WORK/lp-args.new"
mv "$WORK/lp-args.new" "$WORK/lp-args"
LP
chmod +x "$WORK/bin/lp"

# The complex started from a shell in the working folder, with that `lp` first on the PATH and
# its standard error in WORK/err; the shell prints EXIT= and the exit status when it ends. Waits
# for the start-up notice and closes it.
start_complex() {
  $T new-session -d -s "$SESSION" -x 80 -y 25 -e LANG=C.UTF-8 -e LC_ALL=C.UTF-8 "bash --norc --noprofile -i" || fail "tmux"
  $T set -g window-size manual
  wait_prompt
  keys -l "PS1='$ '; cd '$WORK'; clear"
  keys Enter
  keys -l "PATH='$WORK/bin':\$PATH LANG=C.UTF-8 '$EXE' 2>'$WORK/err'; echo EXIT=\$?"
  keys Enter
  expect "В Н И М А Н И Е"
  keys Enter
}
