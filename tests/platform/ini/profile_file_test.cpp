// Saving a profile: one replace, the link and the mode kept, nothing written
// when nothing changed or when another program changed the file meanwhile;
// and which file a save writes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/ini/profile_file.h"
#include "support/temp_dir.h"

namespace vorl {
namespace {

namespace fs = std::filesystem;

// Uses lstat, so a link is described as the link itself and the tests can tell it from the file it
// names. A failed call is recorded without ending the test, and the zeroed struct is returned.
struct stat Stat(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
  return st;
}

TEST(WriteProfile, ReplacesTheFileKeepingItsModeAndLink) {
  test::TempDir dir;
  const fs::path target = dir.Write("dotfiles/VORL.INI", "[Options]\nCountdown=5\n");
  // Set outright, so the 0640 expected below does not depend on the umask the tests run under.
  chmod(target.c_str(), 0640);
  const fs::path link = dir.path() / "config/VORL.INI";
  fs::create_directories(link.parent_path());
  fs::create_symlink(target, link);
  const ino_t before = Stat(target).st_ino;

  // The second argument is what the caller read earlier, the third what the file should hold now.
  // An empty result means success, anything else is the message for the user.
  EXPECT_EQ(WriteProfile(link, "[Options]\nCountdown=5\n", "[Options]\nCountdown=6\n"), "");
  EXPECT_TRUE(S_ISLNK(Stat(link).st_mode));
  EXPECT_EQ(test::ReadFile(link), "[Options]\nCountdown=6\n");
  EXPECT_EQ(Stat(target).st_mode & 07777, 0640u);
  EXPECT_NE(Stat(target).st_ino, before);  // a new file renamed over it, not written in place
  // A rename works only within one file system, so a leftover temporary is looked for beside the
  // target, not beside the link.
  std::size_t files = 0;
  for (auto& entry : fs::directory_iterator(target.parent_path())) files += entry.is_regular_file();
  EXPECT_EQ(files, 1u);  // no temporary left behind
}

TEST(WriteProfile, WritesNothingWhenNothingChanged) {
  test::TempDir dir;
  const fs::path path = dir.Write("VORL.INI", "[A]\n");
  // The inode would give away a replacement by rename, the modification time a write in place.
  const struct stat before = Stat(path);
  EXPECT_EQ(WriteProfile(path, "[A]\n", "[A]\n"), "");
  const struct stat after = Stat(path);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

TEST(WriteProfile, LeavesAFileAnotherProgramChangedOrTheUserMadeReadOnly) {
  test::TempDir dir;
  const fs::path path = dir.Write("VORL.INI", "[A]\nx=2\n");
  // The file holds x=2 while the caller claims to have read x=1, so the save must refuse rather
  // than lose the other program's edit.
  EXPECT_EQ(WriteProfile(path, "[A]\nx=1\n", "[A]\nx=3\n"),
            path.string() + ": changed by another program since it was opened, so left as it is");
  // No earlier bytes means there was no file at opening; one found now counts as another program's
  // change.
  EXPECT_NE(WriteProfile(path, std::nullopt, "[A]\nx=3\n"), "");  // made meanwhile
  EXPECT_EQ(test::ReadFile(path), "[A]\nx=2\n");
  // Root is not held back by mode bits, so this part runs for other users only. The earlier bytes
  // match here, which leaves the mode as the sole reason to refuse.
  if (geteuid() != 0) {
    chmod(path.c_str(), 0444);
    EXPECT_EQ(WriteProfile(path, "[A]\nx=2\n", "[A]\nx=3\n"), path.string() + ": read-only, so left as it is");
  }
}

TEST(WriteProfile, MakesANewProfileAndItsFolderAsTheUmaskSays) {
  test::TempDir dir;
  const fs::path path = dir.path() / "config/VORL.INI";
  // The umask belongs to the whole process, so it is put back right after the save. With 027, a
  // file asked for as 0666 comes out as 0640.
  const mode_t old = umask(027);
  EXPECT_EQ(WriteProfile(path, std::nullopt, "[Options]\n"), "");
  umask(old);
  EXPECT_EQ(test::ReadFile(path), "[Options]\n");
  EXPECT_EQ(Stat(path).st_mode & 07777, 0640u);
}

TEST(FindProfileToEdit, TheUsersOwnFileTheSystemsIntoTheUsersOrTheExample) {
  test::TempDir dir;
  const std::string home = dir.path() / "home", system = dir.path() / "system";
  // Stands in for getenv: any other name counts as unset, so the real environment cannot leak in.
  // The pointers stay good because both strings outlive the lambda unchanged.
  auto env = [&](const char* name) -> const char* {
    if (std::string_view(name) == "XDG_CONFIG_HOME") return home.c_str();
    if (std::string_view(name) == "XDG_CONFIG_DIRS") return system.c_str();
    return nullptr;
  };
  const fs::path example = dir.Write("example.ini", "[Options]\n");
  ProfileToEdit none = FindProfileToEdit(env, example);
  EXPECT_EQ(none.path, home + "/VORL.INI");
  EXPECT_EQ(none.readFrom, example.string());
  EXPECT_EQ(none.bytes, "[Options]\n");
  // This speaks of the file at path, where a save would go, not of the one the bytes were read
  // from.
  EXPECT_FALSE(none.exists);

  dir.Write("system/VORL.INI", "[Configurations]\n");
  ProfileToEdit systems = FindProfileToEdit(env, example);
  EXPECT_EQ(systems.path, home + "/VORL.INI");
  EXPECT_EQ(systems.readFrom, system + "/VORL.INI");
  EXPECT_EQ(systems.bytes, "[Configurations]\n");
  EXPECT_FALSE(systems.exists);

  // The system's file is still there, so this also shows that the user's own comes first.
  dir.Write("home/VORL.INI", "[Mine]\n");
  ProfileToEdit own = FindProfileToEdit(env, example);
  EXPECT_EQ(own.readFrom, home + "/VORL.INI");
  EXPECT_EQ(own.bytes, "[Mine]\n");
  EXPECT_TRUE(own.exists);
  EXPECT_EQ(own.refusal, "");

  // The file has to go first, since a folder cannot be made over it.
  fs::remove(home + "/VORL.INI");
  fs::create_directory(home + "/VORL.INI");
  EXPECT_EQ(FindProfileToEdit(env, example).refusal,
            home + "/VORL.INI is not a regular file, so the chooser does not read it");
}

}  // namespace
}  // namespace vorl
