// Launch-entry values: parsing never crashes and the parts are made of the value.
#include <cstddef>
#include <cstdint>
#include <string>

#include "launcher/launch_entry.h"
#include "launcher/launch_messages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string value(reinterpret_cast<const char*>(data), size);
  auto entry = vorl::ParseLaunchEntry(value);
  if (entry) {
    if (entry->program.find(' ') != std::string::npos) __builtin_trap();
    if (entry->program.size() + (entry->parameters ? entry->parameters->size() : 0) > 255) __builtin_trap();
    if (vorl::ShellErrorMessage(2, entry->program).size() > 255) __builtin_trap();
    if (vorl::NoAssociationMessage(entry->program).size() > 255) __builtin_trap();
  }
  return 0;
}
