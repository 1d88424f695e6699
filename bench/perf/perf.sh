#!/bin/bash
# perf.sh [REPS] -- the game's frame cost in a real window under Xvfb (Mesa's software GL where
# there is no GPU): Nivel1 and Menu, with SDL's GL renderer and its software renderer,
# interleaved run by run (all warm-ups first, then run 1 of every cell, ...). Every run gets a
# fresh Xvfb and data folder; one discarded warm-up per cell fills the page and shader caches.
# Prints a table per renderer. SCREEN=1920x1080x24 FULLSCREEN=1 measures full screen at 1080p.
# Results under $PERF_WORK/results/<renderer>/<mode>_<n>/ (default build/perf).
# Needs: xvfb xauth time x11-utils imagemagick libx11-dev (scripts/install-deps --perf).
set -eu
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
export PERF_WORK=${PERF_WORK:-$ROOT/build/perf}
REPS=${1:-3}
SCREEN=${SCREEN:-1280x720x24}
mkdir -p "$PERF_WORK"
cd "$PERF_WORK"
gcc -O2 -Wall -fPIC -shared -o swapshim.so "$HERE/swapshim.c" -ldl
gcc -O2 -Wall -o xwatch "$HERE/xwatch.c" -lX11
RES=results/${SCREEN%x24}${FULLSCREEN:+_fullscreen}
CELLS=("opengl|SDL_RENDER_DRIVER=opengl" "software|SDL_RENDER_DRIVER=software")
MODES=${MODES:-nivel1 menu}
run_all() {  # $1 = warmup | run number
  for c in "${CELLS[@]}"; do
    IFS='|' read -r variant envs <<< "$c"
    for m in $MODES; do
      if [ "$1" = warmup ]; then out=$RES/$variant/warmup_$m; else out=$RES/$variant/${m}_$1; fi
      echo "== $(date +%T) load $(cut -d' ' -f1 /proc/loadavg) $variant $m $1"
      env $envs xvfb-run -a -s "-screen 0 $SCREEN" "$HERE/run_once.sh" "$m" "$out"
    done
  done
}
run_all warmup
for r in $(seq 1 "$REPS"); do run_all "$r"; done
for c in "${CELLS[@]}"; do
  IFS='|' read -r variant _ <<< "$c"
  echo "### $variant, $SCREEN${FULLSCREEN:+ full screen}"; python3 "$HERE/summarize.py" "$RES/$variant"
done
