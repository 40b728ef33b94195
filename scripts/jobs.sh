# Sourced by scripts/play and scripts/test: sets `jobs`, how many compiles a build runs at
# once. CELLBLOCK_JOBS, when set, is taken as it is. Otherwise: one per core, but no more than
# one per 2 GB of the memory available now (some sources need 1 to 2 GB each to compile, and
# a machine with less memory than that per core has its first build killed), and at least one.

# cellblock_jobs_for CORES [AVAILABLE_KIB]: the job count for that many cores and KiB of
# available memory (the cores alone when the memory is not known).
cellblock_jobs_for() {
  local cores=$1 available_kib=${2:-}
  if [ -z "$available_kib" ]; then
    echo "$cores"
    return 0
  fi
  local by_memory=$((available_kib / (2 * 1024 * 1024)))
  if [ "$by_memory" -lt 1 ]; then by_memory=1; fi
  if [ "$by_memory" -lt "$cores" ]; then echo "$by_memory"; else echo "$cores"; fi
}

# cellblock_build_jobs: CELLBLOCK_JOBS, else the count for this machine now.
cellblock_build_jobs() {
  if [ -n "${CELLBLOCK_JOBS:-}" ]; then
    if ! [[ "$CELLBLOCK_JOBS" =~ ^[1-9][0-9]*$ ]]; then
      echo "CELLBLOCK_JOBS must be a whole number above 0, not '$CELLBLOCK_JOBS'" >&2
      return 1
    fi
    echo "$CELLBLOCK_JOBS"
    return 0
  fi
  cellblock_jobs_for "$(nproc)" "$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo 2>/dev/null || true)"
}

jobs=$(cellblock_build_jobs)
