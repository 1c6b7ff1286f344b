/*
 * Turns the outcomes that LastStartOf found into text: a heading with the time and the
 * configuration that began the start, then a line for each entry with its waits after it. Fields
 * missing from an event fall back to empty or fixed values, so an entry that never ran, with its
 * blank event, goes through the same code.
 */
#include "settings/last_start_view.h"

#include <QDateTime>
#include <QStringList>

#include "platform_api/shell.h"
#include "settings/tr.h"

namespace vorl {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The stored time is in milliseconds since 1970 in UTC; it is shown in local time and in the short
// form of the default locale.
QString When(std::int64_t unixMs) {
  return QLocale().toString(QDateTime::fromMSecsSinceEpoch(unixMs), QLocale::ShortFormat);
}

QString WaitText(const StartEvent& wait) {
  const QString what = Q(wait.Value("for").value_or("")), ms = Q(wait.Value("ms").value_or(""));
  if (wait.what() == "waited") return Tr("waited %1 ms for %2").arg(ms, what);
  if (wait.what() == "timed-out") return Tr("waited %1 ms for %2, which did not come").arg(ms, what);
  if (wait.what() == "not-waited") return Tr("did not wait for %1: %2").arg(what, Q(wait.Value("why").value_or("")));
  if (wait.what() == "delayed") return Tr("waited its delay of %1 ms").arg(ms);
  return {};  // "waiting" says only that a wait began
}

}  // namespace

QString LastStartText(const LastStart& last, const std::string& configuration, const LaunchWording& boxes,
                      const ReportLanguage& language) {
  if (!last.kept) return Tr("No start has been kept yet.");
  QStringList lines;
  lines << Tr("Last start: %1, of \"%2\"").arg(When(last.unixMs), Q(last.start.Value("configuration").value_or("")));
  if (!last.ran) {
    // The heading may name another configuration than the one asked for; this line tells that
    // apart from entries that did not run.
    lines << Tr("\"%1\" was not started then.").arg(Q(configuration));
    return lines.join(QLatin1Char('\n'));
  }
  for (const EntryOutcome& entry : last.entries) {
    using Kind = EntryOutcome::Kind;
    const StartEvent& event = entry.event;
    const QString key = Q(entry.key);
    const std::string program = event.Value("program").value_or("");
    // Read before the switch because both a refusal and a passed-over optional program show it.
    // Without a "result" field it is 0.
    const auto result = static_cast<std::uint16_t>(std::stoi(event.Value("result").value_or("0")));
    QString line;
    switch (entry.kind) {
      case Kind::NotRun: line = Tr("%1: did not run").arg(key); break;
      case Kind::Started: {
        // An event without a pid is treated like one that says "none": the desktop started the
        // program, and there is no process number to show.
        const std::string pid = event.Value("pid").value_or("none");
        line = pid == "none" ? Tr("%1: started at %2, by the desktop").arg(key, When(entry.unixMs))
                             : Tr("%1: started at %2, pid %3").arg(key, When(entry.unixMs), Q(pid));
        break;
      }
      case Kind::Refused: {
        // A missing association has a message of its own; the other results share
        // ShellErrorMessage.
        const std::string box = result == shell_result::kNoAssociation ? NoAssociationMessage(program, boxes)
                                                                        : ShellErrorMessage(result, program, boxes);
        // The texts go into one arg() call, so a "%1" inside a key or message is not taken for a
        // place to fill. simplified() turns the line breaks of the box into spaces, which keeps
        // the entry on one line.
        line = Tr("%1: refused with result %2 (%3); the box said: %4")
                   .arg(key, QString::number(result), Q(language(shell_result::Meaning(result), kNoCount)),
                        Q(box).simplified());
        break;
      }
      case Kind::PassedOver:
        // The order of the tests decides the reason given: a condition first, then "optional", and
        // NONE when the event names neither.
        if (auto condition = event.Value("condition")) {
          line = Tr("%1: passed over, since %2 does not hold").arg(key, Q(*condition));
        } else if (event.Flagged("optional")) {
          line = Tr("%1: passed over, being optional and its program not there (result %2, %3)")
                     .arg(key, QString::number(result), Q(language(shell_result::Meaning(result), kNoCount)));
        } else {
          line = Tr("%1: passed over, its value being NONE").arg(key);
        }
        break;
      case Kind::Malformed: line = Tr("%1: not of the form Label,\"Program Parameters\"").arg(key); break;
    }
    for (const StartEvent& wait : entry.waits) {
      const QString text = WaitText(wait);
      // A "waiting" event gives an empty text and adds nothing, so no stray separator is left.
      if (!text.isEmpty()) line += QStringLiteral("; ") + text;
    }
    lines << line;
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace vorl
