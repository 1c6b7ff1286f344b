// The module a start without a window loads for its first box: Qt's
// application, the user's catalogue in it, and the boxes as the window has them.
#include "app/boxes_module.h"

#include <cstdlib>

#include "app/message_languages.h"
#include "app/translations.h"
#include "app/windowless_start.h"

namespace vorl {
namespace {

class QtLoadedBoxes : public LoadedBoxes {
 public:
  QtLoadedBoxes(int& argc, char** argv)
      : translations_(MessageLanguages(std::getenv)), dialogs_(argc, argv, translations_) {}
  Dialogs& Boxes() override { return dialogs_; }
  const LaunchWording& Wording() override { return translations_.Launch(); }

 private:
  Translations translations_;
  LazyQtDialogs dialogs_;
};

}  // namespace
}  // namespace vorl

extern "C" __attribute__((visibility("default"))) vorl::LoadedBoxes* vorl_make_loaded_boxes(int& argc, char** argv) {
  return new vorl::QtLoadedBoxes(argc, argv);
}
