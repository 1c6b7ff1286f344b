#include "launcher/launch_messages.h"

#include "text/text_limits.h"

namespace vorl {

std::string NoAssociationMessage(const std::string& program) {
  return CutText(program + " has no association.\r\nCannot start program!");
}

std::string ShellErrorMessage(std::uint16_t result, const std::string& program) {
  return CutText("Received error " + std::to_string(result) + " while trying \r\n" +
                 "to start application " + program + "\r\n\r\n" +
                 "Please contact Kestrane Software if the problem persists");
}

std::string MalformedEntryMessage(const std::string& key, const std::string& configuration) {
  return CutText("The entry \"" + key + "\" of configuration \"" + configuration +
                 "\" is not of the form Label,\"Program Parameters\".\r\nCannot start program!");
}

}  // namespace vorl
