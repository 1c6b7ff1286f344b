// Whole profile files: parsed, then every section and key listed and read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ini/profile_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  vorl::ProfileDocument doc = vorl::ProfileDocument::Parse(bytes);
  for (const char* section : {"Options", "Configurations", "s", "", "[x]"}) {
    for (std::string_view key : doc.Keys(section)) {
      if (!doc.Find(section, key)) __builtin_trap();  // a listed key must be readable
    }
    doc.Find(section, "Countdown");
    doc.HasSection(section);
  }
  return 0;
}
