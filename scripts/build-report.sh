#!/usr/bin/env bash
# Where the last build spent its time, read from Ninja's log: the ten slowest
# translation units, and the number of units, their summed compile time and
# the build's wall span.
#   usage: scripts/build-report.sh [build dir]   (default: $BUILD_DIR or ./build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"${BUILD_DIR:-$root/build}"}
log="$build/.ninja_log"
[ -f "$log" ] || { echo "build-report: no Ninja log at $log (build with the Ninja generator first)" >&2; exit 1; }

# Ninja appends one line per finished command: start and end in ms since that
# build began, the output's mtime, the output, a command hash. Each build
# restarts the clock, and within one build lines arrive in order of their end
# time, each output at most once; so the last build is the run of lines after
# the last point where the end time goes backwards or an output repeats.
awk -F '\t' '
  /^#/ || NF < 4 { next }
  {
    start = $1 + 0; end = $2 + 0; out = $4
    if (n > 0 && (end < lastEnd || (out in seen))) { n = 0; split("", seen) }
    seen[out] = 1; lastEnd = end
    n++; starts[n] = start; ends[n] = end; outs[n] = out
  }
  END {
    if (n == 0) { print "build-report: the Ninja log holds no finished command" > "/dev/stderr"; exit 1 }
    first = starts[1]; last = ends[1]; units = 0; sum = 0
    for (i = 1; i <= n; i++) {
      if (starts[i] < first) first = starts[i]
      if (ends[i] > last) last = ends[i]
      if (outs[i] !~ /\.o(bj)?$/) continue
      # "dir/CMakeFiles/<target>.dir/src.cpp.o" -> "dir/src.cpp"; a batch of
      # files compiled as one is named with its target.
      name = outs[i]
      sub(/\.o(bj)?$/, "", name)
      if (match(name, /CMakeFiles\/[^\/]*\.dir\//)) {
        target = substr(name, RSTART + 11, RLENGTH - 16)
        name = substr(name, 1, RSTART - 1) substr(name, RSTART + RLENGTH)
        if (name ~ /Unity\/unity_/) name = name " (" target ")"
      }
      units++; sum += ends[i] - starts[i]
      unit[units] = name; took[units] = ends[i] - starts[i]; taken[units] = 0
    }
    print "Ten slowest translation units of the last build:"
    for (rank = 1; rank <= 10 && rank <= units; rank++) {
      best = 0
      for (i = 1; i <= units; i++) if (!taken[i] && (best == 0 || took[i] > took[best])) best = i
      taken[best] = 1
      printf "  %7.1f s  %s\n", took[best] / 1000, unit[best]
    }
    printf "Translation units: %d (of %d commands)\n", units, n
    printf "Compile time, summed: %.1f s\n", sum / 1000
    printf "Wall span of the build: %.1f s\n", (last - first) / 1000
  }
' "$log"
