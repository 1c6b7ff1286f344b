#!/usr/bin/env bash
# Runs a command with a real systemd user manager and its bus, as at a
# systemd-managed login (root only: the manager runs in a mount namespace of
# its own), e.g.
#   sudo bash bench/with_user_manager.sh ./build/bench/bench_launcher --benchmark_filter=RunConfiguration
set -euo pipefail
export XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
unshare -m sh -c 'mount -t tmpfs tmpfs /run/systemd && mkdir /run/systemd/system &&
                  exec /usr/lib/systemd/systemd --user' >/dev/null 2>&1 &
manager=$!
trap 'kill $manager 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/bus" ] && [ -e "$XDG_RUNTIME_DIR/systemd/private" ] && break; sleep 0.1; done
export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
"$@"
