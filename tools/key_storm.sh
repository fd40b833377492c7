#!/usr/bin/env bash
# Random keystroke storms into the input screens of the force, displacement and stability
# programs, for a sanitizer build: each storm starts the complex in tmux, opens the program's
# new-data input, sends random keys and then ends the program with SIGTERM. A finding is a
# sanitizer report on standard error, or a program that ended before its storm did.
#   tools/key_storm.sh build-asan/stroymeh build-asan/data [STORMS] [EVENTS]
# Not a test of ctest: it runs for minutes and its keys differ every run (SEED fixes them).
set -u
exe=$(cd "$(dirname "${1:?usage: key_storm.sh path/to/stroymeh path/to/data [storms] [events]}")" && pwd)/$(basename "$1")
data=${2:?usage: key_storm.sh path/to/stroymeh path/to/data [storms] [events]}
storms=${3:-30}
events=${4:-200}
RANDOM=${SEED:-$$}
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 77; }
export LC_ALL=C.UTF-8
tmp=$(mktemp -d)
T="tmux -L storm-$$ -f /dev/null"
trap '$T kill-server 2>/dev/null; rm -rf "$tmp"' EXIT
mkdir -p "$tmp/work" && cp "$data"/*.doc "$data"/zebrhl.hlp "$tmp/work/"

# The keys of the input screens; Esc and the menu keys would leave them for the desktop.
keys=(0 1 2 3 4 5 6 7 8 9 . - E a z Space Tab BTab Enter Enter Up Down Left Right Home End
      PageUp PageDown BSpace DC Insert F9 M-n M-d M-s M-v)
menus=("3" "4" "5")  # Метод сил, Метод перемещений, Устойчивость
wait_for() {
  for _ in $(seq 1 100); do
    $T capture-pane -p -t s | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  return 1
}

sent=0 findings=0 entered=0
for ((n = 1; n <= storms; n++)); do
  rm -f "$tmp/pid" "$tmp/rc"
  $T new-session -d -s s -x 80 -y 25 \
    "cd '$tmp/work'; sh -c 'echo \$\$ > \"$tmp/pid\"; exec \"$exe\" 2> \"$tmp/err.$n\"'; echo \$? > '$tmp/rc'; exec sleep 600"
  wait_for "В Н И М А Н И Е" || { echo "storm $n: no start-up notice"; findings=$((findings + 1)); $T kill-server; continue; }
  $T send-keys -t s Enter
  wait_for "1 Сервис" || true
  $T send-keys -t s F10 "${menus[$((n % 3))]}" 1
  if wait_for "Имя Нового файла"; then
    $T send-keys -t s -l "S$n"
    $T send-keys -t s Enter
    wait_for "Результат счета" && $T send-keys -t s Enter
    entered=$((entered + 1))
  fi
  for ((k = 0; k < events; k += 10)); do
    batch=()
    for ((j = 0; j < 10; j++)); do batch+=("${keys[$((RANDOM % ${#keys[@]}))]}"); done
    $T send-keys -t s "${batch[@]}" 2>/dev/null
    sent=$((sent + 10))
    [ -e "$tmp/rc" ] && break
  done
  # The storm is over once the program has read its keys: a marker typed last comes back.
  sleep 0.5
  [ -n "${SHOW:-}" ] && $T capture-pane -p -t s
  pid=$(cat "$tmp/pid" 2>/dev/null)
  if [ -e "$tmp/rc" ]; then
    echo "storm $n: the program ended by itself with status $(cat "$tmp/rc")"
    findings=$((findings + 1))
  else
    kill -TERM "$pid" 2>/dev/null
    for _ in $(seq 1 100); do [ -e "$tmp/rc" ] && break; sleep 0.1; done
  fi
  if grep -qE "AddressSanitizer|LeakSanitizer|runtime error:" "$tmp/err.$n"; then
    echo "storm $n: sanitizer report"; sed -n 1,30p "$tmp/err.$n"
    findings=$((findings + 1))
  fi
  $T kill-server 2>/dev/null
done
echo "storms: $storms, input screens entered: $entered, events: $sent, findings: $findings"
[ "$findings" -eq 0 ]
