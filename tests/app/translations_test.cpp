// The catalogues as the chooser loads them: English and C keep the texts as
// written; every language translates every box and keeps what is filled in.
#include <gtest/gtest.h>

#include <QLocale>
#include <QTranslator>

#include <filesystem>
#include <regex>
#include <set>
#include <vector>

#include "app/translations.h"
#include "check/report_texts.h"
#include "launcher/launch_messages.h"
#include "platform/mouse/desktop_mouse.h"
#include "platform_api/shell.h"

namespace vorl {
namespace {

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// The languages the catalogues hold, as their files name them.
std::vector<std::string> Languages() {
  std::vector<std::string> languages;
  for (const auto& file : std::filesystem::directory_iterator(VORL_TRANSLATIONS_DIR)) {
    const std::string stem = file.path().stem().string();  // vorlboot_<lang>
    if (file.path().extension() == ".ts" && stem.rfind("vorlboot_", 0) == 0) languages.push_back(stem.substr(9));
  }
  return languages;
}

// What a translation must keep as it stands: what is filled in, sections,
// option words and quoted texts (the chooser's own, as "Range check error.").
std::multiset<std::string> Kept(const std::string& text) {
  static const std::regex kept(R"(%[1-9]|\[[A-Z][a-z]+\]|\b[a-z-]+=|"[^"]*")");
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kept); it != std::sregex_iterator(); ++it) {
    found.insert(it->str());
  }
  return found;
}

// Every text vorlcheck's report is made of: its own, and the words the
// platform gives it for a refusal and for a mouse route.
std::vector<std::string> ReportTexts() {
  std::vector<std::string> texts(std::begin(report_text::kAll), std::end(report_text::kAll));
  for (std::uint16_t result = 0; result <= shell_result::kStarted; ++result) {
    texts.push_back(shell_result::Meaning(result));
  }
  for (MouseRoute route : {MouseRoute::GnomeSetting, MouseRoute::MateSetting, MouseRoute::CinnamonSetting,
                           MouseRoute::Xfconf, MouseRoute::LxqtSession, MouseRoute::KWin, MouseRoute::PlasmaX11, MouseRoute::Sway,
                           MouseRoute::X11PointerMap, MouseRoute::None}) {
    texts.push_back(DescribeMouseRoute(route));
  }
  for (MouseFallback why : {MouseFallback::NoSchema, MouseFallback::NoXfconfd, MouseFallback::NoPointerDevice}) {
    texts.push_back(DescribeMouseFallback(why));
  }
  return texts;
}

TEST(Translations, EnglishAndCKeepTheTextsAsWritten) {
  const LaunchWording& english = LaunchWording::English();
  for (const char* name : {"C", "en_US", "en_GB", "en_IN"}) {
    SCOPED_TRACE(name);
    Translations t{QLocale(QString::fromLatin1(name))};
    EXPECT_EQ(t.Text("vorlcheck", report_text::kRows), "Rows:");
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

TEST(Translations, EveryCatalogueTranslatesTheWholeReportAndKeepsWhatIsTyped) {
  const std::vector<std::string> texts = ReportTexts();
  for (const std::string& lang : Languages()) {
    SCOPED_TRACE(lang);
    // As the programs load it; a text may read the same in a language (", ").
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(QLocale(QString::fromStdString(lang)), QStringLiteral("vorlboot"),
                               QStringLiteral("_"), QStringLiteral(":/i18n")));
    for (const std::string& english : texts) {
      const std::string translated = catalogue.translate("vorlcheck", english.c_str()).toStdString();
      EXPECT_FALSE(translated.empty()) << "not translated: " << english;
      if (english == report_text::kUsage) {
        // Its PROFILE is a name for the reader, and is translated.
        EXPECT_NE(translated.find("--plan"), std::string::npos);
        EXPECT_EQ(translated.back(), '\n');
        continue;
      }
      EXPECT_EQ(Kept(translated), Kept(english)) << english << "\n" << translated;
    }
  }
}

}  // namespace
}  // namespace vorl
