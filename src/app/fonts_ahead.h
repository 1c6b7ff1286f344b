#pragma once
// fontconfig's start (its configuration read, its caches opened) is half
// the chooser's window; begun on a thread of its own, it goes on while Qt
// starts, and is finished before the window's first font is asked for:
// fontconfig builds a configuration for every thread that finds none, so
// Qt must not ask while it is still being built. It reads the environment
// all through, so it is begun only where nothing changes the environment
// meanwhile: Qt on X11 changes it only to take a launcher's startup id, and
// so does GTK's theme.
#include <thread>

#include "platform_api/env_lookup.h"

namespace vorl {

// Whether fontconfig may start beside Qt, with the environment as it now is.
bool FontsMayStartAhead(const EnvLookup& env);

class FontsAhead {
 public:
  // Begins where FontsMayStartAhead allows; else Qt starts fontconfig itself.
  explicit FontsAhead(const EnvLookup& env);
  ~FontsAhead();
  FontsAhead(const FontsAhead&) = delete;
  FontsAhead& operator=(const FontsAhead&) = delete;

  bool Begun() const { return starting_.joinable(); }
  // Returns once the configuration is built: before anything asks for a font.
  void Finish();

 private:
  std::thread starting_;
};

}  // namespace vorl
