#!/usr/bin/env bash
# Runs a command with a real systemd user manager and its bus, as at a
# systemd-managed login (root only: the manager runs in a mount namespace and
# a cgroup subtree of its own), e.g.
#   sudo bash bench/with_user_manager.sh ./build/bench/bench_launcher --benchmark_filter=RunConfiguration
set -euo pipefail
source "$(dirname "$0")/../tests/support/user_manager.sh"
export XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
start_user_manager /dev/null
trap 'end_user_manager; rm -rf "$XDG_RUNTIME_DIR"' EXIT
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/bus" ] && [ -e "$XDG_RUNTIME_DIR/systemd/private" ] && break; sleep 0.1; done
export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
"$@"
