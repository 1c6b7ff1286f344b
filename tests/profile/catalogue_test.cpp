/*
 * Checks how the list of configurations is read from a profile: which rows there are, which one is
 * the default, and which one a remembered last choice highlights. Each case writes its profile
 * text to a temporary VORL.INI and opens it through the real profile service, so the parsing is
 * tested along with the choosing. LoadCatalogue is tried on its own with the common and default
 * names handed in, while ReadListAtStart takes them from [Options] and asks KeptChoice for the
 * last choice. The final test turns to the keys inside one configuration's section, where
 * SwapMouse is a setting and not an entry to launch.
 */
#include <gtest/gtest.h>

#include "platform/ini/real_profile_service.h"
#include "profile/catalogue.h"
#include "support/temp_dir.h"

namespace vorl {
namespace {

// A defaultRow of 0 means either that the first row is the default or that no row matched; the
// rows beside it tell which.
struct CatalogueCase {
  const char* name;
  const char* profile;
  const char* common;
  const char* defaultName;
  std::vector<std::string> rows;
  std::int16_t defaultRow;
};

// GoogleTest finds this by its argument's type and prints the name in place of the raw bytes of
// the struct.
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

// Rows are numbered after the common configuration is left out: with Office as common, Network is
// third in the file but row 1. Names are compared with case, so "network" matches nothing and the
// row stays 0. With X at rows 0 and 2 the later match wins. Two keys both named zz give One twice,
// since each is looked up by its name and the first copy answers; Two is therefore no row and
// cannot be the default.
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

// A last choice kept as a file would have it.
class KeptChoice : public NoLastChoice {
 public:
  explicit KeptChoice(std::optional<std::string> kept) : kept_(std::move(kept)) {}
  std::optional<std::string> Read() override {
    ++reads;
    return kept_;
  }
  // Counts the calls of Read, so a test can tell a choice that was ignored from one that was never
  // asked for.
  int reads = 0;

 private:
  std::optional<std::string> kept_;
};

struct ListCase {
  const char* name;
  const char* options;
  std::optional<std::string> kept;
  std::int16_t highlighted;
  const char* selected;
  bool keptTaken;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class ListAtStartRead : public testing::TestWithParam<ListCase> {};

// The window, the count's end and vorlcheck all take the list from here.
TEST_P(ListAtStartRead, HighlightedAndSelected) {
  const auto& c = GetParam();
  test::TempDir t;
  RealProfileService service;
  // The options of a case must end with a line end, or the [Configurations] header that follows
  // would not begin a line of its own.
  TIniFile ini(service, t.Write("VORL.INI", std::string("[Options]\n") + c.options + kThree).string());
  KeptChoice last(c.kept);
  const ListAtStart list = ReadListAtStart(ini, last);
  EXPECT_EQ(list.highlighted, c.highlighted);
  EXPECT_EQ(list.selected, c.selected);
  EXPECT_EQ(list.keptTaken, c.keptTaken);
  const bool remembers = std::string(c.options).find("RememberLast=1") != std::string::npos;
  EXPECT_EQ(last.reads, remembers ? 1 : 0) << "the last choice is read only with RememberLast";
}

// A kept choice counts only if it is a row, with its case exact. With Games as common the rows are
// Office and Network, so a kept Games is passed over and Office is highlighted at row 0. A default
// that is no row still comes back as selected while row 0 is highlighted, so the two need not name
// the same configuration.
INSTANTIATE_TEST_SUITE_P(Cases, ListAtStartRead, testing::Values(
    ListCase{"DefaultWithoutRememberLast", "Default=Office\n", "Network", 1, "Office", false},
    ListCase{"KeptRowWins", "Default=Office\nRememberLast=1\n", "Network", 2, "Network", true},
    ListCase{"KeptNoRowLeavesDefault", "Default=Office\nRememberLast=1\n", "Gone", 1, "Office", false},
    ListCase{"KeptIsCommonIsNoRow", "Default=Office\nCommon=Games\nRememberLast=1\n", "Games", 0, "Office", false},
    ListCase{"NothingKept", "Default=Office\nRememberLast=1\n", std::nullopt, 1, "Office", false},
    ListCase{"DefaultNoRowFirstHighlighted", "Default=Elsewhere\n", std::nullopt, 0, "Elsewhere", false},
    ListCase{"KeptCaseCounts", "Default=Office\nRememberLast=1\n", "network", 1, "Office", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ListLaunchEntries, FileOrderWithoutTheExactSwapMouseKey) {
  test::TempDir t;
  RealProfileService service;
  TIniFile ini(service, t.Write("VORL.INI",
                                "[Office]\nz=1\nSwapMouse=1\nswapmouse=x\na=2\n[office2]\n")
                            .string());
  // Entries come in the order of the file, not sorted, and only the exact spelling SwapMouse is
  // held back: the lower-case key is listed like any other.
  EXPECT_EQ(ListLaunchEntries(ini, "Office"), (TStringList{"z", "swapmouse", "a"}));
  EXPECT_TRUE(ListLaunchEntries(ini, "Missing").empty());
  EXPECT_TRUE(ReadSwapMouse(ini, "Office"));
  EXPECT_FALSE(ReadSwapMouse(ini, "Missing"));
}

}  // namespace
}  // namespace vorl
