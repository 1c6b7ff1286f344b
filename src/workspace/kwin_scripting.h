#pragma once
// KWin's scripting on the session bus (org.kde.KWin /Scripting): scripts
// loaded from files, started, and unloaded by name. Every call has a
// deadline of its own.
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>

typedef struct _GDBusConnection GDBusConnection;
typedef struct _GDBusMethodInvocation GDBusMethodInvocation;
typedef struct _GVariant GVariant;

namespace vorl::workspace {

class KWinScripting {
 public:
  // On the session bus, reached within `callLimit`; each call waits at most that too.
  explicit KWinScripting(std::chrono::milliseconds callLimit);
  ~KWinScripting();
  KWinScripting(const KWinScripting&) = delete;
  KWinScripting& operator=(const KWinScripting&) = delete;

  // Whether KWin's scripting answers.
  bool Answers();
  // Loads the script in `path` as `name` and starts it; false when KWin refused or did not answer.
  bool Run(const std::string& path, const std::string& name);
  void Unload(const std::string& name);

  // Scripts tell a program's first window by calling Shown(pid) at
  // TellPath() on our connection's TellName(); `shown` hears it while
  // Dispatch() runs. False when the object cannot be offered.
  bool HearShown(std::function<void(pid_t)> shown);
  std::string TellName() const;
  static constexpr const char* kTellPath = "/org/vorlboot/KWinPlacer";
  // What has come on the bus, without waiting.
  void Dispatch();

 private:
  static void OnCall(GDBusConnection*, const char*, const char*, const char*, const char* method,
                     GVariant* parameters, GDBusMethodInvocation* invocation, void* self);

  GDBusConnection* bus_ = nullptr;
  int limitMs_;
  std::function<void(pid_t)> shown_;
  unsigned registration_ = 0;
};

}  // namespace vorl::workspace
