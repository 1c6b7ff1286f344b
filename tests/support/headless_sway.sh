# Sourced: a real headless sway, run as a user of the test's own (sway
# refuses root), in a folder that the caller removes (root only).
#   start_headless_sway WORK   sets $sway_pid, $runtime (its XDG_RUNTIME_DIR
#                              with wayland-1) and $swaysock; the log is
#                              WORK/sway.log; fails when sway does not start
#   end_headless_sway          ends it by its pid

start_headless_sway() {
  local work=$1 user=vorl-sway-test
  id "$user" >/dev/null 2>&1 || useradd -M -s /usr/sbin/nologin "$user"
  chmod 755 "$work"
  runtime=$work/sway-runtime
  mkdir -m 700 "$runtime"
  chown "$user" "$runtime"
  printf 'xwayland disable\n' >"$work/sway.conf"
  chmod 644 "$work/sway.conf"
  runuser -u "$user" -- env -i PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$runtime" WLR_BACKENDS=headless \
    WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -d -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
  sway_pid=$!
  for _ in $(seq 100); do ls "$runtime"/sway-ipc.*.sock >/dev/null 2>&1 && [ -S "$runtime/wayland-1" ] && break; sleep 0.1; done
  swaysock=$(ls "$runtime"/sway-ipc.*.sock 2>/dev/null | head -n1)
  [ -n "$swaysock" ] || { tail "$work/sway.log"; echo "FAILED: sway did not start"; return 1; }
}

end_headless_sway() {
  [ -n "${sway_pid:-}" ] || return 0
  # runuser waits for sway as its child: end that child, by its pid.
  kill $(pgrep -P "$sway_pid") "$sway_pid" 2>/dev/null || true
  wait "$sway_pid" 2>/dev/null || true
  sway_pid=""
}
