// vorlcheck's report over fixture profiles: each case's whole report and
// exit status. VORL_UPDATE_EXPECTED=1 writes the reports instead.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "check/profile_report.h"
#include "support/temp_dir.h"

namespace vorl {
namespace {

const std::filesystem::path kSourceDir = VORL_CHECK_DIR;

// The fixtures with the modes a careful user's files have, whatever the
// checkout's umask: the report warns of files and folders others can write.
std::filesystem::path CheckDir() {
  static test::TempDir copy;
  static const std::filesystem::path dir = [] {
    namespace fs = std::filesystem;
    fs::path to = copy.path() / "check";
    fs::copy(kSourceDir, to, fs::copy_options::recursive);
    fs::permissions(to, fs::perms(0755));
    for (const auto& entry : fs::recursive_directory_iterator(to)) {
      fs::permissions(entry.path(), fs::perms(entry.is_directory() ? 0755 : 0644));
    }
    return to;
  }();
  return dir;
}

struct ReportCase {
  const char* name;
  const char* profile;  // as given on the command line; "" for the lookup
  int exitStatus;
};
void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

class Reports : public testing::TestWithParam<ReportCase> {
 protected:
  std::filesystem::path dir_;
  void SetUp() override {
    dir_ = CheckDir();
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    setenv("PATH", "/usr/bin:/bin", 1);
    setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);
    setenv("XDG_DATA_DIRS", "/usr/share", 1);
    setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (dir_ / "no-such-dir").c_str(), 1);
  }
};

std::string WithoutCheckDir(std::string text) {
  const std::string dir = CheckDir().string();
  for (std::size_t at; (at = text.find(dir)) != std::string::npos;) text.replace(at, dir.size(), "<check>");
  return text;
}

TEST_P(Reports, TellWhatTheChooserWouldDo) {
  const ReportCase& c = GetParam();
  ProfileReport report = CheckProfile(c.profile);
  std::string text = WithoutCheckDir(report.text);
  auto expectedFile = kSourceDir / "expected" / (std::string(c.name) + ".txt");
  if (getenv("VORL_UPDATE_EXPECTED")) {
    std::filesystem::create_directories(expectedFile.parent_path());
    std::ofstream(expectedFile, std::ios::binary) << text;
  }
  EXPECT_EQ(text, test::ReadFile(expectedFile));
  EXPECT_EQ(report.exitStatus, c.exitStatus);
}

INSTANTIATE_TEST_SUITE_P(Cases, Reports, testing::Values(
    ReportCase{"basic", "cases/basic.ini", 0},
    ReportCase{"warnings", "cases/warnings.ini", 1},
    ReportCase{"range", "cases/range.ini", 1},
    ReportCase{"documents", "cases/documents.ini", 1},
    ReportCase{"unreadable", "cases/no-such-profile.ini", 2},
    ReportCase{"lookup_none", "", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Report, WarnsOfAProfileThatOthersCanWrite) {
  test::TempDir dir;
  auto path = dir.Write("VORL.INI", "[Options]\nDefault=A\n[Configurations]\n1=A\n[A]\n");
  chmod(path.c_str(), 0666);
  ProfileReport report = CheckProfile(path.string());
  EXPECT_NE(report.text.find("the profile can be written by other users (mode 666)"), std::string::npos)
      << report.text;
  EXPECT_EQ(report.exitStatus, 0);
}

TEST(Report, AProfileOverTheLimitIsUnreadableAndSaysWhy) {
  test::TempDir dir;
  auto path = dir.Write("VORL.INI", "[Options]\n");
  ASSERT_EQ(truncate(path.c_str(), off_t{100} << 30), 0);  // sparse: nothing is written
  ProfileReport report = CheckProfile(path.string());
  EXPECT_EQ(report.text, "Cannot read " + path.string() + ": larger than 64 MiB, the most a profile may be.\n");
  EXPECT_EQ(report.exitStatus, 2);
}

TEST(Report, FindsTheProfileTheChooserWouldReadAndSaysWhereItLooked) {
  test::TempDir dir;
  dir.Write("etc/VORL.INI", "[Options]\nCountdown=3\n");
  setenv("XDG_CONFIG_HOME", (dir.path() / "home").c_str(), 1);
  setenv("XDG_CONFIG_DIRS", (dir.path() / "etc").c_str(), 1);
  ProfileReport report = CheckProfile("");
  std::string home = (dir.path() / "home/VORL.INI").string(), etc = (dir.path() / "etc/VORL.INI").string();
  EXPECT_EQ(report.text.rfind("Looked for the profile in:\n  " + home + " (not there)\n  " + etc +
                                  " (read)\nProfile: " + etc + "\nCountdown: 3\n", 0), 0u)
      << report.text;
}

TEST(Report, LeavesTheProfileAsItWas) {
  test::TempDir dir;
  auto path = dir.Write("VORL.INI", "[Options]\nDefault=A\n[Configurations]\n1=A\n[A]\nx=X,\"/bin/true\"\n");
  struct stat before {}, after {};
  stat(path.c_str(), &before);
  std::string bytes = test::ReadFile(path);
  CheckProfile(path.string());
  stat(path.c_str(), &after);
  EXPECT_EQ(test::ReadFile(path), bytes);
  EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);
  EXPECT_EQ(before.st_mtim.tv_sec, after.st_mtim.tv_sec);
}

}  // namespace
}  // namespace vorl
