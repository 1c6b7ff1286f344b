#pragma once
// The last start of a configuration in the window's words, one line an entry.
#include <QString>

#include "check/report_texts.h"
#include "launcher/launch_messages.h"
#include "settings/last_start.h"

namespace vorl {

// `boxes`: the error boxes' words as the chooser showed them; `language`:
// the chooser's catalogue, for what a result means.
QString LastStartText(const LastStart& last, const std::string& configuration, const LaunchWording& boxes,
                      const ReportLanguage& language);

}  // namespace vorl
