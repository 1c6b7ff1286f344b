#include <gtest/gtest.h>

#include "platform/session/session_units.h"

namespace vorl {
namespace {

struct ScopeCase {
  const char* name;
  std::string program;
  pid_t pid;
  std::string expected;  // empty: only the limits are checked
};
void PrintTo(const ScopeCase& c, std::ostream* os) { *os << c.name; }

std::string Cyrillic(int letters) {
  std::string s;
  for (int i = 0; i < letters; ++i) s += "\xd0\xb6";  // ж
  return s;
}

class ScopeNames : public testing::TestWithParam<ScopeCase> {};

// Whatever the program is called, the name fits systemd's limit whole: the
// prefix and the pid stay, the program part is cut between escapes.
TEST_P(ScopeNames, FitTheLimitWithPrefixAndPid) {
  const auto& c = GetParam();
  std::string name = ScopeName(c.program, c.pid);
  if (!c.expected.empty()) {
    EXPECT_EQ(name, c.expected);
  }
  EXPECT_LE(name.size(), kUnitNameMax);
  EXPECT_EQ(name.rfind("app-vorlboot-", 0), 0u);
  std::string tail = "-" + std::to_string(c.pid) + ".scope";
  ASSERT_GE(name.size(), tail.size());
  EXPECT_EQ(name.substr(name.size() - tail.size()), tail);
  std::string part = name.substr(13, name.size() - 13 - tail.size());
  for (std::size_t at = part.find('\\'); at != std::string::npos; at = part.find('\\', at + 1)) {
    ASSERT_LE(at + 4, part.size()) << "an escape cut short: " << part;
    EXPECT_EQ(part[at + 1], 'x');
  }
  // Never half a character: the cut Cyrillic name ends with a whole letter.
  if (c.program.find('\xd0') != std::string::npos) {
    EXPECT_EQ(part.substr(part.size() - 8), "\\xd0\\xb6");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ScopeNames, testing::Values(
    ScopeCase{"Plain", "xterm", 1234, "app-vorlboot-xterm-1234.scope"},
    ScopeCase{"Escaped", "my-tool.sh", 7, "app-vorlboot-my\\x2dtool.sh-7.scope"},
    ScopeCase{"LeadingDot", ".hidden", 7, "app-vorlboot-\\x2ehidden-7.scope"},
    ScopeCase{"Empty", "", 7, "app-vorlboot-unnamed-7.scope"},
    ScopeCase{"ThirtyTwoCyrillicLetters", Cyrillic(32), 4194304, ""},
    ScopeCase{"FileName250Bytes", std::string(250, 'a'), 4194304,
              "app-vorlboot-" + std::string(255 - 13 - 14, 'a') + "-4194304.scope"},
    ScopeCase{"EscapesAtTheCut", std::string(230, 'a') + "------", 99, ""}));

}  // namespace
}  // namespace vorl
