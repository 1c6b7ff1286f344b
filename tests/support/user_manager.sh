# Sourced: a real systemd user manager with its bus for $XDG_RUNTIME_DIR, as
# at a systemd-managed login (root only). It runs in a mount namespace and a
# cgroup subtree of its own, so it never touches another manager on this
# machine (another test, another run), nor they it.
#   start_user_manager LOG    sets $manager to its pid; ready once
#                             $XDG_RUNTIME_DIR/bus and systemd/private exist
#   end_user_manager          ends it by its pid and removes its subtree

user_manager_cgroups=()

start_user_manager() {
  local sub=vorl-user-manager-$$-$RANDOM binds="" hierarchy
  for hierarchy in /sys/fs/cgroup/systemd /sys/fs/cgroup/unified; do
    [ -d "$hierarchy" ] || continue
    mkdir "$hierarchy/$sub"
    user_manager_cgroups+=("$hierarchy/$sub")
    binds="$binds mount --bind $hierarchy/$sub $hierarchy &&"
  done
  # The shell moves itself into the subtree, then becomes unshare, which
  # becomes the manager: one pid throughout.
  sh -c "for d in ${user_manager_cgroups[*]}; do echo \$\$ > \$d/cgroup.procs; done
         exec unshare -C -m --propagation private sh -c '$binds
           mount -t tmpfs tmpfs /run/systemd && mkdir /run/systemd/system &&
           exec /usr/lib/systemd/systemd --user'" >"$1" 2>&1 &
  manager=$!
}

end_user_manager() {
  [ -n "${manager:-}" ] && { kill "$manager" 2>/dev/null || true; wait "$manager" 2>/dev/null || true; }
  local d
  for d in "${user_manager_cgroups[@]}"; do
    # Emptied by the manager as it ends; the deepest folders go first.
    for _ in $(seq 50); do find "$d" -depth -type d -exec rmdir {} + 2>/dev/null; [ -d "$d" ] || break; sleep 0.1; done
  done
}
