/*
 * Loads configuration lists from small profiles and checks the rows offered and the row picked as
 * default. Each case goes to a temporary VORL.INI and is read through the real profile service and
 * TIniFile, so parsing of the file is tested along with the selection. LoadCatalogue hands over
 * rows one by one through a callback and the default through its last argument. A separate test
 * reads the launch entries and the SwapMouse setting of a single section.
 */
#include <gtest/gtest.h>

#include "platform/ini/real_profile_service.h"
#include "profile/catalogue.h"
#include "support/temp_dir.h"

namespace vorl {
namespace {

struct CatalogueCase {
  const char* name;
  const char* profile;
  const char* common;
  const char* defaultName;
  std::vector<std::string> rows;
  // Counted from 0 among the rows that were kept, not among the lines of the file; 0 is also the
  // result when nothing matches.
  std::int16_t defaultRow;
};

// GoogleTest finds this by argument type and prints the case's name in failures instead of the
// struct's bytes.
void PrintTo(const CatalogueCase& c, std::ostream* os) { *os << c.name; }

class Catalogue : public testing::TestWithParam<CatalogueCase> {};

TEST_P(Catalogue, RowsAndDefaultRow) {
  const auto& c = GetParam();
  test::TempDir t;
  RealProfileService service;
  TIniFile ini(service, t.Write("VORL.INI", c.profile).string());
  std::vector<std::string> rows;
  std::int16_t defaultRow = 0;
  LoadCatalogue(ini, c.common, c.defaultName,
                [&](const std::string& row) { rows.push_back(row); }, defaultRow);
  EXPECT_EQ(rows, c.rows);
  EXPECT_EQ(defaultRow, c.defaultRow);
}

constexpr const char* kThree = "[Configurations]\nA=Games\nB=Office\nC=Network\n";

// In kThree, Network is row 2, but leaving out Office as the common configuration moves it to row
// 1. With X, Y, X and default X, the later match gives 2. The repeated key zz yields its first
// value twice, so Two never appears and the default stays 0. Matching is by exact case: "network"
// finds nothing.
INSTANTIATE_TEST_SUITE_P(Cases, Catalogue, testing::Values(
    CatalogueCase{"NoFile", "", "NONE", "NONE", {}, 0},
    CatalogueCase{"CommonLeftOut", kThree, "Office", "NONE", {"Games", "Network"}, 0},
    CatalogueCase{"DefaultAfterCommon", kThree, "Office", "Network", {"Games", "Network"}, 1},
    CatalogueCase{"DefaultThird", kThree, "NONE", "Network", {"Games", "Office", "Network"}, 2},
    CatalogueCase{"CaseCounts", kThree, "Office", "network", {"Games", "Network"}, 0},
    CatalogueCase{"LastMatchWins", "[Configurations]\na=X\nb=Y\nc=X\n", "NONE", "X",
                  {"X", "Y", "X"}, 2},
    CatalogueCase{"EmptyValueIsARow", "[Configurations]\na=\nb=Y\n", "NONE", "NONE", {"", "Y"}, 0},
    CatalogueCase{"EmptyCommonTakesEmptyValue", "[Configurations]\na=\nb=Y\n", "", "Y", {"Y"}, 0},
    CatalogueCase{"NoneListedNeverDefault", "[Configurations]\na=Y\nb=NONE\n", "NONE", "NONE",
                  {"Y", "NONE"}, 0},
    CatalogueCase{"KeyTextHasNoMeaning", "[Configurations]\nzz=One\nzz=Two\n", "NONE", "Two",
                  {"One", "One"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Keys come back in file order, not sorted, and only the exact spelling SwapMouse is held back;
// swapmouse stays an ordinary entry. A missing section gives an empty list and an unswapped mouse.
TEST(ListLaunchEntries, FileOrderWithoutTheExactSwapMouseKey) {
  test::TempDir t;
  RealProfileService service;
  TIniFile ini(service, t.Write("VORL.INI",
                                "[Office]\nz=1\nSwapMouse=1\nswapmouse=x\na=2\n[office2]\n")
                            .string());
  EXPECT_EQ(ListLaunchEntries(ini, "Office"), (TStringList{"z", "swapmouse", "a"}));
  EXPECT_TRUE(ListLaunchEntries(ini, "Missing").empty());
  EXPECT_TRUE(ReadSwapMouse(ini, "Office"));
  EXPECT_FALSE(ReadSwapMouse(ini, "Missing"));
}

}  // namespace
}  // namespace vorl
