#include "platform/session/claim_underway.h"

#include <system_error>
#include <utility>

namespace vorl {

ClaimUnderway::ClaimUnderway(EnvLookup env, Where where) {
  if (where == Where::Here) {
    made_ = std::make_unique<DisplayClaim>(env);
    return;
  }
  std::promise<void> read;
  environmentRead_ = read.get_future();
  try {
    claiming_ = std::async(std::launch::async, [env, read = std::move(read)]() mutable {
      // Kept here, so that a claim that throws still lets the waiter go.
      std::promise<void> told = std::move(read);
      return std::make_unique<DisplayClaim>(env, [&told] { told.set_value(); });
    });
  } catch (const std::system_error&) {
    // No thread to be had: the claim is made here and now.
    made_ = std::make_unique<DisplayClaim>(env);
  }
}

ClaimUnderway::~ClaimUnderway() {
  if (claiming_.valid()) claiming_.wait();
}

void ClaimUnderway::AwaitEnvironmentRead() {
  if (environmentRead_.valid()) environmentRead_.wait();
}

const DisplayClaim& ClaimUnderway::Made() {
  if (!made_) made_ = claiming_.get();
  return *made_;
}

}  // namespace vorl
