// The workspace helper's request lines, both ways.
#include <gtest/gtest.h>

#include "contract/helpers.h"

namespace vorl::contract {
namespace {

// An accepted line must also be written back byte for byte, which keeps parser and writer in step.
TEST(WorkspaceRequests, LinesReadBackAsWrittenAndNothingElse) {
  struct Case {
    const char* line;
    // nullopt marks a line that must be refused as a whole.
    std::optional<WorkspaceRequest> read;
  };
  // The refusals cover a zero pid or workspace, a number with a letter behind it, other spelling
  // or case, a missing second word and a workspace number that is too high.
  for (const Case& c : {Case{"42 3\n", WorkspaceRequest{.pid = 42, .workspace = 3}},
                        Case{"42 scratchpad\n", WorkspaceRequest{.pid = 42, .ask = WorkspaceAsk::Scratchpad}},
                        Case{"42 minimized\n", WorkspaceRequest{.pid = 42, .ask = WorkspaceAsk::Minimized}},
                        Case{"42 tell\n", WorkspaceRequest{.pid = 42, .ask = WorkspaceAsk::TellShown}},
                        Case{"42 minimised\n", std::nullopt},
                        Case{"42 0\n", std::nullopt}, Case{"42 3x\n", std::nullopt},
                        Case{"42 Scratchpad\n", std::nullopt}, Case{"0 scratchpad\n", std::nullopt},
                        Case{"42\n", std::nullopt}, Case{"42 100001\n", std::nullopt}}) {
    SCOPED_TRACE(c.line);
    auto got = ParseWorkspaceRequestLine(c.line);
    // Ends the test on a mismatch, so neither optional is dereferenced while empty.
    ASSERT_EQ(got.has_value(), c.read.has_value());
    if (!got) continue;
    EXPECT_EQ(*got, *c.read);
    EXPECT_EQ(WorkspaceRequestLine(*got), c.line);
  }
}

}  // namespace
}  // namespace vorl::contract
