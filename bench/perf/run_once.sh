#!/bin/bash
# run_once.sh MODE OUTDIR -- one measured run of the game; must run inside xvfb-run.
#   MODE = menu | nivel1 | nivel1run | scene:<Name>
#          (nivel1 = the heroine idle in Nivel1; nivel1run = she runs right through it with
#           $LUMBRE_INPUT, default nivel1_run.input next to this script)
# Writes into OUTDIR: xwatch.txt (window create/map times), swaps.txt (one line per presented
# frame, from swapshim.so), time.txt (/usr/bin/time -v), proc.txt (CPU samples, load average),
# threads_a.txt / threads_b.txt (per-thread CPU ticks at the start / end of the sampling
# window), shot.png (the screen after the window), game.log, ud/ (a fresh data folder).
# Knobs: WINDOW_S (sampling window, default 20), SETTLE_S (wait after the first frame, default 3),
# FULLSCREEN=1 (the window is as large as the screen), LUMBRE_BIN, LUMBRE_ASSETS, LUMBRE_INPUT,
# LUMBRE_SEED, PERF_WORK (helpers and the Mesa shader cache); SDL_RENDER_DRIVER and the like
# are inherited.
set -u
MODE=$1; OUT=$2
WINDOW_S=${WINDOW_S:-20}
SETTLE_S=${SETTLE_S:-3}
HERE=${PERF_WORK:?set PERF_WORK}
SCRIPT_DIR=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$SCRIPT_DIR/../.." && pwd)
rm -rf "$OUT"; mkdir -p "$OUT/ud"
OUT=$(cd "$OUT" && pwd)

BIN=${LUMBRE_BIN:-$ROOT/build/release/lumbrevale}
ASSETS=${LUMBRE_ASSETS:-$ROOT/assets}
GAME_ARGS=(--assets "$ASSETS" --data-dir "$OUT/ud" --seed "${LUMBRE_SEED:-1}")
case "$MODE" in
  menu) GAME_ARGS+=(--scene Menu) ;;
  nivel1) GAME_ARGS+=(--scene Nivel1) ;;
  nivel1run) GAME_ARGS+=(--scene Nivel1 --input "${LUMBRE_INPUT:-$SCRIPT_DIR/nivel1_run.input}") ;;
  scene:*) GAME_ARGS+=(--scene "${MODE#scene:}") ;;
  *) echo "unknown mode $MODE" >&2; exit 2 ;;
esac

ns() { date +%s%N; }
GP=""; XW=""
cleanup() { [ -n "$GP" ] && kill -0 "$GP" 2>/dev/null && kill -KILL "$GP"; [ -n "$XW" ] && kill "$XW" 2>/dev/null; }
trap cleanup EXIT
cpu_ticks() { awk '{print $14+$15}' /proc/$1/stat 2>/dev/null || echo NA; }  # utime+stime, clock ticks
# per-thread "tid comm ticks"; comm may contain spaces, so cut at the last ')'
thread_ticks() {
  for s in /proc/$1/task/*/stat; do
    sed -E 's/^([0-9]+) \((.*)\) (.*)$/\1\t\2\t\3/' "$s" 2>/dev/null |
      awk -F'\t' '{split($3,f," "); c=$2; gsub(/ /,"_",c); print $1, c, f[12]+f[13]}'
  done
}

# Xvfb started by xvfb-run is our sibling (child of xvfb-run, our parent).
XVFB_PID=$(ps --ppid $PPID -o pid=,comm= | awk '$2=="Xvfb"{print $1}' | head -1)

"$HERE/xwatch" "$OUT/xwatch.txt" 40 & XW=$!
for i in $(seq 500); do grep -q ready "$OUT/xwatch.txt" 2>/dev/null && break; sleep 0.01; done

if [ -n "${FULLSCREEN:-}" ]; then
  # Bare Xvfb has no window manager to honour F11 or a resize from outside, so the game is
  # started with a window as large as the screen, from the settings it keeps.
  read -r SW SH < <(xdpyinfo | awk '/dimensions:/{split($2,d,"x"); print d[1], d[2]}')
  printf '{"ints":{"ventanaAncho":%d,"ventanaAlto":%d},"texts":{}}\n' "$SW" "$SH" > "$OUT/ud/settings.json"
  echo "window ${SW}x${SH}" >> "$OUT/proc.txt"
fi

cd "$OUT"
T0=$(ns)
/usr/bin/time -v -o "$OUT/time.txt" \
  env SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null MESA_SHADER_CACHE_DIR=${MESA_CACHE:-$HERE/mesa_cache} \
      SWAPSHIM_LOG="$OUT/swaps.txt" SWAPSHIM_CHECK=1 LD_PRELOAD=$HERE/swapshim.so \
      "$BIN" "${GAME_ARGS[@]}" > "$OUT/game.log" 2>&1 &
TIME_PID=$!
for i in $(seq 1000); do GP=$(ps --ppid $TIME_PID -o pid= | tr -d ' '); [ -n "$GP" ] && break; sleep 0.005; done
echo "t0_ns $T0" > "$OUT/proc.txt"
echo "game_pid $GP xvfb_pid $XVFB_PID time_pid $TIME_PID" >> "$OUT/proc.txt"
echo "cmd $BIN ${GAME_ARGS[*]}" >> "$OUT/proc.txt"
echo "env GAME=lumbrevale MODE=$MODE SDL_RENDER_DRIVER=${SDL_RENDER_DRIVER:-} FULLSCREEN=${FULLSCREEN:-} nproc=$(nproc)" >> "$OUT/proc.txt"
echo "load_start $(cut -d' ' -f1-3 /proc/loadavg)" >> "$OUT/proc.txt"

# wait for the first presented frame (the first line with a frame index >= 0)
for i in $(seq 3000); do [ -f "$OUT/swaps.txt" ] && awk '$2>=0{f=1} END{exit !f}' "$OUT/swaps.txt" && break; sleep 0.01; done
sleep "$SETTLE_S"

# sampling window
thread_ticks $GP > "$OUT/threads_a.txt"
A_T=$(ns); A_G=$(cpu_ticks $GP); A_X=$(cpu_ticks $XVFB_PID)
sleep "$WINDOW_S"
B_T=$(ns); B_G=$(cpu_ticks $GP); B_X=$(cpu_ticks $XVFB_PID)
thread_ticks $GP > "$OUT/threads_b.txt"
{
  echo "win_start_ns $A_T"; echo "win_end_ns $B_T"
  echo "game_ticks $A_G $B_G"; echo "xvfb_ticks $A_X $B_X"; echo "clk_tck $(getconf CLK_TCK)"
  echo "load_end $(cut -d' ' -f1-3 /proc/loadavg)"
  grep -E '^(VmHWM|VmRSS|Threads):' /proc/$GP/status | tr -s ' \t' ' '
} >> "$OUT/proc.txt"

import -window root "$OUT/shot.png"

kill -TERM "$GP"          # SDL turns SIGTERM into SDL_QUIT: the game exits cleanly
for i in $(seq 100); do kill -0 "$GP" 2>/dev/null || break; sleep 0.05; done
kill -0 "$GP" 2>/dev/null && { echo "forced kill" >> "$OUT/proc.txt"; kill -KILL "$GP"; }
wait "$TIME_PID"
kill "$XW" 2>/dev/null; wait "$XW" 2>/dev/null
exit 0
