/*
 * Turns the left-handed setting into kcminputrc lines, one nested group per device or the single
 * [Mouse] key, and has EditSettingsFile apply them under a lock file.
 */
#include "platform/mouse/plasma_input_settings.h"

#include "platform/mouse/settings_file.h"

namespace vorl {
namespace {

// Control bytes, '\', '[' and ']' are written as escapes in a group's name.
std::string Escaped(const std::string& name) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  // Unsigned, so that UTF-8 bytes above 127 do not turn negative and pass for control bytes; they
  // are copied as they are.
  for (unsigned char c : name) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 32 || c == '[' || c == ']') {
      // Two hex digits, high half first: '[' is 91, so 5 and 11 give \x5b.
      out += std::string("\\x") + kHex[c >> 4] + kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace

std::string NestedGroupHeader(const std::vector<std::string>& names) {
  std::string header;
  for (const std::string& name : names) header += "[" + Escaped(name) + "]";
  return header;
}

std::string WithPlasmaLeftHanded(const std::string& text, bool swap, const std::vector<PointerDevice>& devices) {
  const std::string value = swap ? "true" : "false";
  if (devices.empty()) return WithKeySet(text, "[Mouse]", "XLbInptLeftHanded", value);
  std::string out = text;
  for (const PointerDevice& d : devices) {
    // Vendor and product are written in decimal: 1, 2 and "USB Mouse" give [Libinput][1][2][USB
    // Mouse].
    const std::string header =
        NestedGroupHeader({"Libinput", std::to_string(d.vendor), std::to_string(d.product), d.name});
    // Each pass edits the result of the one before, so all devices' groups end up in one text.
    out = WithKeySet(out, header, "LeftHanded", value);
  }
  return out;
}

std::string SetPlasmaLeftHanded(bool swap, const std::vector<PointerDevice>& devices, const EnvLookup& env) {
  return EditSettingsFile(
      env, "kcminputrc", [&](const std::string& text) { return WithPlasmaLeftHanded(text, swap, devices); },
      ".lock");
}

}  // namespace vorl
