// Launch-entry values: parsing never crashes, the parts are made of the
// value, and the options after it never change what is started.
#include <cstddef>
#include <cstdint>
#include <string>

#include "launcher/entry_options.h"
#include "launcher/launch_entry.h"
#include "launcher/launch_messages.h"
#include "text/text_limits.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string value(reinterpret_cast<const char*>(data), size);
  auto entry = vorl::ParseLaunchEntry(value);
  if (entry) {
    if (entry->program.find(' ') != std::string::npos) __builtin_trap();
    if (entry->program.size() + (entry->parameters ? entry->parameters->size() : 0) > 255) __builtin_trap();
    if (vorl::ShellErrorMessage(2, entry->program).size() > 255) __builtin_trap();
    if (vorl::NoAssociationMessage(entry->program).size() > 255) __builtin_trap();
  }
  vorl::EntryOptions options = vorl::ParseEntryOptions(value);
  if (options.delaySeconds < 0 || options.delaySeconds > vorl::kMaxDelaySeconds) __builtin_trap();
  if (options.timeoutSeconds < 0 || options.timeoutSeconds > vorl::kMaxTimeoutSeconds) __builtin_trap();
  if (options.workspace && (*options.workspace < 1 || *options.workspace > vorl::kMaxWorkspace)) __builtin_trap();
  if (options.after.size() > 3) __builtin_trap();
  // What is read of the value ends at 255 bytes; the options follow its last quote.
  const std::string read = vorl::CutText(value);
  std::size_t lastQuote = read.rfind('"');
  if (lastQuote != std::string::npos && vorl::ParseLaunchEntry(read.substr(0, lastQuote + 1)) != entry) {
    __builtin_trap();
  }
  return 0;
}
