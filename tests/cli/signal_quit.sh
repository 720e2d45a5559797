#!/usr/bin/env bash
# SIGINT and SIGTERM are a normal quit: the quit notifications run and the program exits 0.
set -u
game=$1
work=$2
rm -rf "$work" && mkdir -p "$work"
for sig in TERM INT; do
  "$game" --headless --fixed-dt 0.001 --seconds 100000 --data-dir "$work/$sig" >"$work/$sig.out" 2>&1 &
  pid=$!
  for _ in $(seq 1 100); do
    grep -q "Detective starting" "$work/$sig/detective.log" 2>/dev/null && break
    sleep 0.1
  done
  kill -s "$sig" "$pid"
  wait "$pid"
  rc=$?
  if [ "$rc" -ne 0 ]; then
    echo "SIG$sig: exit status $rc, expected 0"; cat "$work/$sig.out"; exit 1
  fi
  grep -q "Stop signal received" "$work/$sig/detective.log" || { echo "SIG$sig: no quit line in the log"; exit 1; }
  grep -q "Detective quit after" "$work/$sig/detective.log" || { echo "SIG$sig: did not quit normally"; exit 1; }
done
echo "signals quit normally"
