#pragma once
// Whether a program file can run at all, told before it is launched where
// the launch itself could not tell: a desktop entry's program is started
// through GLib's wrapper, whose start always succeeds, so that a script
// whose interpreter is gone would be reported started with nothing running.
#include <cstdint>
#include <optional>
#include <string>

namespace vorl {

// The result that exec'ing `path` would give, as the old call numbered it:
// kLibraryMissing for a missing interpreter (a script's #! line, an ELF
// program's loader), kAccessDenied for one that may not be run; none when
// nothing stands in its way.
std::optional<std::uint16_t> WhyItCannotRun(const std::string& path);

}  // namespace vorl
