/*
 * Writes small profiles to a temporary folder and reads them through TIniFile on top of the real
 * profile service, so parsing and conversion are tested together.
 */
#include <gtest/gtest.h>

#include "framework/ini_file.h"
#include "platform/ini/real_profile_service.h"
#include "support/temp_dir.h"

namespace vorl {
namespace {

TEST(TIniFile, IntegersAndBooleansFollowTheConversionWithTheirDefaults) {
  test::TempDir t;
  auto path = t.Write("VORL.INI",
                      "[Options]\nCountdown=0x1E\nBad=12s\n"
                      "Zero=0\nTwo=2\nMinus=-1\nYes=yes\nHexAll=$FFFFFFFF\nTooWide=$100000000\n");
  RealProfileService service;
  TIniFile ini(service, path.string());
  // 0x1E is 16 + 14 = 30. Text with anything left over, such as 12s, is refused whole and gives
  // the default, not 12.
  EXPECT_EQ(ini.ReadInteger("Options", "Countdown", 10), 30);
  EXPECT_EQ(ini.ReadInteger("Options", "Bad", 10), 10);
  EXPECT_EQ(ini.ReadInteger("Options", "Absent", 10), 10);
  EXPECT_FALSE(ini.ReadBool("Options", "Zero", true));
  EXPECT_TRUE(ini.ReadBool("Options", "Two", false));
  EXPECT_TRUE(ini.ReadBool("Options", "Minus", false));
  EXPECT_TRUE(ini.ReadBool("Options", "Yes", true));    // not a number: default
  EXPECT_FALSE(ini.ReadBool("Options", "Yes", false));
  // $FFFFFFFF fills 32 bits and reads as -1, which is not zero and so true; $100000000 needs a
  // 33rd bit and falls back to the default.
  EXPECT_TRUE(ini.ReadBool("Options", "HexAll", false));
  EXPECT_FALSE(ini.ReadBool("Options", "TooWide", false));
  EXPECT_TRUE(ini.ReadBool("Options", "Absent", true));
}

TEST(TIniFile, ReadSectionAppendsToWhatIsThere) {
  test::TempDir t;
  auto path = t.Write("VORL.INI", "[s]\nb=1\na=2\n");
  RealProfileService service;
  TIniFile ini(service, path.string());
  TStringList list{"x"};
  ini.ReadSection("s", list);
  // The keys come in file order, b before a, not sorted.
  EXPECT_EQ(list, (TStringList{"x", "b", "a"}));
}

}  // namespace
}  // namespace vorl
