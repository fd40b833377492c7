#!/usr/bin/env bash
# The Debian package as an administrator gets it: cpack builds it from the build folder, it is
# unpacked into a scratch root, its control fields, file list, manual pages, lintian's verdict
# (for a build that is not a debug or sanitizer one) and bash completion are checked, the
# installed program answers --version, and started in an empty folder it finds the rules (F7)
# and the context help (F1) in its share directory. Exit 77 (skipped) when dpkg or tmux is
# missing.
set -u
build=${1:?usage: package_test.sh path/to/build [release]}
for tool in dpkg-deb dpkg-shlibdeps cpack man; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
SESSION=package
WAIT_TRIES=300  # 30 s: cpack and the first start may be slow on a loaded machine
. "$(dirname "$0")/../support/tmux_session.sh"

out=$SCRATCH/out
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$SCRATCH/cpack.log" 2>&1 ||
  { cat "$SCRATCH/cpack.log"; fail "cpack did not build the package"; }
deb=$(ls "$out"/stroymeh_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no .deb in $out"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = stroymeh ] || fail "package name \"$(field Package)\""
[ "$(field Section)" = science ] || fail "section \"$(field Section)\""
depends=$(field Depends)
for lib in libc6 libncursesw6; do
  grep -qF "$lib" <<<"$depends" || fail "Depends lacks $lib: \"$depends\""
done
# The C++ runtime is linked into a release program (a start without its symbol look-ups), so the
# package does not ask for it; a debug or sanitizer build links the shared one.
if [ "${2:-}" = release ] && grep -qF libstdc++6 <<<"$depends"; then
  fail "a release package depends on libstdc++6: \"$depends\""
fi

expected="./usr/bin/stroymeh
./usr/share/bash-completion/completions/stroymeh
./usr/share/doc/stroymeh/README.md
./usr/share/doc/stroymeh/changelog.gz
./usr/share/doc/stroymeh/copyright
./usr/share/lintian/overrides/stroymeh
./usr/share/man/man1/stroymeh.1.gz
./usr/share/man/ru/man1/stroymeh.1.gz
./usr/share/stroymeh/Inbrusk.doc
./usr/share/stroymeh/Insgav.doc
./usr/share/stroymeh/InstKvin.doc
./usr/share/stroymeh/Instr.doc
./usr/share/stroymeh/Prawila.doc
./usr/share/stroymeh/zebrhl.hlp"
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sort)
[ "$files" = "$expected" ] || fail "file list differs:
$files"

root=$SCRATCH/root
dpkg-deb -x "$deb" "$root" || fail "the package does not unpack"
file -b "$root/usr/bin/stroymeh" | grep -q 'stripped' && ! file -b "$root/usr/bin/stroymeh" | grep -q 'not stripped' ||
  fail "the binary is not stripped: $(file -b "$root/usr/bin/stroymeh")"

# The manual pages as a new account reads them: without LANG (the C locale) the English page,
# whole and without a troff warning; in a Russian locale the Russian page.
man_text() {  # LANG, page file: the page as man shows it, troff's complaints included
  env -u LC_ALL -u LANGUAGE LANG=$1 MANWIDTH=80 man -l "$2" 2>&1
}
page_has() {  # description, page text, words...
  local what=$1 text=$2 words
  shift 2
  grep -q "warning" <<<"$text" && fail "$what: troff warns:
$(grep warning <<<"$text" | head -5)"
  for words in "$@"; do
    grep -qF -- "$words" <<<"$text" || fail "$what lacks \"$words\":
$text"
  done
}
en="$root/usr/share/man/man1/stroymeh.1.gz"
ru="$root/usr/share/man/ru/man1/stroymeh.1.gz"
english=("STROYMEH(1)" "stroymeh compute TASK.dat [REPORT.txt]" "NO_COLOR" "ESCDELAY" "EXIT STATUS"
  "/usr/share/stroymeh" "CHECKING A BATCH OF TASKS" "--summary SUMMARY.csv" "F11" "PRINTING"
  "130")
russian=("STROYMEH(1)" "stroymeh compute ЗАДАЧА.dat [ОТЧЁТ.txt]" "NO_COLOR" "ESCDELAY"
  "КОДЫ ЗАВЕРШЕНИЯ" "/usr/share/stroymeh" "ПРОВЕРКА ПАЧКИ ЗАДАЧ" "--summary СВОДКА.csv" "F11"
  "ПЕЧАТЬ" "130")
page_has "the English page under LANG=C" "$(man_text C "$en")" "${english[@]}"
page_has "the English page under LANG=ru_RU.UTF-8" "$(man_text ru_RU.UTF-8 "$en")" "${english[@]}"
page_has "the Russian page under LANG=ru_RU.UTF-8" "$(man_text ru_RU.UTF-8 "$ru")" "${russian[@]}"
for lang in C ru_RU.UTF-8; do
  found=$(env -u LC_ALL -u LANGUAGE LANG=$lang MANPATH="$root/usr/share/man" man -w stroymeh)
  want=$en
  [ $lang = C ] || want=$ru
  [ "$found" = "$want" ] || fail "man stroymeh under LANG=$lang finds $found, not $want"
done

# A Debian maintainer's look: lintian finds no error and no warning (information is allowed).
if [ "${2:-}" = release ]; then
  command -v lintian >/dev/null || fail "lintian is not installed"
  lint=$(lintian --fail-on none "$deb" 2>&1 | grep -v 'running with root privileges')
  grep -E '^[EW]: ' <<<"$lint" && fail "lintian reports errors or warnings:
$lint"
fi

# The bash completion: the options of compute, completed from what was typed.
completed=$(bash -c 'source "$1"; COMP_WORDS=(stroymeh compute --s); COMP_CWORD=2; _stroymeh
  printf "%s\n" "${COMPREPLY[@]}"' _ "$root/usr/share/bash-completion/completions/stroymeh")
[ "$completed" = "--summary
--svg" ] || fail "stroymeh compute --s completes to: $completed"
mkdir -p "$SCRATCH/tasks/group"
touch "$SCRATCH/tasks/a.dat" "$SCRATCH/tasks/B.DAT" "$SCRATCH/tasks/notes.odt"
completed=$(cd "$SCRATCH/tasks" && bash -c 'source "$1"; COMP_WORDS=(stroymeh compute ""); COMP_CWORD=2
  _stroymeh; printf "%s\n" "${COMPREPLY[@]}" | sort' _ "$root/usr/share/bash-completion/completions/stroymeh")
[ "$completed" = "B.DAT
a.dat
group" ] || fail "stroymeh compute completes a folder to: $completed"

version=$("$root/usr/bin/stroymeh" --version) || fail "--version failed"
grep -qF "$(field Version)" <<<"$version" || fail "--version says \"$version\", not $(field Version)"

# A student in an empty folder of their own: the rules and the help come from the share directory.
mkdir -p "$SCRATCH/student"
$T new-session -d -s package -x 80 -y 25 "cd '$SCRATCH/student' && '$root/usr/bin/stroymeh'; exec sleep 600"
expect "В Н И М А Н И Е" "the start-up notice"
keys Enter
expect "1 Сервис  2 Арка" "the menu bar"
keys F7
expect "ПРАВИЛА РАБОТЫ С КОМПЛЕКСОМ" "the rules from the share directory"
screen | grep -qF "Prawila.doc" || fail "the rules' window is not titled Prawila.doc"
keys F1
expect " Help " "the help from the share directory"
keys Escape
expect_gone " Help "
keys M-x
wait_gone "1 Сервис  2 Арка" || fail "Alt-X did not end the program"
[ -z "$(ls -A "$SCRATCH/student")" ] || fail "the program left files in the student's folder: $(ls -A "$SCRATCH/student")"

# A copy of the rules in the current folder still comes first, as it always did.
mkdir -p "$SCRATCH/teacher"
printf 'СВОЯ КОПИЯ ПРАВИЛ\r\n' | iconv -f UTF-8 -t CP866 >"$SCRATCH/teacher/Prawila.doc" ||
  fail "iconv cannot write CP866"
$T kill-session -t package
$T new-session -d -s package -x 80 -y 25 "cd '$SCRATCH/teacher' && '$root/usr/bin/stroymeh'; exec sleep 600"
expect "В Н И М А Н И Е" "the start-up notice"
keys Enter
expect "1 Сервис  2 Арка" "the menu bar"
keys F7
expect "СВОЯ КОПИЯ ПРАВИЛ" "the rules of the current folder"
keys M-x
wait_gone "1 Сервис  2 Арка" || fail "Alt-X did not end the program"
echo "package test passed"
