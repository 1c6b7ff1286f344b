/*
 * Runs RealProfileService on real files in a temporary folder. A bare name such as VORL.INI is
 * looked up through the XDG folders, so those tests set the environment first; a full path names
 * one file and has no second candidate. The tests cover which file is chosen, which files count as
 * unreadable, when an edit becomes visible, and how values and key lists are cut and decoded.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <random>
#include <thread>

#include "platform/ini/real_profile_service.h"
#include "platform/xdg/base_dirs.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace vorl {
namespace {

using test::TempDir;

using test::ScopedEnv;

// The home folder is there but empty, dir1 is never made and "relative" is no absolute path, so
// dir2 is the first with a file and wins over dir3.
TEST(ProfileLookup, ConfigHomeFirstThenConfigDirsInOrder) {
  TempDir t;
  t.Write("dir2/VORL.INI", "[o]\nk=dir2\n");
  t.Write("dir3/VORL.INI", "[o]\nk=dir3\n");
  std::filesystem::create_directories(t.path() / "home");
  ScopedEnv home("XDG_CONFIG_HOME", (t.path() / "home").string());
  ScopedEnv dirs("XDG_CONFIG_DIRS", (t.path() / "dir1").string() + ":relative:" +
                                        (t.path() / "dir2").string() + ":" +
                                        (t.path() / "dir3").string());
  RealProfileService service;
  EXPECT_EQ(service.GetString("VORL.INI", "o", "k", "none"), "dir2");

  // Looked up anew at every read: a file made while running is seen.
  t.Write("home/VORL.INI", "[o]\nk=home\n");
  EXPECT_EQ(service.GetString("VORL.INI", "o", "k", "none"), "home");
}

// Only the list of candidates is checked, in order; neither file has to exist.
TEST(ProfileLookup, DefaultsToDotConfigAndEtcXdg) {
  TempDir t;
  ScopedEnv home("HOME", t.path().string());
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("XDG_CONFIG_DIRS");
  auto paths = ProfileSearchPaths("VORL.INI");
  ASSERT_EQ(paths.size(), 2u);
  EXPECT_EQ(paths[0], t.path().string() + "/.config/VORL.INI");
  EXPECT_EQ(paths[1], "/etc/xdg/VORL.INI");
}

// The folders every part reads (the profile, vorlcheck's look at the
// session's autostart, the runtime folder's sockets): relative values are
// no folder, as the XDG rules say.
TEST(BaseFolders, RelativeValuesAreLeftOutEverywhere) {
  const std::map<std::string, std::string> values = {
      {"HOME", "/home/u"}, {"XDG_CONFIG_HOME", "relative"}, {"XDG_CONFIG_DIRS", "/a::b:/c"},
      {"XDG_RUNTIME_DIR", "run/user"}};
  const EnvLookup env = [&](const char* name) -> const char* {
    auto v = values.find(name);
    return v == values.end() ? nullptr : v->second.c_str();
  };
  // The list splits into "/a", "", "b" and "/c", and only the absolute ones stay. The relative
  // XDG_CONFIG_HOME is dropped too, and HOME's .config does not take its place.
  EXPECT_EQ(ConfigFolders(env), (std::vector<std::string>{"/a", "/c"}));
  EXPECT_EQ(RuntimeFolder(env), "");
  const EnvLookup plain = [](const char* name) -> const char* {
    if (std::string(name) == "HOME") return "/home/u";
    if (std::string(name) == "XDG_RUNTIME_DIR") return "/run/user/1000";
    return nullptr;
  };
  EXPECT_EQ(ConfigFolders(plain), (std::vector<std::string>{"/home/u/.config", "/etc/xdg"}));
  EXPECT_EQ(RuntimeFolder(plain), "/run/user/1000");
}

// Opening a FIFO for reading normally waits for a writer, and none comes here; /dev/zero never
// ends. A service that read either would hang the test instead of failing it.
TEST(ProfileFile, NotARegularFileIsAbsentAndNeverBlocks) {
  TempDir t;
  std::filesystem::create_directories(t.path() / "dir/VORL.INI");
  std::string fifo = (t.path() / "fifo.ini").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  RealProfileService service;
  for (std::string path : {(t.path() / "dir/VORL.INI").string(), fifo,
                           std::string("/dev/zero")}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(service.GetString(path, "s", "k", "dflt"), "dflt");
    EXPECT_TRUE(service.GetKeys(path, "s").empty());
  }
}

// The first candidate is a folder with the profile's name. It must not end the search, so the
// answer comes from etc.
TEST(ProfileFile, NonRegularCandidateIsSkippedInTheLookup) {
  TempDir t;
  std::filesystem::create_directories(t.path() / "home/VORL.INI");
  t.Write("etc/VORL.INI", "[o]\nk=etc\n");
  ScopedEnv home("XDG_CONFIG_HOME", (t.path() / "home").string());
  ScopedEnv dirs("XDG_CONFIG_DIRS", (t.path() / "etc").string());
  RealProfileService service;
  EXPECT_EQ(service.GetString("VORL.INI", "o", "k", "none"), "etc");
}

TEST(ProfileFile, BinaryGarbageGivesDefaultsOrWhatTheRulesSay) {
  TempDir t;
  // The fixed seed gives the same bytes at every run, so a failure can be repeated.
  std::mt19937 rng(42);
  std::string garbage(1 << 20, '\0');
  for (char& c : garbage) c = static_cast<char>(rng());
  // The leading newline ends whatever line the garbage left open; without it [after] might not
  // start a line and would be no section.
  garbage += "\n[after]\nkey=found\n";
  auto path = t.Write("garbage.ini", garbage).string();
  RealProfileService service;
  EXPECT_EQ(service.GetString(path, "Options", "Countdown", "10"), "10");
  EXPECT_EQ(service.GetString(path, "after", "key", "x"), "found");
  EXPECT_EQ(service.GetKeys(path, "after"), std::vector<std::string>{"key"});
}

TEST(ProfileFile, LargeFileAndLongLineAreReadWhole) {
  TempDir t;
  std::string big = "[s]\nlong=" + std::string(10 << 20, 'v') + "\n";
  big.reserve(50 << 20);
  for (int i = 0; big.size() < (50u << 20); ++i) big += "k" + std::to_string(i) + "=value\n";
  big += "last=here\n";
  auto path = t.Write("big.ini", big).string();
  RealProfileService service;
  // The line is 10 MiB long, yet a value comes back with at most 255 bytes.
  EXPECT_EQ(service.GetString(path, "s", "long", ""), std::string(255, 'v'));
  // This key stands after 50 MiB of others, so it is found only if the file was read to its end.
  EXPECT_EQ(service.GetString(path, "s", "last", ""), "here");
  // The key list stops at what fits whole into its 8192 bytes.
  auto keys = service.GetKeys(path, "s");
  // Counts one NUL after each key and one more to end the list. In file order, "long" and k0 to
  // k999 bring it to 4896; 549 keys of 6 bytes make 8190, and the next would need 8196.
  std::size_t bytes = 1;
  for (auto& k : keys) bytes += k.size() + 1;
  EXPECT_LE(bytes, 8192u);
  // The list must also be nearly full: one more key of up to seven characters and its NUL would no
  // longer fit.
  EXPECT_GT(bytes + 8, 8192u);
}

// A profile is at most 64 MiB; a larger file is unreadable, and its size is
// never allocated (a sparse 100 GB file costs nothing). The lookup goes on
// to the next directory, as for any unreadable candidate.
TEST(ProfileFile, LargerThanTheLimitIsUnreadable) {
  TempDir t;
  struct Case {
    const char* name;
    off_t size;
    bool read;
  };
  for (const Case& c : {Case{"at-limit", static_cast<off_t>(kMaxProfileBytes), true},
                        Case{"one-over", static_cast<off_t>(kMaxProfileBytes) + 1, false},
                        Case{"sparse-100GB", off_t{100} << 30, false}}) {
    SCOPED_TRACE(c.name);
    auto path = t.Write(std::string("home/") + c.name + "/VORL.INI", "[s]\nk=near\n");
    // Growing a file this way adds zero bytes without writing them, so the text at its start stays
    // and the size alone decides.
    ASSERT_EQ(truncate(path.c_str(), c.size), 0);
    t.Write(std::string("etc/") + c.name + "/VORL.INI", "[s]\nk=far\n");
    ScopedEnv home("XDG_CONFIG_HOME", (t.path() / "home" / c.name).string());
    ScopedEnv dirs("XDG_CONFIG_DIRS", (t.path() / "etc" / c.name).string());
    RealProfileService service;
    // By bare name an oversized file is passed over and the copy in etc answers.
    EXPECT_EQ(service.GetString("VORL.INI", "s", "k", "none"), c.read ? "near" : "far");
    // By full path there is nothing to go on to, so the same file gives the fallback.
    EXPECT_EQ(service.GetString(path.string(), "s", "k", "none"), c.read ? "near" : "none");
  }
}

TEST(ProfileFile, AnEditIsSeenAtTheNextRead) {
  TempDir t;
  auto path = t.Write("p.ini", "[s]\nk=one\n").string();
  RealProfileService service;
  EXPECT_EQ(service.GetString(path, "s", "k", ""), "one");
  // Same size, same second: the nanosecond times and the inode still tell.
  t.Write("p.ini", "[s]\nk=two\n");
  EXPECT_EQ(service.GetString(path, "s", "k", ""), "two");
  // Once the file is gone, the text read earlier must not answer for it.
  std::filesystem::remove(path);
  EXPECT_EQ(service.GetString(path, "s", "k", "gone"), "gone");
}

TEST(ProfileFile, AHoldLooksOnceAndReleasingItLooksAgain) {
  test::TempDir t;
  auto path = t.Write("p.ini", "[s]\nk=one\n").string();
  RealProfileService service;
  {
    // While the hold lives, the first look at the file stands, so the edit below stays unseen
    // until the block ends. Several reads under one hold thus agree with each other.
    ProfileHold hold(service);
    EXPECT_EQ(service.GetString(path, "s", "k", ""), "one");
    t.Write("p.ini", "[s]\nk=two\n");
    EXPECT_EQ(service.GetString(path, "s", "k", ""), "one");
  }
  EXPECT_EQ(service.GetString(path, "s", "k", ""), "two");
}

TEST(ProfileFile, ADocumentHandedOutOutlivesARereadOfTheFile) {
  test::TempDir t;
  auto path = t.Write("p.ini", "[s]\nk=one\n").string();
  RealProfileService service;
  // Taken before the edit and used after the service has read the new text. It must still say
  // "one", so a reread may not change or free a document someone holds.
  auto held = service.Document(path);
  t.Write("p.ini", "[s]\nk=two\n");
  EXPECT_EQ(service.GetString(path, "s", "k", ""), "two");
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(*held->Find("s", "k"), "one");
}

// The value's first 255 bytes would end in \xC3, half a character, so the cut moves back to 254.
// The fallback is cut as well: 300 plain letters become 255.
TEST(ProfileText, CutAt255NeverSplitsAUtf8Sequence) {
  TempDir t;
  // 254 ASCII bytes, then a two-byte character straddling the cut.
  auto path = t.Write("u.ini", "[s]\nk=" + std::string(254, 'a') + "\xC3\xA9tail\n").string();
  RealProfileService service;
  EXPECT_EQ(service.GetString(path, "s", "k", ""), std::string(254, 'a'));
  EXPECT_EQ(service.GetString(path, "s", "absent", std::string(300, 'd')), std::string(255, 'd'));
}

TEST(ProfileText, Utf16BigEndianIsDecoded) {
  TempDir t;
  // The byte order mark FE FF says that the high byte comes first, so each ASCII character below
  // is written as a zero byte and then itself.
  std::string be = "\xFE\xFF";
  for (char c : std::string("[s]\r\nk=v\r\n")) { be += '\0'; be += c; }
  auto path = t.Write("be.ini", be).string();
  RealProfileService service;
  // The lines end in \r\n, and the \r must not become part of the value.
  EXPECT_EQ(service.GetString(path, "s", "k", ""), "v");
}

}  // namespace
}  // namespace vorl
