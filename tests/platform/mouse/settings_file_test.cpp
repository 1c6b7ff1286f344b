// The desktops' key files after our edit, read back by the desktops' own
// readers: KDE's kreadconfig5 for kcminputrc, Qt's QSettings (LXQt's
// reader) for session.conf, GLib's GKeyFile (lxsession's) for LXDE's
// desktop.conf. A key set where the reader looks is the one it
// takes, whatever copies of the group the file already had.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QSettings>
#include <QString>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <regex>

#include "platform/mouse/lxde_desktop_conf.h"
#include "platform/mouse/lxqt_session_conf.h"
#include "platform/mouse/plasma_input_settings.h"
#include "support/temp_dir.h"

namespace vorl {
namespace {

namespace fs = std::filesystem;

std::string Output(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
  }
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

struct Desktop {
  const char* name;
  const char* relative;  // under the configuration folder
  const char* key;       // in [Mouse]
  const char* on;        // its value for swapped buttons
  const char* off;
  std::function<std::string(bool, const EnvLookup&)> set;
  std::function<std::string(const std::string& config)> read;  // the desktop's own reader
};
void PrintTo(const Desktop& d, std::ostream* os) { *os << d.name; }

const Desktop kPlasma{"Plasma", "kcminputrc", "XLbInptLeftHanded", "true", "false",
                      [](bool swap, const EnvLookup& env) { return SetPlasmaLeftHanded(swap, {}, env); },
                      [](const std::string& config) {
                        return Output("env XDG_CONFIG_HOME='" + config +
                                      "' kreadconfig5 --file kcminputrc --group Mouse --key XLbInptLeftHanded");
                      }};
const Desktop kLxqt{"Lxqt", "lxqt/session.conf", "left_handed", "true", "false",
                    [](bool swap, const EnvLookup& env) { return SetLxqtLeftHanded(swap, env); },
                    [](const std::string& config) {
                      QSettings file(QString::fromStdString(config + "/lxqt/session.conf"), QSettings::IniFormat);
                      return file.value("Mouse/left_handed").toString().toStdString();
                    }};
const Desktop kLxde{"Lxde", "lxsession/LXDE/desktop.conf", "LeftHanded", "1", "0",
                    [](bool swap, const EnvLookup& env) { return SetLxdeLeftHanded(swap, env); },
                    [](const std::string& config) {
                      return Output("/usr/bin/python3 -c 'import sys; from gi.repository import GLib; "
                                    "k = GLib.KeyFile(); k.load_from_file(sys.argv[1], GLib.KeyFileFlags.NONE); "
                                    "print(k.get_value(\"Mouse\", \"LeftHanded\"))' '" +
                                    config + "/lxsession/LXDE/desktop.conf'");
                    }};

struct KeyFileCase {
  const char* name;
  const char* before;  // KEY stands for the desktop's key
  const char* swapped;
};
void PrintTo(const KeyFileCase& c, std::ostream* os) { *os << c.name; }

class KeyFile : public testing::TestWithParam<std::tuple<Desktop, KeyFileCase>> {
 protected:
  static std::string With(const char* text, const char* key) {
    return std::regex_replace(text, std::regex("KEY"), key);
  }
  test::TempDir dir_;
  // The desktop's value for `swap` in a case's text, where it says true.
  static std::string Valued(const std::string& text, const Desktop& d, bool swap) {
    return std::regex_replace(text, std::regex("=true"), std::string("=") + (swap ? d.on : d.off));
  }
  const std::string config_ = (dir_.path() / "config").string();
  const EnvLookup env_ = [this](const char* name) -> const char* {
    return std::string(name) == "XDG_CONFIG_HOME" ? config_.c_str() : nullptr;
  };
};

TEST_P(KeyFile, TheReaderTakesTheKeySetInOneGroupAndNoOtherCopyIsLeft) {
  const auto& [desktop, c] = GetParam();
  const fs::path file = dir_.Write(std::string("config/") + desktop.relative, With(c.before, desktop.key));
  EXPECT_EQ(desktop.set(true, env_), "");
  EXPECT_EQ(test::ReadFile(file), Valued(With(c.swapped, desktop.key), desktop, true));
  EXPECT_EQ(desktop.read(config_), desktop.on);
  EXPECT_EQ(desktop.set(false, env_), "");
  EXPECT_EQ(desktop.read(config_), desktop.off);
  EXPECT_EQ(test::ReadFile(file), Valued(With(c.swapped, desktop.key), desktop, false));
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyFile, testing::Combine(testing::Values(kPlasma, kLxqt, kLxde), testing::Values(
    KeyFileCase{"EndsInAnEmptyGroup", "[Keyboard]\nRepeatDelay=600\n\n[Mouse]\n",
                "[Keyboard]\nRepeatDelay=600\n\n[Mouse]\nKEY=true\n"},
    KeyFileCase{"EmptyGroupFollowedByAnother", "[Mouse]\n\n[Keyboard]\nRepeatDelay=600\n",
                "[Mouse]\nKEY=true\n\n[Keyboard]\nRepeatDelay=600\n"},
    KeyFileCase{"GroupTwiceTheKeyInTheFirst",
                "[Mouse]\nKEY=false\ncursorTheme=breeze\n\n[Keyboard]\nRepeatDelay=600\n\n[Mouse]\nacc=2\n",
                "[Mouse]\ncursorTheme=breeze\n\n[Keyboard]\nRepeatDelay=600\n\n[Mouse]\nacc=2\nKEY=true\n"},
    KeyFileCase{"GroupTwiceTheKeyInBoth", "[Mouse]\nKEY=true\n[Mouse]\n KEY = false\nacc=2\n",
                "[Mouse]\n[Mouse]\nKEY=true\nacc=2\n"},
    KeyFileCase{"KeyTwiceInTheGroup", "[Mouse]\nKEY=false\nacc=2\nKEY=false\n[Keyboard]\nKEY=false\n",
                "[Mouse]\nacc=2\nKEY=true\n[Keyboard]\nKEY=false\n"})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

// A link in the configuration folder stays a link, the file it names made
// where it is missing. The lock that keeps KDE's programs out is the one by
// the name in the configuration folder; none is made or heeded where the
// link leads.
TEST(KeyFileLinks, StayLinksAndTheLockIsTheOneByTheName) {
  test::TempDir dir;
  const std::string config = (dir.path() / "config").string();
  const EnvLookup env = [&](const char* name) -> const char* {
    return std::string(name) == "XDG_CONFIG_HOME" ? config.c_str() : nullptr;
  };
  fs::create_directories(dir.path() / "dotfiles");
  fs::create_directories(config);
  const fs::path name = config + "/kcminputrc", target = dir.path() / "dotfiles/kcminputrc";
  fs::create_symlink("../dotfiles/kcminputrc", name);

  EXPECT_EQ(SetPlasmaLeftHanded(true, {}, env), "");
  EXPECT_TRUE(fs::is_symlink(name));
  EXPECT_EQ(test::ReadFile(target), "[Mouse]\nXLbInptLeftHanded=true\n");
  EXPECT_EQ(kPlasma.read(config), "true");

  char host[256] = {};
  gethostname(host, sizeof host - 1);
  const std::string live = std::to_string(getpid()) + "\nkwin_x11\n" + host + "\n";
  dir.Write("dotfiles/kcminputrc.lock", live);
  EXPECT_EQ(SetPlasmaLeftHanded(false, {}, env), "");
  EXPECT_EQ(kPlasma.read(config), "false");
  EXPECT_EQ(test::ReadFile(dir.path() / "dotfiles/kcminputrc.lock"), live);
  fs::remove(dir.path() / "dotfiles/kcminputrc.lock");

  dir.Write("config/kcminputrc.lock", live);
  EXPECT_NE(SetPlasmaLeftHanded(true, {}, env).find("kcminputrc.lock is held"), std::string::npos);
  EXPECT_EQ(kPlasma.read(config), "false");
  fs::remove(config + "/kcminputrc.lock");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path() / "dotfiles"), fs::directory_iterator()), 1);

  // A link that leads round in a circle names no file: nothing is written.
  fs::remove(name);
  fs::create_symlink("kcminputrc", name);
  EXPECT_NE(SetPlasmaLeftHanded(true, {}, env).find("a link that leads nowhere"), std::string::npos);
  EXPECT_TRUE(fs::is_symlink(name));
  EXPECT_EQ(std::distance(fs::directory_iterator(config), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace vorl
