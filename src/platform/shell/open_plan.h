#pragma once
// How the shell's open request would be carried out, decided without
// starting anything: the chooser carries the plan out, vorlcheck reports it.
#include <gio/gio.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorl {

struct GObjectUnref {
  void operator()(void* object) const { if (object) g_object_unref(object); }
};

struct OpenPlan {
  enum class Kind { Program, DesktopEntry, Document, Uri, Refused };
  Kind kind = Kind::Refused;
  std::uint16_t refusal = 0;           // Refused: the result below 32
  std::string target;                  // the executable, desktop file, document or URI
  std::vector<std::string> arguments;  // Program: argv; DesktopEntry: its files and URIs
  std::unique_ptr<GAppInfo, GObjectUnref> application;  // who opens it, but for Program

  // The application's desktop file id and name, for reports.
  std::string ApplicationId() const;
  std::string ApplicationName() const;
};

// What ShellExecute would start for `program` and `parameters`, or the
// refusal it would give; reads the file system and the desktop's
// associations, starts nothing and changes nothing.
OpenPlan PlanOpen(const std::string& program, const std::optional<std::string>& parameters);
// The refusal of that plan; none where it would start something.
std::optional<std::uint16_t> PlannedRefusal(const std::string& program, const std::optional<std::string>& parameters);

}  // namespace vorl
