#pragma once
// The boxes of a start without a window: Qt and the user's catalogue are
// loaded (the module vorlboot-boxes.so, beside the helpers) only when a box
// is to be shown, so that a start that shows none loads no toolkit.
#include <memory>
#include <string>

#include "app/boxes_module.h"

namespace vorl {

class BoxesOnDemand : public Dialogs {
 public:
  // `module`: the path of vorlboot-boxes.so; `argc` and `argv` for Qt.
  BoxesOnDemand(std::string module, int& argc, char** argv) : module_(std::move(module)), argc_(argc), argv_(argv) {}
  ~BoxesOnDemand() override;
  BoxesOnDemand(const BoxesOnDemand&) = delete;
  BoxesOnDemand& operator=(const BoxesOnDemand&) = delete;

  void MessageDlg(const std::string& text, int helpContext) override;
  void ErrorBox(const std::string& caption, const std::string& text) override;
  // Asked only for a box's text: the user's language, or English where the
  // module cannot be loaded.
  const LaunchWording& Wording();

 private:
  // The module's boxes; nullptr where it cannot be loaded (said once).
  LoadedBoxes* Loaded();

  std::string module_;
  int& argc_;
  char** argv_;
  bool tried_ = false;
  void* handle_ = nullptr;
  std::unique_ptr<LoadedBoxes> loaded_;
};

}  // namespace vorl
