#include "platform/shell/open_plan.h"

#include "platform/shell/runnable.h"

#include <gio/gdesktopappinfo.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform_api/shell.h"
#include "platform/shell/shell_errors.h"
#include "platform/shell/split_command.h"

namespace vorl {
namespace {

using namespace shell_result;

// A scheme of two or more characters, so that "C:" is no URI.
bool HasUriScheme(const std::string& text) {
  std::size_t colon = text.find(':');
  // "C:/x" has its colon at 1 and fails here; "mailto:a" has it at 6 and goes on; "dir/x:y" fails
  // in the loop at the slash.
  if (colon == std::string::npos || colon < 2) return false;
  if (!g_ascii_isalpha(text[0])) return false;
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

bool IsExecutableFile(const std::string& path) {
  struct stat st {};
  // The regular-file test matters because directories commonly carry the execute bit too.
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

bool Exists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

OpenPlan Refused(std::uint16_t result) {
  OpenPlan plan;
  plan.refusal = result;
  return plan;
}

// An error that names no cause of its own (kOutOfResources) takes `otherwise`.
std::uint16_t FromGError(const GError* error, std::uint16_t otherwise) {
  std::uint16_t result = ShellResultFromGError(error);
  return result == kOutOfResources ? otherwise : result;
}

OpenPlan PlanUri(const std::string& uri) {
  std::string scheme = uri.substr(0, uri.find(':'));
  OpenPlan plan;
  plan.kind = OpenPlan::Kind::Uri;
  plan.target = uri;
  plan.application.reset(g_app_info_get_default_for_uri_scheme(scheme.c_str()));
  // With no handler for the scheme itself, a file URI is judged by the file it names, as
  // PlanDocument does with a path.
  if (!plan.application && scheme == "file") {
    g_autoptr(GFile) file = g_file_new_for_uri(uri.c_str());
    g_autoptr(GError) error = nullptr;
    plan.application.reset(g_file_query_default_handler(file, nullptr, &error));
    if (!plan.application) return Refused(FromGError(error, kNoAssociation));
  }
  if (!plan.application) return Refused(kNoAssociation);
  return plan;
}

// A desktop entry's program that cannot run gets the result it would get
// named directly: GLib's launch wrapper would report it started.
std::optional<std::uint16_t> EntryCannotRun(GDesktopAppInfo* app) {
  // Started over D-Bus, not by its Exec line.
  if (g_desktop_app_info_get_boolean(app, "DBusActivatable")) return std::nullopt;
  const char* executable = g_app_info_get_executable(G_APP_INFO(app));
  // No result here means only that nothing speaks against the entry yet: a program not found is
  // left for the launch itself to report.
  if (!executable || !*executable) return std::nullopt;
  g_autofree char* path = g_find_program_in_path(executable);
  if (!path) return std::nullopt;
  return WhyItCannotRun(path);
}

// Takes `app`: the plan holds it, or it is let go with the refusal.
OpenPlan PlanDesktopEntry(GDesktopAppInfo* app, const std::optional<std::string>& parameters) {
  // Owned from here on, so the early return below releases it too; `app` stays usable after the
  // move since the plan then holds the same object.
  std::unique_ptr<GAppInfo, GObjectUnref> entry(G_APP_INFO(app));
  if (std::optional<std::uint16_t> why = EntryCannotRun(app)) return Refused(*why);
  OpenPlan plan;
  plan.kind = OpenPlan::Kind::DesktopEntry;
  plan.target = g_desktop_app_info_get_filename(app) ? g_desktop_app_info_get_filename(app) : "";
  plan.application = std::move(entry);
  for (const std::string& arg : SplitCommand(parameters.value_or(""))) {
    if (HasUriScheme(arg)) {
      plan.arguments.push_back(arg);
    } else {
      g_autoptr(GFile) file = g_file_new_for_commandline_arg(arg.c_str());
      g_autofree char* uri = g_file_get_uri(file);
      plan.arguments.emplace_back(uri);
    }
  }
  return plan;
}

OpenPlan PlanDocument(const std::string& path) {
  OpenPlan plan;
  plan.kind = OpenPlan::Kind::Document;
  plan.target = path;
  g_autoptr(GFile) file = g_file_new_for_path(path.c_str());
  g_autoptr(GError) error = nullptr;
  plan.application.reset(g_file_query_default_handler(file, nullptr, &error));
  if (!plan.application) return Refused(FromGError(error, kNoAssociation));
  return plan;
}

// 2 when the last component is missing, 3 when a directory on the way is.
std::uint16_t MissingPathResult(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return kFileNotFound;
  // For "/x" the directory is "/", as the part before the slash would be empty; "/a/b.txt" gives
  // "/a", and whether that exists as a directory picks the result.
  std::string dir = slash == 0 ? "/" : path.substr(0, slash);
  struct stat st {};
  return stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? kFileNotFound : kPathNotFound;
}

// As execvp searches $PATH; else a document of that name in the working
// directory. A program there that $PATH does not name is not run.
std::optional<std::string> SearchPath(const std::string& name) {
  if (name.empty()) return std::nullopt;
  const char* env = std::getenv("PATH");
  std::string path = env ? env : "/bin:/usr/bin";
  std::size_t start = 0;
  // Reaching path.size() still counts as an entry: "/bin:" has size 5 and start becomes 5 after
  // the colon, which gives an empty last entry, searched as ".".
  while (start <= path.size()) {
    std::size_t colon = path.find(':', start);
    if (colon == std::string::npos) colon = path.size();
    std::string dir = path.substr(start, colon - start);
    std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
    if (IsExecutableFile(candidate)) return candidate;
    start = colon + 1;
  }
  if (Exists(name) && !IsExecutableFile(name)) return name;
  return std::nullopt;
}

}  // namespace

std::string OpenPlan::ApplicationId() const {
  const char* id = application ? g_app_info_get_id(application.get()) : nullptr;
  return id ? id : "";
}

std::string OpenPlan::ApplicationName() const {
  const char* name = application ? g_app_info_get_name(application.get()) : nullptr;
  return name ? name : "";
}

OpenPlan PlanOpen(const std::string& program, const std::optional<std::string>& parameters) {
  if (HasUriScheme(program)) return PlanUri(program);

  if (EndsWith(program, ".desktop")) {
    GDesktopAppInfo* app = program.find('/') != std::string::npos
                               ? g_desktop_app_info_new_from_filename(program.c_str())
                               : g_desktop_app_info_new(program.c_str());
    if (app) return PlanDesktopEntry(app, parameters);
    if (program.find('/') != std::string::npos && Exists(program)) return Refused(kInvalidExecutable);
  }

  std::string path;
  if (program.find('/') != std::string::npos) {
    path = program;
  } else if (auto found = SearchPath(program)) {
    path = *found;
  } else {
    return Refused(kFileNotFound);
  }

  struct stat st {};
  if (stat(path.c_str(), &st) != 0) {
    return Refused(errno == ENOENT ? MissingPathResult(path) : ShellResultFromErrno(errno));
  }
  if (!S_ISREG(st.st_mode) || access(path.c_str(), X_OK) != 0) return PlanDocument(path);
  // A script whose interpreter is gone, or a program whose loader is: known
  // before the start, so that a plan names the result the start gets.
  if (std::optional<std::uint16_t> why = WhyItCannotRun(path)) return Refused(*why);

  OpenPlan plan;
  plan.kind = OpenPlan::Kind::Program;
  plan.target = path;
  plan.arguments.push_back(program);
  for (std::string& arg : SplitCommand(parameters.value_or(""))) plan.arguments.push_back(std::move(arg));
  return plan;
}

std::optional<std::uint16_t> PlannedRefusal(const std::string& program, const std::optional<std::string>& parameters) {
  const OpenPlan plan = PlanOpen(program, parameters);
  if (plan.kind == OpenPlan::Kind::Refused) return plan.refusal;
  return std::nullopt;
}

}  // namespace vorl
