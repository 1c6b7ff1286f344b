/*
 * Opens what the caller names and reports a shell result code. ShellExecute tries the readings in
 * a fixed order: a URI, a desktop entry, then a file given by path or found through $PATH, which
 * is run if executable and otherwise opened with its default application. GIO launches all pass
 * through LaunchAppInfo, while programs go through SpawnDetached. One MinimizeRequest made at the
 * top travels down either route, so that the new process can be watched under its startup id.
 */
#include "platform/real_shell.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/process_spawn.h"
#include "platform/shell_errors.h"
#include "platform/split_command.h"

namespace vorl {
namespace {

using namespace shell_result;

template <typename T>
struct GObjectDeleter {
  void operator()(T* p) const { if (p) g_object_unref(p); }
};
template <typename T>
using GRef = std::unique_ptr<T, GObjectDeleter<T>>;

struct GErrorDeleter {
  void operator()(GError* e) const { if (e) g_error_free(e); }
};
using GErrorPtr = std::unique_ptr<GError, GErrorDeleter>;

// A scheme of two or more characters, so that "C:" is no URI.
bool HasUriScheme(const std::string& text) {
  std::size_t colon = text.find(':');
  if (colon == std::string::npos || colon < 2) return false;
  if (!g_ascii_isalpha(text[0])) return false;
  // Other characters before the colon rule a scheme out, so a path such as "dir/a:b" is not taken
  // for a URI.
  for (std::size_t i = 1; i < colon; ++i) {
    char c = text[i];
    if (!g_ascii_isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

bool EndsWith(const std::string& text, const char* suffix) {
  std::size_t n = std::strlen(suffix);
  return text.size() >= n && text.compare(text.size() - n, n, suffix) == 0;
}

// The regular-file test is needed because directories commonly pass the X_OK check as well.
bool IsExecutableFile(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

bool Exists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

// Launch requests to D-Bus-activated applications are queued on the session
// bus; they must have left before the program ends.
void FlushSessionBus() {
  GError* error = nullptr;
  GRef<GDBusConnection> bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error));
  if (error) g_error_free(error);
  if (bus) g_dbus_connection_flush_sync(bus.get(), nullptr, nullptr);
}

// What a start asked to be minimised needs: the watcher and a startup id.
struct MinimizeRequest {
  // Set together with the id; code here uses the watcher only after finding the id non-empty.
  MinimizeWatcher* watcher = nullptr;
  std::string startupId;  // empty: start normally
};

// Runs inside the launch call, once GIO has a process to report. Without a positive pid in the
// platform data there is nothing to watch.
void OnLaunched(GAppLaunchContext*, GAppInfo*, GVariant* platformData, gpointer data) {
  auto* request = static_cast<MinimizeRequest*>(data);
  gint32 pid = 0;
  if (g_variant_lookup(platformData, "pid", "i", &pid) && pid > 0) {
    request->watcher->Watch(pid, request->startupId);
  }
}

// `failure` is the code returned when the launch fails, except that kOutOfResources asks for the
// code to be derived from the GError instead.
std::uint16_t LaunchAppInfo(GAppInfo* app, GList* uris, std::uint16_t failure,
                            MinimizeRequest& minimize) {
  GRef<GAppLaunchContext> context(g_app_launch_context_new());
  // The child would otherwise inherit our own startup tokens and could present them as its own.
  g_app_launch_context_unsetenv(context.get(), "DESKTOP_STARTUP_ID");
  g_app_launch_context_unsetenv(context.get(), "XDG_ACTIVATION_TOKEN");
  if (!minimize.startupId.empty()) {
    g_app_launch_context_setenv(context.get(), "DESKTOP_STARTUP_ID", minimize.startupId.c_str());
    // The handler keeps a bare pointer to the caller's request, which outlives the context
    // released at the end of this function.
    g_signal_connect(context.get(), "launched", G_CALLBACK(OnLaunched), &minimize);
  }
  GError* raw = nullptr;
  gboolean ok = g_app_info_launch_uris(app, uris, context.get(), &raw);
  GErrorPtr error(raw);
  if (G_IS_DESKTOP_APP_INFO(app) &&
      g_desktop_app_info_get_boolean(G_DESKTOP_APP_INFO(app), "DBusActivatable")) {
    FlushSessionBus();
  }
  if (ok) return kStarted;
  return failure != kOutOfResources ? failure : ShellResultFromGError(error.get());
}

std::uint16_t OpenUri(const std::string& uri, MinimizeRequest& minimize) {
  std::string scheme = uri.substr(0, uri.find(':'));
  GRef<GAppInfo> handler(g_app_info_get_default_for_uri_scheme(scheme.c_str()));
  // With no handler registered for the "file" scheme itself, the one for the file's own type is
  // used.
  if (!handler && scheme == "file") {
    GRef<GFile> file(g_file_new_for_uri(uri.c_str()));
    GError* raw = nullptr;
    handler.reset(g_file_query_default_handler(file.get(), nullptr, &raw));
    GErrorPtr error(raw);
    if (!handler) return ShellResultFromGError(error.get());
  }
  if (!handler) return kNoAssociation;
  // A one-node list on the stack that borrows the string; it must not be passed to g_list_free.
  GList uris{const_cast<char*>(uri.c_str()), nullptr, nullptr};
  return LaunchAppInfo(handler.get(), &uris, kAssociationIncomplete, minimize);
}

std::uint16_t OpenDesktopEntry(GDesktopAppInfo* app, const std::optional<std::string>& parameters,
                               MinimizeRequest& minimize) {
  std::vector<std::string> uris;
  for (const std::string& arg : SplitCommand(parameters.value_or(""))) {
    if (HasUriScheme(arg)) {
      uris.push_back(arg);
    } else {
      // Relative names are resolved against the working directory here, since the application
      // receives only full URIs.
      GRef<GFile> file(g_file_new_for_commandline_arg(arg.c_str()));
      char* uri = g_file_get_uri(file.get());
      uris.emplace_back(uri);
      g_free(uri);
    }
  }
  GList* list = nullptr;
  // Prepending in reverse keeps the order of the arguments without walking the list for each
  // append. The nodes borrow the strings in `uris`, so that vector must stay unchanged until the
  // launch returns, and g_list_free releases the nodes alone.
  for (auto it = uris.rbegin(); it != uris.rend(); ++it) {
    list = g_list_prepend(list, const_cast<char*>(it->c_str()));
  }
  std::uint16_t result = LaunchAppInfo(G_APP_INFO(app), list, kOutOfResources, minimize);
  g_list_free(list);
  return result;
}

std::uint16_t OpenDocument(const std::string& path, MinimizeRequest& minimize) {
  GRef<GFile> file(g_file_new_for_path(path.c_str()));
  GError* raw = nullptr;
  GRef<GAppInfo> handler(g_file_query_default_handler(file.get(), nullptr, &raw));
  GErrorPtr error(raw);
  if (!handler) {
    std::uint16_t r = ShellResultFromGError(error.get());
    // The general code is narrowed to "no association" here; more specific errors pass through.
    return r == kOutOfResources ? kNoAssociation : r;
  }
  char* uri = g_file_get_uri(file.get());
  GList uris{uri, nullptr, nullptr};
  std::uint16_t result = LaunchAppInfo(handler.get(), &uris, kAssociationIncomplete, minimize);
  g_free(uri);
  return result;
}

// 2 when the last component is missing, 3 when a directory on the way is.
std::uint16_t MissingPathResult(const std::string& path) {
  struct stat st {};
  // The file may have appeared since the caller's failed stat; the answer then stays "file not
  // found".
  if (stat(path.c_str(), &st) == 0) return kFileNotFound;
  if (errno != ENOENT) return ShellResultFromErrno(errno);
  std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return kFileNotFound;
  // For "/a/b/c" the directory tested is "/a/b"; for "/c" it is the root, as cutting at the slash
  // would leave an empty name.
  std::string dir = slash == 0 ? "/" : path.substr(0, slash);
  return stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? kFileNotFound : kPathNotFound;
}

// As execvp searches; else a file of that name in the working directory.
std::optional<std::string> SearchPath(const std::string& name) {
  if (name.empty()) return std::nullopt;
  const char* env = std::getenv("PATH");
  std::string path = env ? env : "/bin:/usr/bin";
  std::size_t start = 0;
  // `<=` lets an empty last entry count: "/bin:" tries "/bin/name", then "./name".
  while (start <= path.size()) {
    std::size_t colon = path.find(':', start);
    if (colon == std::string::npos) colon = path.size();
    std::string dir = path.substr(start, colon - start);
    std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
    if (IsExecutableFile(candidate)) return candidate;
    start = colon + 1;
  }
  if (Exists(name)) return name;
  return std::nullopt;
}

std::uint16_t StartProgram(const std::string& program, const std::string& path,
                           const std::optional<std::string>& parameters,
                           MinimizeRequest& minimize) {
  // The program sees the name as it was requested in argv[0], while the resolved path is what gets
  // started.
  std::vector<std::string> argv{program};
  for (std::string& arg : SplitCommand(parameters.value_or(""))) argv.push_back(std::move(arg));
  SpawnOptions options;
  pid_t pid = 0;
  options.pidOut = &pid;
  if (!minimize.startupId.empty()) options.extraEnv.push_back("DESKTOP_STARTUP_ID=" + minimize.startupId);
  int error = SpawnDetached(path, argv, options);
  if (error == 0) {
    // The pid is known only after a successful start, so watching begins here, with the same id
    // the child got in its environment.
    if (!minimize.startupId.empty()) minimize.watcher->Watch(pid, minimize.startupId);
    return kStarted;
  }
  // The file is there, so what is missing is its interpreter or loader.
  if (error == ENOENT && Exists(path)) return kLibraryMissing;
  return ShellResultFromErrno(error);
}

}  // namespace

std::uint16_t RealShell::ShellExecute(const std::string& program,
                                      const std::optional<std::string>& parameters,
                                      int showMode) {
  MinimizeRequest minimize;
  // In other modes the id stays empty, which turns off every minimising step further down.
  if (showMode == SW_SHOWMINIMIZED) minimize = {&minimize_, minimize_.NewStartupId()};

  if (HasUriScheme(program)) return OpenUri(program, minimize);

  if (EndsWith(program, ".desktop")) {
    // A name with a slash is read as a file; a bare one is looked up as an installed desktop id.
    GRef<GDesktopAppInfo> app(program.find('/') != std::string::npos
                                  ? g_desktop_app_info_new_from_filename(program.c_str())
                                  : g_desktop_app_info_new(program.c_str()));
    if (app) return OpenDesktopEntry(app.get(), parameters, minimize);
    // A file that exists but does not load is an error, while a bare name that is not an installed
    // id goes on to the search below.
    if (program.find('/') != std::string::npos && Exists(program)) return kInvalidExecutable;
  }

  std::string path;
  if (program.find('/') != std::string::npos) {
    path = program;
  } else if (auto found = SearchPath(program)) {
    path = *found;
  } else {
    return kFileNotFound;
  }

  struct stat st {};
  if (stat(path.c_str(), &st) != 0) {
    return errno == ENOENT ? MissingPathResult(path) : ShellResultFromErrno(errno);
  }
  // Directories and files without execute permission fall through to their default application,
  // where parameters play no part.
  if (S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0) {
    return StartProgram(program, path, parameters, minimize);
  }
  return OpenDocument(path, minimize);
}

}  // namespace vorl
