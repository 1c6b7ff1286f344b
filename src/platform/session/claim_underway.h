#pragma once
// The one-chooser claim made on a thread of its own, beside the chooser's
// start: its questions to the X server go on while the session bus is
// looked at and Qt starts. The environment may change only once the claim
// has read it.
#include <future>
#include <memory>

#include "platform/session/display_claim.h"

namespace vorl {

class ClaimUnderway {
 public:
  // Where the claim is made: on a thread of its own beside what else starts,
  // or here and now, where nothing else would go on meanwhile (a thread
  // could wait longer for a processor than the claim takes).
  enum class Where { Beside, Here };
  explicit ClaimUnderway(EnvLookup env, Where where = Where::Beside);
  ~ClaimUnderway();
  ClaimUnderway(const ClaimUnderway&) = delete;
  ClaimUnderway& operator=(const ClaimUnderway&) = delete;

  // Returns once the claim reads the environment no more.
  void AwaitEnvironmentRead();
  // The claim, once made.
  const DisplayClaim& Made();

 private:
  std::future<void> environmentRead_;
  std::future<std::unique_ptr<DisplayClaim>> claiming_;
  std::unique_ptr<DisplayClaim> made_;
};

}  // namespace vorl
