// Test helper: starts argv[1] with the parameters argv[2] through the real
// shell, then waits to be killed, as the chooser would while it is open.
#include <unistd.h>

#include <optional>
#include <string>

#include "platform/shell/real_shell.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  vorl::RealShell shell;
  std::optional<std::string> parameters;
  if (argc > 2) parameters = argv[2];
  if (shell.ShellExecute(argv[1], parameters, vorl::SW_SHOW) < 32) return 1;
  for (;;) pause();
}
