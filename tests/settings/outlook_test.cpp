// What the window shows will happen: vorlcheck's own warnings and plan, for
// the count's start or a double click on a chosen configuration.
#include <gtest/gtest.h>

#include "settings/outlook.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace vorl {
namespace {

TEST(LookAhead, VorlchecksWarningsAndThePlanOfTheChosenConfiguration) {
  test::TempDir dir;
  test::ScopedEnv state("XDG_STATE_HOME", (dir.path() / "state").string());
  const std::string profile = dir.Write("VORL.INI",
      "[Options]\nDefault=Alpha\n[Configurations]\n1=Alpha\n2=Beta\n"
      "[Alpha]\nA=A,\"true\" soon\n[Beta]\nSwapMouse=1\nB=B,\"true\"\n");
  Outlook count = LookAhead(profile, "", InEnglish);
  EXPECT_NE(count.warnings.find("entry \"A\" of \"Alpha\": \"soon\" is no option"), std::string::npos) << count.warnings;
  EXPECT_NE(count.warnings.front(), ' ');  // the report's indent is left off
  EXPECT_NE(count.plan.find("start configuration=\"Alpha\" by=count"), std::string::npos) << count.plan;

  Outlook beta = LookAhead(profile, "Beta", InEnglish);
  EXPECT_EQ(beta.warnings, count.warnings);
  const std::size_t start = beta.plan.find("start configuration=\"Beta\" by=double-click");
  const std::size_t mouse = beta.plan.find("mouse buttons=swapped");
  const std::size_t program = beta.plan.find("key=\"B\"");
  ASSERT_NE(start, std::string::npos) << beta.plan;
  // As a double click: the mouse before the programs.
  EXPECT_LT(start, mouse) << beta.plan;
  EXPECT_LT(mouse, program) << beta.plan;
}

}  // namespace
}  // namespace vorl
