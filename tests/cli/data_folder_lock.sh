#!/usr/bin/env bash
# One copy of the game per data folder: while a game runs, a second copy says in one line
# that the folder is in use and exits 1 without touching anything, "save import" refuses,
# and "save show" still reads. Once the game has quit, the folder is free again.
set -u
game=$1
work=$2
rm -rf "$work" && mkdir -p "$work"
data=$work/data
fail() { echo "$*"; exit 1; }

# A first short run leaves a progress file to show and to export.
"$game" --headless --frames 10 --data-dir "$data" >/dev/null 2>&1 || fail "the first run failed"
"$game" save export "$work/copy.sav" --data-dir "$data" >/dev/null || fail "save export failed"

"$game" --headless --fixed-dt 0.001 --seconds 100000 --data-dir "$data" >"$work/first.out" 2>&1 &
first=$!
trap 'kill "$first" 2>/dev/null' EXIT
# Once its day check has run, the running copy has loaded and written back its record.
for _ in $(seq 1 200); do
  [ "$(grep -c "NextDayIn" "$data/detective.log" 2>/dev/null)" = 2 ] && break
  sleep 0.1
done
[ "$(grep -c "NextDayIn" "$data/detective.log")" = 2 ] || fail "the running copy did not start"

before=$(cd "$data" && ls -A | sort && md5sum product.sav)
"$game" --headless --frames 10 --data-dir "$data" >"$work/second.out" 2>"$work/second.err"
rc=$?
[ "$rc" -eq 1 ] || fail "second copy: exit status $rc, expected 1"
[ "$(wc -l <"$work/second.err")" -eq 1 ] || fail "second copy: expected one line on stderr, got: $(cat "$work/second.err")"
grep -q "is in use by another copy of the game" "$work/second.err" || fail "second copy said: $(cat "$work/second.err")"
[ ! -s "$work/second.out" ] || fail "second copy printed: $(cat "$work/second.out")"
[ "$(grep -c "Detective starting" "$data/detective.log")" = 2 ] || fail "the second copy wrote to the log"

"$game" save import "$work/copy.sav" --data-dir "$data" >"$work/import.out" 2>"$work/import.err"
rc=$?
[ "$rc" -eq 1 ] || fail "save import while the game runs: exit status $rc, expected 1"
grep -q "in use by another copy of the game; nothing was changed" "$work/import.err" ||
  fail "save import said: $(cat "$work/import.err")"
"$game" save show --data-dir "$data" >"$work/show.out" 2>&1 || fail "save show while the game runs failed: $(cat "$work/show.out")"
grep -q '"sessionCount": ' "$work/show.out" || fail "save show printed: $(cat "$work/show.out")"
after=$(cd "$data" && ls -A | sort && md5sum product.sav)
[ "$before" = "$after" ] || fail "the folder changed while the game ran: before: $before after: $after"

kill -s TERM "$first"
wait "$first"
rc=$?
trap - EXIT
[ "$rc" -eq 0 ] || fail "the running copy exited $rc after SIGTERM"
"$game" --headless --frames 10 --data-dir "$data" >/dev/null 2>&1 || fail "the folder stayed locked after the game quit"
"$game" save import "$work/copy.sav" --data-dir "$data" >/dev/null 2>&1 || fail "save import failed once the game had quit"
echo "one copy per data folder"
