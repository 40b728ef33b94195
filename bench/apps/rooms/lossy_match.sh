#!/usr/bin/env bash
# The time of a two-player match over cellblock-rooms on a lossy link. For each case, a
# relay between the clients and the server (lossy_relay.py) drops that share of the
# datagrams each way and holds the others for the delay each way, and two clients play one
# match in one room to the same tick (cellblock-client --rooms HOST:PORT --room-size 2
# --full-room --fast --ticks N, a fresh profile each; with --real-time without --fast, at
# the game's own pace: a fast client on a quick link sends its inputs faster than the room
# server's budgets for a client let through). With --server-loss the server itself
# drops and holds what it receives instead (cellblock-rooms --drop P --delay MS: one way
# only). Prints one row per run: the loss, the delay, the seconds from the second client's
# start to the end of both, and how each client ended (its last tick, or its last
# connection state when it did not get there; a client still running after 300 s is
# stopped); then the median of each case.
#
# Usage: bench/apps/rooms/lossy_match.sh [--runs N] [--ticks N] [--build DIR] [--server-loss] [--real-time] [CASE...]
#   a CASE is LOSS/DELAY ("5/0", "20/30"; the default cases are 0/0 5/0 10/0 20/0 20/30);
#   3 runs of 6000 ticks by default; DIR is the optimised build (default build/release,
#   from the source tree's root).
set -euo pipefail

runs=3
ticks=6000
# A client still running after this many seconds is stopped.
limit=300
build=build/release
server_loss=0
pace=--fast
cases=()
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --ticks) ticks="$2"; shift 2 ;;
    --build) build="$2"; shift 2 ;;
    --server-loss) server_loss=1; shift ;;
    --real-time) pace=""; shift ;;
    -h|--help) sed -n '2,18p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) cases+=("$1"); shift ;;
  esac
done
[ ${#cases[@]} -gt 0 ] || cases=(0/0 5/0 10/0 20/0 20/30)
here=$(dirname "$0")
data="$here/../../../data"
rooms="$build/apps/rooms/cellblock-rooms"
client="$build/apps/client/cellblock-client"
for program in "$rooms" "$client"; do
  [ -x "$program" ] || { echo "lossy_match: $program is not built (cmake --build --preset release --target cellblock-rooms cellblock-client)" >&2; exit 2; }
done

work=$(mktemp -d)
children=()
stop_children() {
  for pid in "${children[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
  children=()
}
trap 'stop_children; rm -rf "$work"' EXIT

# Waits for a line of the file that begins with the prefix and prints the rest of it.
after() {
  local file="$1" prefix="$2"
  until grep -q "^$prefix" "$file"; do sleep 0.05; done
  sed -n "s/^$prefix//p" "$file" | head -1
}

# How a client ended: "tick T" from its last line; else DISCONNECTED with the cause when
# its connection failed, else its last connection state.
ended() {
  local out="$1" err="$2" line cause
  line=$(grep -o 'tick [0-9]*' "$out" | tail -1 || true)
  cause=$(grep -o 'OnConnectionFail, cause: [A-Za-z]*' "$err" | head -1 | sed 's/.*: //' || true)
  if [ -n "$line" ]; then echo "$line"
  elif [ -n "$cause" ]; then echo "DISCONNECTED ($cause)"
  else grep -E '^[A-Z_]+$' "$err" | tail -1 || echo "no state"; fi
}

printf '%-6s %-7s %-9s %-22s %s\n' loss delay seconds first second
for one in "${cases[@]}"; do
  loss=${one%/*}
  delay=${one#*/}
  times=()
  for run in $(seq "$runs"); do
    dir="$work/$loss-$delay-$run"
    mkdir -p "$dir/a" "$dir/b"
    if [ "$server_loss" = 1 ]; then
      "$rooms" --port 0 --quiet --drop "$loss" --delay "$delay" > "$dir/rooms.out" 2>&1 &
      children+=($!)
      address=$(after "$dir/rooms.out" 'listening on ')
    else
      "$rooms" --port 0 --quiet > "$dir/rooms.out" 2>&1 &
      children+=($!)
      server=$(after "$dir/rooms.out" 'listening on ')
      python3 "$here/lossy_relay.py" --target "$server" --drop "$loss" --delay "$delay" --seed "$run" > "$dir/relay.out" 2>&1 &
      children+=($!)
      address=$(after "$dir/relay.out" 'relaying on ')
    fi
    flags=(--rooms "$address" --room-size 2 --full-room $pace --ticks "$ticks" --data "$data")
    timeout --signal=KILL "$limit" "$client" "${flags[@]}" --profile "$dir/a" > "$dir/a.out" 2> "$dir/a.err" &
    first=$!
    children+=($first)
    until grep -qs '^IN_ROOM' "$dir/a.err" || ! kill -0 "$first" 2>/dev/null; do sleep 0.05; done
    start=$(date +%s.%N)
    timeout --signal=KILL "$limit" "$client" "${flags[@]}" --profile "$dir/b" > "$dir/b.out" 2> "$dir/b.err" &
    second=$!
    children+=($second)
    wait "$first" || true
    wait "$second" || true
    seconds=$(echo "$(date +%s.%N) - $start" | bc)
    stop_children
    times+=("$seconds")
    printf '%-6s %-7s %-9.1f %-22s %s\n' "$loss%" "${delay}ms" "$seconds" \
      "$(ended "$dir/a.out" "$dir/a.err")" "$(ended "$dir/b.out" "$dir/b.err")"
  done
  median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  printf '%-6s %-7s median %.1f s\n' "$loss%" "${delay}ms" "$median"
done
