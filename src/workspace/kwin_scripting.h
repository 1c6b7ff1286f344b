#pragma once
// KWin's scripting on the session bus (org.kde.KWin /Scripting): scripts
// loaded from files, started, and unloaded by name. Every call has a
// deadline of its own.
#include <chrono>
#include <string>

typedef struct _GDBusConnection GDBusConnection;

namespace vorl::workspace {

class KWinScripting {
 public:
  // On the session bus; each call waits at most `callLimit`.
  explicit KWinScripting(std::chrono::milliseconds callLimit);
  ~KWinScripting();
  KWinScripting(const KWinScripting&) = delete;
  KWinScripting& operator=(const KWinScripting&) = delete;

  // Whether KWin's scripting answers.
  bool Answers();
  // Loads the script in `path` as `name` and starts it; false when KWin refused or did not answer.
  bool Run(const std::string& path, const std::string& name);
  void Unload(const std::string& name);

 private:
  GDBusConnection* bus_ = nullptr;
  int limitMs_;
};

}  // namespace vorl::workspace
