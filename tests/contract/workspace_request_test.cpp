// The workspace helper's request lines, both ways.
#include <gtest/gtest.h>

#include "contract/helpers.h"

namespace vorl::contract {
namespace {

TEST(WorkspaceRequests, LinesReadBackAsWrittenAndNothingElse) {
  struct Case {
    const char* line;
    std::optional<WorkspaceRequest> read;
  };
  // Zero stands in the workspace field when the scratchpad or minimized is asked for, so "42 0"
  // must not parse as a workspace. Words match exactly, including case and spelling, and 100001 is
  // too large.
  for (const Case& c : {Case{"42 3\n", WorkspaceRequest{42, 3, false}},
                        Case{"42 scratchpad\n", WorkspaceRequest{42, 0, true}},
                        Case{"42 minimized\n", WorkspaceRequest{42, 0, false, true}},
                        Case{"42 minimised\n", std::nullopt},
                        Case{"42 0\n", std::nullopt}, Case{"42 3x\n", std::nullopt},
                        Case{"42 Scratchpad\n", std::nullopt}, Case{"0 scratchpad\n", std::nullopt},
                        Case{"42\n", std::nullopt}, Case{"42 100001\n", std::nullopt}}) {
    SCOPED_TRACE(c.line);
    auto got = ParseWorkspaceRequestLine(c.line);
    ASSERT_EQ(got.has_value(), c.read.has_value());
    // A rejected line has no fields to compare.
    if (!got) continue;
    EXPECT_EQ(got->pid, c.read->pid);
    EXPECT_EQ(got->workspace, c.read->workspace);
    EXPECT_EQ(got->scratchpad, c.read->scratchpad);
    EXPECT_EQ(got->minimized, c.read->minimized);
    // Writing the parsed request must give the same text again, newline included, so reader and
    // writer cannot drift apart.
    EXPECT_EQ(WorkspaceRequestLine(*got), c.line);
  }
}

}  // namespace
}  // namespace vorl::contract
