// A configuration started through the real shell: programs really start,
// and a refusal in the middle does not stop the rest.
#include <gtest/gtest.h>

#include "launcher/launcher.h"
#include "platform/ini/real_profile_service.h"
#include "platform/shell/real_shell.h"
#include "support/recorder_log.h"
#include "support/recording_platform.h"
#include "support/temp_dir.h"

namespace vorl {
namespace {

TEST(LauncherWithRealShell, SecondEntryWithoutAssociationIsReportedBetweenTheOthers) {
  test::TempDir dir;
  auto record = dir.path() / "record.txt";
  setenv("VORL_RECORD_FILE", record.c_str(), 1);
  // Points the search for associations at directories inside the temporary one that the test does
  // not fill, so that what is installed on the machine cannot give the blob a program. This must
  // be set before the launcher runs.
  setenv("XDG_DATA_DIRS", (dir.path() / "nothing").c_str(), 1);
  setenv("XDG_DATA_HOME", (dir.path() / "data").c_str(), 1);
  // The length is given because the first byte is a NUL, which would otherwise end the string and
  // leave the file empty.
  auto blob = dir.Write("blob.vorlnone", std::string("\x00\x01\x02", 3));
  auto profile = dir.Write("VORL.INI", "[C]\n1=A,\"" + test::RecorderPath() + " first\"\n"
                                       "2=B,\"" + blob.string() + "\"\n"
                                       "3=C,\"" + test::RecorderPath() + " third\"\n");
  RealProfileService service;
  TIniFile ini(service, profile.string());
  ProgramState state;
  state.Selected = "C";
  test::CallLog log;
  RealShell shell;
  test::RecordingMouse mouse(log);
  test::RecordingDialogs dialogs(log);
  std::size_t startedBeforeBox = 0;
  // Counts the starts while the box is up, which shows that the first program ran before the
  // refusal was reported and the third had not.
  dialogs.onBox = [&] { startedBeforeBox = test::WaitForStartRecords(record, 1).size(); };
  Launcher(ini, state, shell, mouse, dialogs).RunConfiguration();

  EXPECT_EQ(log, (test::CallLog{"box 20 " + blob.string() + " has no association.\r\nCannot start program!"}));
  EXPECT_EQ(startedBeforeBox, 1u);
  // The programs run as processes of their own, so their records are waited for before they are
  // compared.
  auto records = test::WaitForStartRecords(record, 2);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].args, std::vector<std::string>{"first"});
  EXPECT_EQ(records[1].args, std::vector<std::string>{"third"});
}

}  // namespace
}  // namespace vorl
