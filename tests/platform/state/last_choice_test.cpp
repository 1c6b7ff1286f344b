// The last choice's file in a temporary XDG_STATE_HOME: what counts as kept,
// and how it is written.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <random>

#include "platform/state/real_last_choice.h"
#include "support/temp_dir.h"

namespace vorl {
namespace {

namespace fs = std::filesystem;

// `make` gets the folder that should hold the choice, not yet created, and the test's directory
// for files outside it. An empty `read` means the case must count as nothing kept.
struct KeptCase {
  const char* name;
  std::function<void(const fs::path& folder, const test::TempDir& dir)> make;
  std::optional<std::string> read;
};
void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }

// Creates missing parent folders, so a case can name a file in a folder that does not exist yet.
// The bytes are written by count, which lets the NUL of the Binary case through.
void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

std::string RandomBytes(std::size_t n) {
  // The fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 random(7);
  std::string bytes(n, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

class Kept : public testing::TestWithParam<KeptCase> {};

// Anything but a plain file of one name counts as nothing kept.
TEST_P(Kept, IsReadAsTheNameOrAsNothing) {
  const auto& c = GetParam();
  test::TempDir dir;
  fs::path folder = dir.path() / "state/vorlboot";
  c.make(folder, dir);
  std::string home = (dir.path() / "state").string();
  // The lookup stands in for the environment and answers for one variable only, so the user's real
  // state folder is not touched. It hands out a pointer into `home`, which must therefore outlive
  // `last`.
  RealLastChoice last([&](const char* name) -> const char* {
    return std::string(name) == "XDG_STATE_HOME" ? home.c_str() : nullptr;
  });
  EXPECT_EQ(last.Read(), c.read);
}

// One line end, LF or CRLF, is taken off the name, and its absence is accepted; a second line, a
// NUL byte or 300 characters make the file count as nothing.
INSTANTIATE_TEST_SUITE_P(Cases, Kept, testing::Values(
    KeptCase{"OneName", [](auto& f, auto&) { WriteFile(f / "last", "Office\n"); }, "Office"},
    KeptCase{"WithCrLf", [](auto& f, auto&) { WriteFile(f / "last", "Office\r\n"); }, "Office"},
    KeptCase{"WithoutLineEnd", [](auto& f, auto&) { WriteFile(f / "last", "My Games"); }, "My Games"},
    KeptCase{"Missing", [](auto& f, auto&) { fs::create_directories(f); }, std::nullopt},
    KeptCase{"NoFolder", [](auto&, auto&) {}, std::nullopt},
    KeptCase{"Empty", [](auto& f, auto&) { WriteFile(f / "last", ""); }, std::nullopt},
    KeptCase{"LineEndOnly", [](auto& f, auto&) { WriteFile(f / "last", "\n"); }, std::nullopt},
    KeptCase{"TwoLines", [](auto& f, auto&) { WriteFile(f / "last", "A\nB\n"); }, std::nullopt},
    KeptCase{"Binary", [](auto& f, auto&) { WriteFile(f / "last", std::string("A\0B\n", 4)); }, std::nullopt},
    KeptCase{"TenMegabytesOfRandomBytes", [](auto& f, auto&) { WriteFile(f / "last", RandomBytes(10 << 20)); },
             std::nullopt},
    KeptCase{"LongerThanAName", [](auto& f, auto&) { WriteFile(f / "last", std::string(300, 'x') + "\n"); },
             std::nullopt},
    KeptCase{"ADirectory", [](auto& f, auto&) { fs::create_directories(f / "last"); }, std::nullopt},
    KeptCase{"ALinkToAnotherFile",
             [](auto& f, auto& d) {
               // The target holds a name that would be accepted in a plain file, so only the link
               // itself can be the reason for reading nothing.
               WriteFile(d.path() / "elsewhere", "Office\n");
               fs::create_directories(f);
               fs::create_symlink(d.path() / "elsewhere", f / "last");
             },
             std::nullopt},
    KeptCase{"AFolderThatLinksElsewhere",
             [](auto& f, auto& d) {
               // Here `last` is a plain file with a good name, and the link is one level up, at
               // the folder. Only the parent is created next, since create_symlink fails where
               // something already exists.
               WriteFile(d.path() / "other/last", "Office\n");
               fs::create_directories(f.parent_path());
               fs::create_symlink(d.path() / "other", f);
             },
             std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LastChoiceFile, IsWrittenWholeInPrivateFoldersAndReplacesALinkWithoutWritingThroughIt) {
  test::TempDir dir;
  // Neither "fresh" nor "state" exists yet, so the first write has to create the whole chain of
  // folders.
  std::string home = (dir.path() / "fresh/state").string();
  auto env = [&](const char* name) -> const char* {
    return std::string(name) == "XDG_STATE_HOME" ? home.c_str() : nullptr;
  };
  RealLastChoice last(env);
  // An empty result means the choice was kept; otherwise the text gives the reason, as the last
  // part of this test checks.
  EXPECT_EQ(last.Write("Office"), "");
  EXPECT_EQ(test::ReadFile(home + "/vorlboot/last"), "Office\n");
  struct stat st {};
  ASSERT_EQ(stat((home + "/vorlboot").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(stat((home + "/vorlboot/last").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(last.Read(), "Office");

  // Someone else's file linked in its place keeps its bytes.
  WriteFile(dir.path() / "theirs", "keep me\n");
  fs::remove(home + "/vorlboot/last");
  fs::create_symlink(dir.path() / "theirs", home + "/vorlboot/last");
  EXPECT_EQ(last.Write("Games"), "");
  EXPECT_EQ(test::ReadFile(dir.path() / "theirs"), "keep me\n");
  // The link is replaced by a new file and not followed, which is why the other file's bytes stay
  // as they were.
  EXPECT_FALSE(fs::is_symlink(home + "/vorlboot/last"));
  EXPECT_EQ(last.Read(), "Games");
  // Nothing half-written is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(home + "/vorlboot"), fs::directory_iterator()), 1);

  // A directory in the file's place: not kept, and the reason is told.
  fs::remove(home + "/vorlboot/last");
  // The folder inside makes this directory non-empty, so it can be neither replaced by a file nor
  // removed by a plain rmdir.
  fs::create_directories(home + "/vorlboot/last/inside");
  std::string error = last.Write("Office");
  EXPECT_NE(error.find(home + "/vorlboot/last: "), std::string::npos) << error;
  // The one entry is the directory itself: a write that fails takes its own new file away too.
  EXPECT_EQ(std::distance(fs::directory_iterator(home + "/vorlboot"), fs::directory_iterator()), 1);
}

// A write cut off before its rename (a crash) leaves its new file; the next
// write takes it away once it is old enough not to be another run's.
TEST(LastChoiceFile, TheNewFilesOfCutOffWritesAreRemovedByTheNextWrite) {
  test::TempDir dir;
  std::string home = (dir.path() / "state").string();
  RealLastChoice last([&](const char* name) -> const char* {
    return std::string(name) == "XDG_STATE_HOME" ? home.c_str() : nullptr;
  });
  const fs::path folder = home + "/vorlboot";
  // Two leftovers with the same prefix differ only in age once the first is set back, and "notes"
  // lacks the prefix. Together they show that removal needs both the name and the age.
  WriteFile(folder / ".vorlboot.Ab12Cd", "Offi");
  WriteFile(folder / ".vorlboot.young1", "Gam");
  WriteFile(folder / "notes", "mine\n");
  // The first element is the access time, left as it is by UTIME_OMIT; the second sets the
  // modification time one hour (3600 s) back.
  const timespec old[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 3600, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, (folder / ".vorlboot.Ab12Cd").c_str(), old, 0), 0);
  EXPECT_EQ(last.Write("Office"), "");
  EXPECT_FALSE(fs::exists(folder / ".vorlboot.Ab12Cd"));
  EXPECT_TRUE(fs::exists(folder / ".vorlboot.young1"));  // perhaps another chooser's, under way
  EXPECT_TRUE(fs::exists(folder / "notes"));
  EXPECT_EQ(last.Read(), "Office");
}

TEST(LastChoiceFile, LivesInTheStateHomeOrUnderHome) {
  // The map is captured by value, so the pointers the lookup returns stay valid for as long as the
  // object holds it.
  auto in = [](std::map<std::string, std::string> vars) {
    return RealLastChoice([vars](const char* name) -> const char* {
             auto it = vars.find(name);
             return it == vars.end() ? nullptr : it->second.c_str();
           }).Folder();
  };
  EXPECT_EQ(in({{"XDG_STATE_HOME", "/s"}, {"HOME", "/h"}}), "/s/vorlboot");
  // A relative XDG_STATE_HOME is passed over as if unset, as the XDG base directory rules ask, and
  // the folder falls back to .local/state under HOME.
  EXPECT_EQ(in({{"XDG_STATE_HOME", "relative"}, {"HOME", "/h"}}), "/h/.local/state/vorlboot");
  EXPECT_EQ(in({{"HOME", "/h"}}), "/h/.local/state/vorlboot");
}

}  // namespace
}  // namespace vorl
