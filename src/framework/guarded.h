#pragma once
// One event handler run as the application frame runs it: a failure of the
// class library inside it is shown in the error box and abandons the rest
// of the handler only. No window is needed for it.
#include <functional>
#include <string>

#include "framework/dialogs.h"

namespace vorl {

// `title`: the application's, the error box's caption (cut as boxes cut it).
void Guarded(Dialogs& dialogs, const std::string& title, const std::function<void()>& handler);
// The error box for a failure's message, as Guarded shows it.
void ShowFailure(Dialogs& dialogs, const std::string& title, const std::string& message);

}  // namespace vorl
