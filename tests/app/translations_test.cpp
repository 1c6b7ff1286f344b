// The catalogues as the chooser loads them: English and C keep the texts as
// written; every language translates every box and keeps what is filled in.
#include <gtest/gtest.h>

#include <QLocale>

#include <filesystem>

#include "app/translations.h"
#include "launcher/launch_messages.h"

namespace vorl {
namespace {

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

TEST(Translations, EnglishAndCKeepTheTextsAsWritten) {
  const LaunchWording& english = LaunchWording::English();
  for (const char* name : {"C", "en_US", "en_GB", "en_IN"}) {
    SCOPED_TRACE(name);
    Translations t{QLocale(QString::fromLatin1(name))};
    EXPECT_EQ(t.Launch().noAssociation, english.noAssociation);
    EXPECT_EQ(t.Launch().shellError, english.shellError);
    EXPECT_EQ(t.Launch().malformed, english.malformed);
  }
  EXPECT_EQ(ShellErrorMessage(2, "xterm"),
            "Received error 2 while trying \r\nto start application xterm\r\n\r\n"
            "Please contact Kestrane Software if the problem persists");
}

TEST(Translations, EveryCatalogueTranslatesEveryBoxAndKeepsWhatIsFilledIn) {
  const LaunchWording& english = LaunchWording::English();
  int languages = 0;
  for (const auto& file : std::filesystem::directory_iterator(VORL_TRANSLATIONS_DIR)) {
    const std::string stem = file.path().stem().string();  // vorlboot_<lang>
    if (file.path().extension() != ".ts" || stem.rfind("vorlboot_", 0) != 0) continue;
    const std::string lang = stem.substr(9);
    SCOPED_TRACE(lang);
    ++languages;
    Translations t{QLocale(QString::fromStdString(lang))};
    const LaunchWording& w = t.Launch();
    for (const auto& [translated, original] : {std::pair{w.noAssociation, english.noAssociation},
                                               std::pair{w.shellError, english.shellError},
                                               std::pair{w.malformed, english.malformed}}) {
      EXPECT_NE(translated, original) << "not translated";
      EXPECT_EQ(Count(translated, "%1"), Count(original, "%1"));
      EXPECT_EQ(Count(translated, "%2"), Count(original, "%2"));
      // Lines end as the boxes expect them.
      EXPECT_EQ(Count(translated, "\n"), Count(translated, "\r\n"));
    }
    const std::string box = ShellErrorMessage(31, "/opt/%2/prog", w);
    EXPECT_NE(box.find("31"), std::string::npos) << box;
    EXPECT_NE(box.find("/opt/%2/prog"), std::string::npos) << box;
  }
  EXPECT_GE(languages, 12);
}

}  // namespace
}  // namespace vorl
