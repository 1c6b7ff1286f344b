#pragma once
#include "platform/shell.h"

namespace vorl {

// The shell's open request on a Linux desktop: URIs and documents through
// GIO's associations, desktop entries through GIO, programs by path or $PATH.
class RealShell : public Shell {
 public:
  std::uint16_t ShellExecute(const std::string& program,
                             const std::optional<std::string>& parameters,
                             int showMode) override;
};

}  // namespace vorl
