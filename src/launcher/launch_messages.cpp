/*
 * Builds the launcher's error-box texts by filling names and numbers into a wording's placeholders
 * first and cutting the finished text last, so that long names count towards the limit.
 */
#include "launcher/launch_messages.h"

#include "text/filled_in.h"
#include "text/text_limits.h"

namespace vorl {

const LaunchWording& LaunchWording::English() {
  // Built on the first call and kept until the program ends, so references to it, such as a
  // Launcher's default wording, stay valid.
  static const LaunchWording english{
      "%1 has no association.\r\nCannot start program!",
      "Received error %1 while trying \r\nto start application %2\r\n\r\n"
      "Please contact Kestrane Software if the problem persists",
      "The entry \"%1\" of configuration \"%2\" is not of the form Label,\"Program Parameters\".\r\n"
      "Cannot start program!"};
  return english;
}

std::string NoAssociationMessage(const std::string& program, const LaunchWording& w) {
  return CutText(FilledIn(w.noAssociation, {program}));
}

std::string ShellErrorMessage(std::uint16_t result, const std::string& program, const LaunchWording& w) {
  return CutText(FilledIn(w.shellError, {std::to_string(result), program}));
}

std::string MalformedEntryMessage(const std::string& key, const std::string& configuration,
                                  const LaunchWording& w) {
  return CutText(FilledIn(w.malformed, {key, configuration}));
}

}  // namespace vorl
