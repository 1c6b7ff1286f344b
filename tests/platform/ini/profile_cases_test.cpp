// Every row of the recorded profile-service answers (profile-cases.tsv
// beside this file; its README tells where they come from) is a case here:
// a new row in the table is a new case.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/ini/real_profile_service.h"

namespace vorl {
namespace {

struct ProfileCase {
  std::string id, fixture, call, section, key, fallback, expected, rule;
};

std::string Unescape(const std::string& field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '\\' || i + 1 == field.size()) {
      out += field[i];
    } else if (field[i + 1] == '0') {
      out += '\0';
      ++i;
    } else if (field[i + 1] == '\\') {
      out += '\\';
      ++i;
    } else if (field[i + 1] == 'x' && i + 3 < field.size() + 0) {
      // For "\x41" at index 0 the check above needs 3 < 4, then 0x41 becomes 'A' and i moves past
      // the x and both digits.
      out += static_cast<char>(std::stoi(field.substr(i + 2, 2), nullptr, 16));
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

// Empty fields are kept, since columns go by position: "a\t\tb" gives "a", "" and "b". For the
// last field tab is npos, and substr cuts the overlong count at the line's end.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

// Called while the tests are being registered. A file that cannot be opened gives an empty list
// and no error here.
std::vector<ProfileCase> LoadCases() {
  std::ifstream in(VORL_PROFILE_CASES_DIR "/profile-cases.tsv", std::ios::binary);
  std::vector<ProfileCase> cases;
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    auto f = SplitTabs(line);
    // Pads a row with empty fields, so that f[7] exists even where the last columns are left out.
    f.resize(8);
    // Unescaping comes after the split, so a tab written as \x09 stays inside its field.
    cases.push_back({f[0], f[1], f[2], Unescape(f[3]), Unescape(f[4]), Unescape(f[5]),
                     Unescape(f[6]), f[7]});
  }
  return cases;
}

void PrintTo(const ProfileCase& c, std::ostream* os) { *os << c.id; }

class ProfileCases : public testing::TestWithParam<ProfileCase> {};

TEST_P(ProfileCases, AnswersAsRecorded) {
  const ProfileCase& c = GetParam();
  RealProfileService service;
  std::string file = std::string(VORL_PROFILE_CASES_DIR) + "/" + c.fixture;
  const std::string& expected = c.expected;
  if (c.call == "value") {
    EXPECT_EQ(service.GetString(file, c.section, c.key, c.fallback), expected);
  } else {
    ASSERT_EQ(c.call, "keys");
    std::string listed;
    // Every key is followed by one NUL byte, so the expected column writes each as \0; no keys at
    // all is the empty string.
    for (const auto& k : service.GetKeys(file, c.section)) listed += k + '\0';
    EXPECT_EQ(listed, expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Recorded, ProfileCases, testing::ValuesIn(LoadCases()),
                         [](const testing::TestParamInfo<ProfileCase>& info) {
                           // GoogleTest takes letters, digits and underscores here. Ids that
                           // differ in punctuation alone would become the same name, which it
                           // refuses.
                           std::string name = info.param.id;
                           for (char& ch : name) {
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

// Without this a missing table would go unnoticed, as there would be no row left to fail.
TEST(ProfileCasesTable, IsThere) { EXPECT_GT(LoadCases().size(), 40u); }

}  // namespace
}  // namespace vorl
