# What the session scripts share: a folder of their own, the processes they
# start (in pids, ended by pid at exit), and waiting for a condition.
#   source "$(dirname "${BASH_SOURCE[0]}")/session_script.sh"
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
waitfor() {  # waitfor SECONDS COMMAND...: until it succeeds
  local limit=$1; shift
  for _ in $(seq $((limit * 20))); do "$@" && return 0; sleep 0.05; done
  return 1
}
