#pragma once
// The start record as the chooser keeps it: each line on standard error.
#include "platform_api/start_log.h"

namespace vorl {

class StandardErrorLog : public StartLog {
 public:
  void Note(const std::string& event) override;
};

}  // namespace vorl
