/*
 * Asks the project's extension in GNOME Shell, over D-Bus, to place a program's windows. Place
 * folds the request list into one Wishes and makes one blocking call: Ask, or AskToTell when the
 * first window is to be told, which also hands the Shell the write end of a pipe. The read end
 * goes back to the caller, to be polled with ReadShown. A call that times out sets stalled_, and
 * Place then refuses without calling.
 */
#include "platform/shell/gnome_shell_placer.h"

#include <fcntl.h>
#include <gio/gio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

namespace vorl {
namespace {

constexpr const char* kShell = "org.gnome.Shell";
constexpr const char* kPlacerPath = "/org/vorlboot/Placer";
constexpr const char* kPlacer = "org.vorlboot.Placer";
// The Shell's own numbers for an extension's state.
constexpr double kEnabled = 1;

bool TimedOut(const GError* error) { return error && g_error_matches(error, G_IO_ERROR, G_IO_ERROR_TIMED_OUT); }

}  // namespace

GnomeExtension GnomeExtensionHere(GDBusConnection* bus, std::chrono::milliseconds limit) {
  if (!bus) return GnomeExtension::Absent;
  g_autoptr(GVariant) reply = g_dbus_connection_call_sync(
      bus, kShell, "/org/gnome/Shell", "org.gnome.Shell.Extensions", "GetExtensionInfo",
      g_variant_new("(s)", kGnomeExtensionUuid), G_VARIANT_TYPE("(a{sv})"), G_DBUS_CALL_FLAGS_NO_AUTO_START,
      static_cast<int>(limit.count()), nullptr, nullptr);
  if (!reply) return GnomeExtension::Absent;
  g_autoptr(GVariant) info = g_variant_get_child_value(reply, 0);
  double state = 0;
  // An extension the Shell has not found has no state at all.
  if (!g_variant_lookup(info, "state", "d", &state)) return GnomeExtension::Absent;
  return state == kEnabled ? GnomeExtension::On : GnomeExtension::Off;
}

GnomeShellPlacer::GnomeShellPlacer(GDBusConnection* bus, std::chrono::milliseconds callLimit)
    : bus_(bus ? static_cast<GDBusConnection*>(g_object_ref(bus)) : nullptr),
      callLimitMs_(static_cast<int>(callLimit.count())) {}

GnomeShellPlacer::~GnomeShellPlacer() { g_clear_object(&bus_); }

GnomeShellPlacer::Placed GnomeShellPlacer::Place(pid_t pid, const std::vector<contract::WorkspaceRequest>& requests,
                                                 std::chrono::milliseconds limit) {
  const Wishes wishes = WishesOf(requests, limit);
  if (!bus_ || stalled_ || pid <= 0) return {};
  if (!wishes.tell) return {Ask(pid, wishes), -1};
  int ends[2];
  // Without a pipe the placing is still asked for; shown stays -1, so there is nothing to read
  // about the first window.
  if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return {Ask(pid, wishes), -1};
  if (!AskToTell(pid, wishes, ends[1])) {
    // AskToTell has already given up the write end, so closing ends[1] here would close it twice.
    close(ends[0]);
    return {};
  }
  return {true, ends[0]};
}

GnomeShellPlacer::Wishes GnomeShellPlacer::WishesOf(const std::vector<contract::WorkspaceRequest>& requests,
                                                    std::chrono::milliseconds limit) {
  Wishes wishes;
  // Clamped before narrowing: a limit of -5 ms becomes 1, where a plain cast to unsigned would
  // make it huge.
  wishes.limitMs = static_cast<unsigned>(std::clamp<long long>(limit.count(), 1, contract::kLongestRequestLimitMs));
  for (const contract::WorkspaceRequest& request : requests) {
    switch (request.ask) {
      case contract::WorkspaceAsk::Minimized: wishes.minimize = true; break;
      // If several requests name a workspace, the last one wins.
      case contract::WorkspaceAsk::Workspace: wishes.workspace = static_cast<unsigned>(request.workspace); break;
      case contract::WorkspaceAsk::TellShown: wishes.tell = true; break;
      case contract::WorkspaceAsk::Scratchpad: break;  // sway's
    }
  }
  return wishes;
}

bool GnomeShellPlacer::Ask(pid_t pid, const Wishes& wishes) {
  g_autoptr(GError) error = nullptr;
  g_autoptr(GVariant) reply = g_dbus_connection_call_sync(
      bus_, kShell, kPlacerPath, kPlacer, "Place",
      g_variant_new("(ubuu)", static_cast<guint32>(pid), wishes.minimize, wishes.workspace, wishes.limitMs), nullptr,
      G_DBUS_CALL_FLAGS_NO_AUTO_START, callLimitMs_, nullptr, &error);
  // A missed deadline has blocked the chooser for callLimitMs_, so one is enough to stop; any
  // other error leaves stalled_ false, and the next program is asked for as usual.
  stalled_ = TimedOut(error);
  return reply != nullptr;
}

bool GnomeShellPlacer::AskToTell(pid_t pid, const Wishes& wishes, int shownWriteEnd) {
  // The list owns the write end from here: the Shell's copy is the only one left once the call is made.
  g_autoptr(GUnixFDList) fds = g_unix_fd_list_new_from_array(&shownWriteEnd, 1);
  g_autoptr(GError) error = nullptr;
  g_autoptr(GVariant) reply = g_dbus_connection_call_with_unix_fd_list_sync(
      bus_, kShell, kPlacerPath, kPlacer, "PlaceAndTell",
      g_variant_new("(ubuuh)", static_cast<guint32>(pid), wishes.minimize, wishes.workspace, wishes.limitMs, 0), nullptr,
      G_DBUS_CALL_FLAGS_NO_AUTO_START, callLimitMs_, fds, nullptr, nullptr, &error);
  stalled_ = TimedOut(error);
  return reply != nullptr;
}

// The byte is consumed: after true, a later call finds the pipe empty or ended, so the caller must
// remember the first true. Reading zero bytes means the last write end is closed, and that gives
// false, as does an error other than EAGAIN or EINTR.
std::optional<bool> ReadShown(int shown) {
  char byte = 0;
  const ssize_t got = read(shown, &byte, 1);
  if (got == 1) return true;
  if (got < 0 && (errno == EAGAIN || errno == EINTR)) return std::nullopt;
  return false;
}

}  // namespace vorl
