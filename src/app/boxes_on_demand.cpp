/*
 * Stands in for the dialog boxes and loads the module that draws them at the first request. Its
 * calls go through Loaded(), which tries once and keeps the result. Where that gave nothing, a box
 * becomes a line on standard error and the wording is English.
 */
#include "app/boxes_on_demand.h"

#include <dlfcn.h>

#include <cstdio>

namespace vorl {

BoxesOnDemand::~BoxesOnDemand() {
  // Qt's application ends before its library could go; the library stays
  // until the program ends, as a library linked in would.
  loaded_.reset();
}

LoadedBoxes* BoxesOnDemand::Loaded() {
  if (tried_) return loaded_.get();
  // Set before the attempt, so that a failed load is neither repeated nor reported again.
  tried_ = true;
  handle_ = module_.empty() ? nullptr : dlopen(module_.c_str(), RTLD_NOW | RTLD_LOCAL);
  auto make = handle_ ? reinterpret_cast<MakeLoadedBoxes>(dlsym(handle_, kMakeLoadedBoxes)) : nullptr;
  if (make) {
    loaded_.reset(make(argc_, argv_));
  } else {
    // dlerror() gives the reason of whichever call failed, dlopen or dlsym.
    const char* why = module_.empty() ? "it is not installed beside the helpers" : dlerror();
    std::fprintf(stderr, "vorlboot: no box can be shown: %s %s\n", kBoxesModule, why ? why : "");
  }
  return loaded_.get();
}

const LaunchWording& BoxesOnDemand::Wording() {
  LoadedBoxes* loaded = Loaded();
  return loaded ? loaded->Wording() : LaunchWording::English();
}

void BoxesOnDemand::MessageDlg(const std::string& text, int helpContext) {
  if (LoadedBoxes* loaded = Loaded()) return loaded->Boxes().MessageDlg(text, helpContext);
  std::fprintf(stderr, "vorlboot: %s\n", text.c_str());
}

void BoxesOnDemand::ErrorBox(const std::string& caption, const std::string& text) {
  if (LoadedBoxes* loaded = Loaded()) return loaded->Boxes().ErrorBox(caption, text);
  std::fprintf(stderr, "vorlboot: %s: %s\n", caption.c_str(), text.c_str());
}

}  // namespace vorl
