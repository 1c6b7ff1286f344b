// The catalogues as the chooser loads them: English and C keep the texts as
// written; every language translates every box and keeps what is filled in.
#include <gtest/gtest.h>

#include <QLocale>
#include <QTranslator>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <set>
#include <vector>

#include "app/message_languages.h"
#include "app/translations.h"
#include "check/report_texts.h"
#include "launcher/launch_messages.h"
#include "platform/mouse/desktop_mouse.h"
#include "platform_api/shell.h"
#include "support/process.h"
#include "support/temp_dir.h"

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
  static const std::regex kept(R"(%[1-9n]|\[[A-Z][a-z]+\]|\b[a-z-]+=|"[^"]*")");
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kept); it != std::sregex_iterator(); ++it) {
    found.insert(it->str());
  }
  return found;
}

// A catalogue's answer to a text; a text with plural forms (%n) for five, a
// count every language writes in digits.
QString Answer(const QTranslator& catalogue, const char* context, const std::string& english) {
  const bool counted = english.find("%n") != std::string::npos;
  return catalogue.translate(context, english.c_str(), nullptr, counted ? 5 : -1);
}

// Every text vorlcheck's report is made of: its own, and the words the
// platform gives it for a refusal and for a mouse route.
std::vector<std::string> ReportTexts() {
  std::vector<std::string> texts(std::begin(report_text::kAll), std::end(report_text::kAll));
  for (std::uint16_t result = 0; result <= shell_result::kStarted; ++result) {
    texts.push_back(shell_result::Meaning(result));
  }
  for (MouseRoute route : {MouseRoute::GnomeSetting, MouseRoute::MateSetting, MouseRoute::CinnamonSetting,
                           MouseRoute::Xfconf, MouseRoute::LxqtSession, MouseRoute::LxdeSession, MouseRoute::KWin, MouseRoute::PlasmaX11, MouseRoute::Sway,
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
      const std::string translated = Answer(catalogue, "vorlcheck", english).toStdString();
      EXPECT_FALSE(translated.empty()) << "not translated: " << english;
      if (english == report_text::kUsage) {
        // Its PROFILE is a name for the reader, and is translated.
        EXPECT_NE(translated.find("--plan"), std::string::npos);
        EXPECT_EQ(translated.back(), '\n');
        continue;
      }
      if (english == report_text::kRangeCheck) {
        // It quotes the box as the chooser shows it in that language.
        const std::string box = catalogue.translate("VorlBoot", "Range check error.").toStdString();
        EXPECT_NE(translated.find(box), std::string::npos) << translated;
        continue;
      }
      EXPECT_EQ(Kept(translated), Kept(english)) << english << "\n" << translated;
    }
  }
}

// What a catalogue file holds: each message's context and English.
std::set<std::pair<std::string, std::string>> Held(const std::string& lang) {
  std::ifstream in(std::string(VORL_TRANSLATIONS_DIR) + "/vorlboot_" + lang + ".ts");
  std::stringstream text;
  text << in.rdbuf();
  const std::string xml = text.str();
  auto unescaped = [](std::string s) {
    for (const auto& [entity, c] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}}) {
      for (std::size_t at = s.find(entity); at != std::string::npos; at = s.find(entity, at + 1)) {
        s.replace(at, std::string(entity).size(), c);
      }
    }
    return s;
  };
  std::set<std::pair<std::string, std::string>> held;
  static const std::regex context(R"(<context>\s*<name>([^<]*)</name>([\s\S]*?)</context>)");
  static const std::regex source(R"(<source>([^<]*)</source>)");
  for (auto c = std::sregex_iterator(xml.begin(), xml.end(), context); c != std::sregex_iterator(); ++c) {
    const std::string body = (*c)[2];
    for (auto s = std::sregex_iterator(body.begin(), body.end(), source); s != std::sregex_iterator(); ++s) {
      held.insert({(*c)[1], unescaped((*s)[1])});
    }
  }
  return held;
}

// The window's, the boxes' and the help's texts are the chooser's
// ("VorlBoot"), the report's vorlcheck's; Qt reads the layout's direction
// from its own. Every catalogue holds the same texts in the same contexts,
// and answers each of them.
TEST(Translations, EveryCatalogueAnswersEveryTextItHoldsInItsContext) {
  const std::set<std::pair<std::string, std::string>> german = Held("de");
  for (const char* english : {"Choose one of the following configurations", "or double click to start immediately",
                              "Configurations", "Countdown to Startup", "Time Remaining:", "&Pause", "&Continue",
                              "Error", "&OK", "Range check error.", "OK"}) {
    EXPECT_EQ(german.count({"VorlBoot", english}), 1u) << english;
  }
  for (const std::string& english : ReportTexts()) EXPECT_EQ(german.count({"vorlcheck", english}), 1u) << english;
  for (const std::string& lang : Languages()) {
    SCOPED_TRACE(lang);
    const auto held = Held(lang);
    std::vector<std::pair<std::string, std::string>> missing, extra;
    std::set_difference(german.begin(), german.end(), held.begin(), held.end(), std::back_inserter(missing));
    std::set_difference(held.begin(), held.end(), german.begin(), german.end(), std::back_inserter(extra));
    for (const auto& [context, english] : missing) ADD_FAILURE() << "not in " << context << ": " << english;
    for (const auto& [context, english] : extra) {
      if (context != "QGuiApplication" || english != "QT_LAYOUT_DIRECTION") {
        ADD_FAILURE() << "in " << context << " only here: " << english;
      }
    }
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(QLocale(QString::fromStdString(lang)), QStringLiteral("vorlboot"),
                               QStringLiteral("_"), QStringLiteral(":/i18n")));
    for (const auto& [context, english] : held) {
      EXPECT_FALSE(Answer(catalogue, context.c_str(), english).isEmpty()) << english;
    }
  }
}

// The menu entry and the software centre's page speak every catalogue's
// language too: its name, comment and search words, the summary and each
// paragraph of the description.
TEST(Translations, TheMenuEntryAndTheMetainfoHaveEveryLanguage) {
  auto read = [](const char* name) {
    std::ifstream in(std::string(VORL_DATA_DIR) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  const std::string entry = read("vorlboot.desktop");
  const std::string metainfo = read("org.vorlboot.VorlBoot.metainfo.xml");
  const std::size_t paragraphs = Count(metainfo, "<p>");
  for (const std::string& lang : Languages()) {
    SCOPED_TRACE(lang);
    for (const char* key : {"GenericName", "Comment", "Keywords"}) {
      EXPECT_NE(entry.find("\n" + std::string(key) + "[" + lang + "]="), std::string::npos) << key;
    }
    EXPECT_EQ(Count(metainfo, "<summary xml:lang=\"" + lang + "\">"), 1u);
    EXPECT_EQ(Count(metainfo, "<p xml:lang=\"" + lang + "\">"), paragraphs);
  }
}

// A count in the form its speakers write it: one table of counts per language
// where the forms differ most.
TEST(Translations, PluralsTakeTheFormOfTheirCount) {
  struct Case {
    const char* lang;
    int count;
    const char* times;  // in "key %1 stands %n times in [%2]"
    const char* bytes;  // in "entry %1 of %2 is %n bytes long"
  };
  const Case cases[] = {
      {"ru", 1, "1 раз;", "1 байт "},       {"ru", 2, "2 раза;", "2 байта "},
      {"ru", 5, "5 раз;", "5 байт "},       {"ru", 21, "21 раз;", "21 байт "},
      {"pl", 1, "1 raz ", "1 bajt "},       {"pl", 2, "2 razy ", "2 bajty "},
      {"pl", 5, "5 razy ", "5 bajtów "},    {"pl", 22, "22 razy ", "22 bajty "},
      {"ar", 0, "0 مرة ", "0 بايت "},     {"ar", 1, "مرة واحدة", "بايت واحد"},
      {"ar", 2, "يرد مرتين في", "طوله بايتان"}, {"ar", 3, "3 مرات", "3 بايتات"},
      {"ar", 11, "11 مرة", "11 بايتًا"},  {"ar", 100, "100 مرة", "100 بايت "},
      {"de", 1, "einmal", "1 Byte"},       {"de", 2, "2-mal", "2 Byte"},
      {"fr", 1, "1 fois", "1 octet "},     {"fr", 2, "2 fois", "2 octets"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lang) + " " + std::to_string(c.count));
    Translations t{QLocale(QString::fromLatin1(c.lang))};
    const std::string times = t.Text("vorlcheck", report_text::kDuplicateKey, c.count);
    const std::string bytes = t.Text("vorlcheck", report_text::kEntryCut, c.count);
    EXPECT_NE(times.find(c.times), std::string::npos) << times;
    EXPECT_NE(bytes.find(c.bytes), std::string::npos) << bytes;
    EXPECT_EQ(t.Text("vorlcheck", report_text::kNameCut, c.count).find("%n"), std::string::npos);
  }
  // Where a count is written in words, the digits are not written beside them.
  const std::string twice = Translations{QLocale(QStringLiteral("ar"))}.Text("vorlcheck", report_text::kDuplicateKey, 2);
  EXPECT_EQ(FilledIn(twice, {"A", "S"}).find('2'), std::string::npos) << twice;
  Translations english{QLocale(QStringLiteral("en_GB"))};
  EXPECT_EQ(english.Text("vorlcheck", report_text::kDuplicateKey, 3), "key %1 stands 3 times in [%2]; only the first value is read");
  EXPECT_EQ(InEnglish(report_text::kEntryCut, 300), "entry %1 of %2 is 300 bytes long and is cut to %3");
}

// LANGUAGE is a list to go down, as gettext goes down it; under C it is not read.
TEST(Translations, LanguageListsAreFollowedAsGettextFollowsThem) {
  struct Case {
    std::map<std::string, std::string> env;
    std::vector<std::string> languages;
  };
  const Case cases[] = {
      {{{"LANG", "de_DE.UTF-8"}}, {"de_DE"}},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "xx:fr"}}, {"xx", "fr"}},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", ":pt_BR::ru"}}, {"pt_BR", "ru"}},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", ""}}, {"de_DE"}},
      {{{"LANG", "C"}, {"LANGUAGE", "fr"}}, {}},
      {{{"LANG", "fr_FR.UTF-8"}, {"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "fr"}}, {}},
      {{{"LANG", "C"}, {"LC_MESSAGES", "ru_RU.UTF-8@latin"}}, {"ru_RU"}},
      {{{"LANGUAGE", "fr"}}, {}},
  };
  for (const Case& c : cases) {
    const auto env = [&](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(MessageLanguages(env), c.languages);
  }
  // Down the list to the first language with a catalogue; English ends it.
  EXPECT_EQ(Translations(std::vector<std::string>{"xx", "fr"}).Text("vorlcheck", report_text::kRows), "Lignes\u00a0:");
  EXPECT_EQ(Translations(std::vector<std::string>{"en_US", "fr"}).Text("vorlcheck", report_text::kRows), "Rows:");
  EXPECT_EQ(Translations(std::vector<std::string>{"xx"}).Text("vorlcheck", report_text::kRows), "Rows:");

  // The programs read it so: --help in every catalogue's language, in the
  // chooser's context, and LANGUAGE's list as the example gives it.
  test::TempDir dir;
  const auto out = dir.path() / "out.txt";
  auto help = [&](const std::string& env, const std::string& program) {
    test::RunTool({"sh", "-c", "env -u LC_ALL -u LC_MESSAGES -u LANGUAGE " + env + " '" + program + "' --help >\"$0\"",
                   out.string()});
    return test::ReadFile(out);
  };
  const std::string chooser = VORL_BOOT_BINARY;
  const std::string check = (std::filesystem::path(VORL_BOOT_BINARY).parent_path() / "vorlcheck").string();
  const std::string english = help("LANG=C", chooser);
  for (const std::string& lang : Languages()) {
    EXPECT_NE(help("LANG=" + lang + ".UTF-8", chooser), english) << lang;
    EXPECT_NE(help("LANG=" + lang + ".UTF-8", check).rfind("usage: vorlcheck", 0), 0u) << lang;
  }
  EXPECT_EQ(help("LANGUAGE=xx:fr LANG=de_DE.UTF-8", chooser).rfind("utilisation\u00a0: vorlboot\n", 0), 0u);
  EXPECT_EQ(help("LANGUAGE=fr LANG=C", chooser), english);
}

}  // namespace
}  // namespace vorl
