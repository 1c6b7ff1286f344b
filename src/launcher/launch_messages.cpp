#include "launcher/launch_messages.h"

#include "text/text_limits.h"

namespace vorl {
namespace {

// %1 and %2 replaced in one pass: what is filled in is never read again.
std::string Filled(const std::string& wording, const std::string& first, const std::string& second = {}) {
  std::string out;
  for (std::size_t i = 0; i < wording.size(); ++i) {
    if (wording[i] == '%' && i + 1 < wording.size() && (wording[i + 1] == '1' || wording[i + 1] == '2')) {
      out += wording[++i] == '1' ? first : second;
    } else {
      out += wording[i];
    }
  }
  return out;
}

}  // namespace

const LaunchWording& LaunchWording::English() {
  static const LaunchWording english{
      "%1 has no association.\r\nCannot start program!",
      "Received error %1 while trying \r\nto start application %2\r\n\r\n"
      "Please contact Kestrane Software if the problem persists",
      "The entry \"%1\" of configuration \"%2\" is not of the form Label,\"Program Parameters\".\r\n"
      "Cannot start program!"};
  return english;
}

std::string NoAssociationMessage(const std::string& program, const LaunchWording& w) {
  return CutText(Filled(w.noAssociation, program));
}

std::string ShellErrorMessage(std::uint16_t result, const std::string& program, const LaunchWording& w) {
  return CutText(Filled(w.shellError, std::to_string(result), program));
}

std::string MalformedEntryMessage(const std::string& key, const std::string& configuration,
                                  const LaunchWording& w) {
  return CutText(Filled(w.malformed, key, configuration));
}

}  // namespace vorl
