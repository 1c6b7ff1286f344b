#include "framework/guarded.h"

#include <new>

#include "framework/library_failure.h"
#include "text/text_limits.h"

namespace vorl {

void ShowFailure(Dialogs& dialogs, const std::string& title, const std::string& message) {
  dialogs.ErrorBox(CutText(title, kMaxCaption), message + ".");
}

void Guarded(Dialogs& dialogs, const std::string& title, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const LibraryFailure& failure) {
    ShowFailure(dialogs, title, failure.what());
  } catch (const std::bad_alloc&) {
    ShowFailure(dialogs, title, kOutOfMemory);
  } catch (const std::exception& failure) {
    // A run-time failure: no exception may cross into Qt's frames.
    ShowFailure(dialogs, title, failure.what());
  }
}

}  // namespace vorl
