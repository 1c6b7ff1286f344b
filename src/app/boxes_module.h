#pragma once
// Between a start without a window and the Qt part it loads only for a box:
// the module vorlboot-boxes.so, which brings Qt and the user's catalogue.
#include <string>

#include "framework/dialogs.h"
#include "launcher/launch_messages.h"

namespace vorl {

class LoadedBoxes {
 public:
  virtual ~LoadedBoxes() = default;
  // The boxes through Qt, its application made for the first of them.
  virtual Dialogs& Boxes() = 0;
  // The boxes' texts in the user's language.
  virtual const LaunchWording& Wording() = 0;
};

// The module's one entry: `argc` and `argv` for Qt's application, which must
// outlive what it returns.
using MakeLoadedBoxes = LoadedBoxes* (*)(int& argc, char** argv);
inline constexpr const char* kMakeLoadedBoxes = "vorl_make_loaded_boxes";
inline constexpr const char* kBoxesModule = "vorlboot-boxes.so";

}  // namespace vorl
