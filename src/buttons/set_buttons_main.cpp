// vorlboot-buttons: sets the pointer map's left and right buttons when the
// chooser could not, because a button was held; it asks again until the
// buttons are released, for at most 10 seconds, and says so if they never were.
//
//   vorlboot-buttons swapped|normal
#include <cstdio>
#include <cstring>

#include "contract/helpers.h"
#include "platform/mouse/real_mouse_buttons.h"

int main(int argc, char** argv) {
  using vorl::contract::kButtonsNormal;
  using vorl::contract::kButtonsSwapped;
  if (argc != 2 || (std::strcmp(argv[1], kButtonsSwapped) != 0 && std::strcmp(argv[1], kButtonsNormal) != 0)) {
    std::fprintf(stderr, "usage: vorlboot-buttons swapped|normal\n");
    return 2;
  }
  switch (vorl::SetX11ButtonsSwapped(std::strcmp(argv[1], kButtonsSwapped) == 0)) {
    case vorl::PointerMap::Set:
      return 0;
    case vorl::PointerMap::Busy:
      std::fprintf(stderr, "vorlboot-buttons: a mouse button was held for %lld s; the buttons were left as they were\n",
                   static_cast<long long>(vorl::kHeldButtonLimit.count() / 1000));
      return 1;
    case vorl::PointerMap::Failed:
      break;
  }
  std::fprintf(stderr, "vorlboot-buttons: the X server's pointer map could not be set\n");
  return 1;
}
