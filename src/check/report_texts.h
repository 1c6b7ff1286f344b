/*
 * Holds each sentence and fragment once, in a macro list that is expanded twice within
 * report_text: first into one named constant per text, then into the array kAll, so the constants
 * and the array cannot drift apart. A caller passes such a constant to a ReportLanguage, together
 * with a count if the text has %n, and gets back a string in the reader's language. InEnglish is
 * the ReportLanguage that needs no catalogue. Numbered places such as %1 are not part of that
 * call: it takes no values for them, so they are filled in afterwards, in the text that comes
 * back.
 */
#pragma once
// Every text of vorlcheck's report, in English with %1… for what is filled
// in. The catalogues translate them by that English (context "vorlcheck"),
// and the words the platform gives (a refusal's meaning, a mouse route) the
// same way. Names, keys, option words and the chooser's own box texts are
// never translated.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "text/filled_in.h"

namespace vorl {

// The reader's language: an English text in, its translation out, or the
// English where the catalogue has none. A text with %n tells of `count`
// things: the catalogue picks the form for that count and %n becomes it.
using ReportLanguage = std::function<std::string(const char* english, int count)>;
// Stands for "this text counts nothing". It is negative because a real count, of bytes or of
// repeated keys, can be 0 or more: 0 is therefore still a count and picks a plural form. It needs
// a name because a std::function carries no default arguments: a call through a ReportLanguage
// must always pass two arguments, so for a text without %n the caller writes language(text,
// kNoCount). A ReportLanguage written elsewhere has to know this value too, or it would look for
// the plural form of -1.
inline constexpr int kNoCount = -1;
// The language CheckProfile uses when its caller names none, and a fallback that works with no
// catalogue loaded. Its two parameters match the ReportLanguage signature, so the function
// converts to one as it stands; the default for `count` helps only those who call InEnglish
// directly. `english` must not be null, since a std::string is built from it. The result is a
// string of its own, so the caller can fill in or join it without touching the shared constant.
inline std::string InEnglish(const char* english, int count = kNoCount) {
  // Only the exact value kNoCount takes the short way, which copies the text unchanged:
  // InEnglish(kYes) gives "yes", and InEnglish(kRuns) gives "runs %1" with its place still open.
  // Each other count, 0 included, goes through WithCount, so InEnglish(kDuplicateKey, 3) turns "%n
  // times" into "3 times". The three texts with %n are kEntryCut, kNameCut and kDuplicateKey;
  // fetched without a count they would keep a literal %n in the report.
  return count == kNoCount ? std::string(english) : WithCount(english, count);
}

// One row per text; adjacent literals join into one. The English is the catalogue's lookup key, so
// changing even a space loses its translation until the catalogues follow. Places are filled by
// number, not by reading order: kEntriesCut has %5 before %2, so renumbering means changing the
// callers too. Some limits are plain words here (10 in kNoProfile, 65535 in kCountdownOutside) and
// must be kept in step by hand. Only kUsage and kMachineOptions bring their own line ends. Put no
// // comment between rows: the backslash would carry it over all the rows after it.
#define VORL_REPORT_TEXTS(X)                                                                                          \
  X(kComma, ", ")                                                                                                     \
  X(kSemicolon, "; ")                                                                                                 \
  X(kHeadingEnd, ":")                                                                                                 \
  X(kRuns, "runs %1")                                                                                                 \
  X(kDesktopEntry, "desktop entry %1")                                                                                \
  X(kDocumentOpenedWith, "document %1, opened with %2 (%3)")                                                          \
  X(kUriOpenedWith, "URI, opened with %1 (%2)")                                                                       \
  X(kArguments, "arguments:%1")                                                                                       \
  X(kNoArguments, "no arguments")                                                                                     \
  X(kWithFiles, "with:%1")                                                                                            \
  X(kNoFiles, "no files")                                                                                             \
  X(kWindowWithNothingBefore, "after=window, but no program starts just before it here: nothing to wait for")        \
  X(kWindowNotWatched,                                                                                                \
    "after=window, but the window of the program before it cannot be watched here: nothing to wait for")             \
  X(kWaitsForTray, "waits for a system tray (at most %1 s, then starts anyway)")                                      \
  X(kWaitsForNetwork, "waits for the network (at most %1 s, then starts anyway)")                                     \
  X(kWaitsForWindow, "waits for the first window of the program before it (at most %1 s, then starts anyway)")       \
  X(kWaitsSeconds, "waits %1 s")                                                                                      \
  X(kThenSeconds, "then %1 s")                                                                                        \
  X(kMinimized, "minimized")                                                                                          \
  X(kNotMinimized, "normal (not minimized)")                                                                          \
  X(kOnWorkspace, "on workspace %1 (%2)")                                                                             \
  X(kOptionalEntry, "optional: a missing program is passed over without a box")                                      \
  X(kCommentHint, "(a comment stands on a line of its own, starting with ';': after a value it is part of the value)") \
  X(kDesktopUnset, "XDG_CURRENT_DESKTOP is unset")                                                                    \
  X(kDesktopIs, "XDG_CURRENT_DESKTOP is %1")                                                                          \
  X(kSessionUnknown, "the kind of session cannot be told")                                                            \
  X(kSessionIs, "the session is %1")                                                                                  \
  X(kMachineIs, "this machine is %1")                                                                                 \
  X(kHourIs, "the hour now is %1")                                                                                    \
  X(kOnMains, "on mains power")                                                                                       \
  X(kOnBattery, "on battery")                                                                                         \
  X(kConditionHolds, "%1 holds (%2)")                                                                                 \
  X(kConditionFails, "%1 does not hold (%2)")                                                                         \
  X(kYes, "yes")                                                                                                      \
  X(kNo, "no")                                                                                                        \
  X(kMouseSettingHere, "Mouse setting here: %1")                                                                      \
  X(kStartedProgramsHere, "Started programs here: %1")                                                                \
  X(kMouseFallsBack, "%1, but %2: %3")                                                                                \
  X(kNothingIsSet, "nothing is set")                                                                                  \
  X(kWorkspacesOnSway, "on sway, through its IPC: the program's first new window")                                    \
  X(kWorkspacesOnI3, "on i3, through its IPC: the program's first new window")                                      \
  X(kWorkspacesThroughKWin,                                                                                           \
    "on Plasma, through KWin's scripting: the program's windows as they appear, native and X11 alike")                \
  X(kWorkspacesThroughGnomeShell,                                                                                     \
    "on GNOME, through the Vorl Boot Shell extension: the program's windows as they appear, native and X11 alike")   \
  X(kGnomeExtensionToTurnOn,                                                                                          \
    "%1; the Vorl Boot Shell extension, which places native programs too, is installed but not on: gnome-extensions " \
    "enable %2")                                                                                                      \
  X(kGnomeExtensionToInstall,                                                                                         \
    "%1; to place native programs too, install the package vorlboot-gnome-shell, log in again and turn its Shell "    \
    "extension on: gnome-extensions enable %2")                                                                       \
  X(kWorkspacesWithoutX, "ignored here: there is no X display")                                                       \
  X(kWorkspacesThroughXwayland,                                                                                       \
    "for X11 programs, through Xwayland on %1, where its window manager has workspaces; native Wayland programs are " \
    "left where they open")                                                                                           \
  X(kWorkspacesOnX11, "where the window manager has workspaces, on the X display %1; ignored elsewhere")              \
  X(kWorkspacesNoWindowManager,                                                                                      \
    "ignored here: no window manager runs on the X display %1, and without one there are no workspaces")              \
  X(kCompositorRulesHint,                                                                                             \
    "%1; for native programs, write a rule in the compositor's own settings, matched by the program's app id (for "   \
    "instance Hyprland's windowrulev2, labwc's windowRules in rc.xml, Wayfire's window-rules)")                       \
  X(kRememberedWithoutHome, "yes, but there is no home folder to keep it in")                                         \
  X(kRememberedIn, "yes, kept in %1/last: %2")                                                                        \
  X(kNothingKept, "nothing usable kept yet")                                                                          \
  X(kMinimizedOnSway,                                                                                                 \
    "yes: on sway the first window of each program, native and X11 alike, goes to the scratchpad (sway's minimised "  \
    "state)")                                                                                                         \
  X(kMinimizedOnI3,                                                                                                   \
    "yes: on i3 the first window of each program goes to the scratchpad (i3's minimised state; scratchpad show "      \
    "brings it back)")                                                                                                \
  X(kMinimizedThroughKWin,                                                                                            \
    "yes: on Plasma KWin minimises the windows of each program as they appear, native and X11 alike, through its "    \
    "scripting")                                                                                                      \
  X(kMinimizedThroughGnomeShell,                                                                                      \
    "yes: on GNOME the Vorl Boot Shell extension minimises the windows of each program as they appear, native and "   \
    "X11 alike")                                                                                                      \
  X(kMinimizedThroughXwayland,                                                                                        \
    "yes, for X11 programs (their first window, through Xwayland on %1); native Wayland programs are left as they "   \
    "are")                                                                                                            \
  X(kMinimizedOnX11, "yes (the first window of each program, on the X display %1)")                                   \
  X(kMinimizedNoWindowManager,                                                                                        \
    "no: no window manager runs on the X display %1, and without one no window can be minimised")                    \
  X(kMinimizedWindowManagerCannot,                                                                                    \
    "no: %2, the window manager on the X display %1, has no minimised state, so the programs start as they are")     \
  X(kMinimizedNowhereOnWayland,                                                                                       \
    "yes, but no program is started minimised here: there is no X display, and native Wayland programs are left as "  \
    "they are")                                                                                                       \
  X(kMinimizedNowhere, "yes, but no program can be started minimised here (no X display)")                            \
  X(kUnitsWithoutBus, "no unit of their own (no session bus answers)")                                                \
  X(kUnitsEach, "each in a unit of its own (%1 under app.slice)")                                                     \
  X(kUnitsWithoutManager, "no unit of their own (no systemd user manager on the session bus)")                        \
  X(kNotANumber,                                                                                                      \
    "%1 in [%2] is %3, which is not a number: the default is taken, as if the key were not there")                    \
  X(kConfiguration, "Configuration %1")                                                                               \
  X(kRoleDefault, "(default)")                                                                                        \
  X(kRoleSelectedNotListed, "(selected at start, not listed)")                                                        \
  X(kRoleCommon, "(Common, started after every choice)")                                                              \
  X(kMouseSwapped, "mouse buttons swapped")                                                                           \
  X(kMouseNormal, "mouse buttons normal")                                                                             \
  X(kMouseLeftAlone, "mouse buttons left as they are")                                                                \
  X(kNoSectionAtAll,                                                                                                  \
    "the profile holds no section: every setting takes its default, and the mouse buttons are left as they are")      \
  X(kNoSuchSection, "(no such section: nothing is started)")                                                          \
  X(kNoEntries, "(no entries)")                                                                                       \
  X(kSwapMouseAlsoAnEntry,                                                                                            \
    "key %1 of %2 is read as SwapMouse, but only %3 spelled so is left out of the entries: it is also taken as a "    \
    "launch entry")                                                                                                   \
  X(kEntriesCut,                                                                                                      \
    "the entries of %1 do not all fit into the %5-byte key list: %2 of %3 are read; the first left out is %4")        \
  X(kConfigurationsCut,                                                                                               \
    "the configurations do not all fit into the %4-byte key list: %1 of %2 are read; the first left out is %3")       \
  X(kEntryCut, "entry %1 of %2 is %n bytes long and is cut to %3")                                                    \
  X(kNameCut, "the configuration name under key %1 is %n bytes long and is cut to %2")                                \
  X(kNoneSkipped, "NONE, skipped")                                                                                    \
  X(kNotStartedBox, "not started; error box:")                                                                        \
  X(kMalformed, "entry %1 of %2 is malformed")                                                                        \
  X(kOptions, "options: %1")                                                                                          \
  X(kNoOption, "entry %1 of %2: %3 is no option; the chooser passes it over")                                         \
  X(kOutOfRange,                                                                                                      \
    "entry %1 of %2: %3 is out of range (delay and timeout 0 to %4, workspace 1 to %5); the chooser passes it "       \
    "over")                                                                                                           \
  X(kUnreadableOption,                                                                                                \
    "entry %1 of %2: the value of %3 cannot be read (desktop=, not-desktop= and host= take names separated by ';', "  \
    "session= x11 or wayland, hours= H1-H2 with H from 0 to 24, power= ac): the chooser leaves the condition out, so "  \
    "the entry starts everywhere")                                                                                    \
  X(kEmptyHours, "entry %1 of %2: %3 is an empty span of hours: the entry never starts")                              \
  X(kConditions, "conditions: %1")                                                                                    \
  X(kPassedOverNow, "passed over here and now: %1 does not hold")                                                     \
  X(kOptionalPassedOver, "result %1 (%2); optional, so passed over at once, without a box")                           \
  X(kResultBox, "result %1 (%2); error box:")                                                                         \
  X(kRunsTwice, "entry %1 of %2 starts %3, which the session's autostart entry %4 starts too: it would run twice")    \
  X(kDuplicateKey, "key %1 stands %n times in [%2]; only the first value is read")                                    \
  X(kProfileOfAnother, "the profile belongs to another user (uid %1)")                                                \
  X(kFolderOfAnother, "the profile's folder %1 belongs to another user (uid %2)")                                     \
  X(kProfileWritable, "the profile can be written by other users (mode %1)")                                          \
  X(kFolderWritable, "the profile's folder %1 can be written by other users (mode %2)")                               \
  X(kLinkLoops, "a symbolic link that loops")                                                                         \
  X(kFolderNotEntered, "in a folder you may not enter")                                                               \
  X(kNotThere, "not there")                                                                                           \
  X(kNotRegular, "not a regular file")                                                                                \
  X(kTooLarge, "larger than %1 MiB, the most a profile may be")                                                       \
  X(kNotReadable, "a file you may not read")                                                                          \
  X(kCannotBeRead, "cannot be read")                                                                                  \
  X(kRead, "read")                                                                                                    \
  X(kLookedFor, "Looked for the profile in:")                                                                         \
  X(kNoProfile, "No profile found: the chooser would count down from 10 over an empty list.")                         \
  X(kStartFromExample, "To make one, start from the example:")                                                        \
  X(kThenEdit, "then edit it and run vorlcheck again.")                                                               \
  X(kCannotRead, "Cannot read %1: %2.")                                                                               \
  X(kNone, "(none)")                                                                                                  \
  X(kKeptIsNoRow, "The kept choice %1 is no row now: Default stands.")                                                \
  X(kRows, "Rows:")                                                                                                   \
  X(kHighlighted, "<- highlighted")                                                                                   \
  X(kSelectedAtStart, "Selected at start: %1")                                                                        \
  X(kTheLastChoice, "(the last choice)")                                                                              \
  X(kDefaultIsCommon, "Default %1 is also Common: its programs start twice when nobody chooses")                     \
  X(kNoDefault, "there is no Default: the first row is highlighted, but when the count ends no configuration starts") \
  X(kNoDefaultButCommon,                                                                                              \
    "there is no Default: the first row is highlighted, but when the count ends no configuration starts (only "       \
    "Common)")                                                                                                        \
  X(kAddDefaultFor, "to start one, add Default=NAME to [Options], for example Default=%1")                            \
  X(kDefaultMatchesNoRow, "Default %1 matches no row; waiting starts it all the same")                                \
  X(kDefaultNamesNothing,                                                                                             \
    "Default %1 matches no row and names no section: when the count ends no configuration starts")                    \
  X(kDefaultNamesNothingButCommon,                                                                                    \
    "Default %1 matches no row and names no section: when the count ends no configuration starts (only Common)")      \
  X(kNoRows, "there are no rows and no Default: the window counts down over an empty list and then starts nothing")  \
  X(kNoRowsButCommon,                                                                                                 \
    "there are no rows and no Default: the window counts down over an empty list and then starts only Common")        \
  X(kUnknownOptionsKey, "[Options] has no key %1: the chooser does not read it")                                      \
  X(kDidYouMean, "did you mean %1?")                                                                                  \
  X(kRightHandedByDefault,                                                                                            \
    "the mouse is set left-handed here now, but %1 has no SwapMouse key: starting it sets the buttons right-handed; "  \
    "add SwapMouse=1 to [%2] to keep them left-handed")                                                               \
  X(kDesktopNameSpelled,                                                                                              \
    "entry %1 of %2: XDG desktop names are written %3 (%4 is taken in any case here; other programs read it as "      \
    "written)")                                                                                                       \
  X(kCommonWithoutSection, "Common %1 has no section: nothing is started after a choice")                             \
  X(kNamedWithoutSection, "[Configurations] names %1, which has no section")                                          \
  X(kNeverStarted, "section %1 is named by no row of [Configurations], nor by Default or Common: it is never started") \
  X(kWarnings, "Warnings:")                                                                                           \
  X(kWouldShowBox, "A start would show an error box.")                                                                \
  X(kWithoutBox, "It would start without an error box.")                                                              \
  X(kProfile, "Profile: %1")                                                                                          \
  X(kNotUtf8,                                                                                                         \
    "the profile is not UTF-8 (line %1 is the first that is not): names and programs with such bytes may not show "   \
    "or start as written; save it as UTF-8")                                                                          \
  X(kCountdownOutside, "Countdown %1 is outside 0 to 65535")                                                          \
  X(kRangeCheck, "The chooser shows \"Range check error.\" and then an empty window that starts nothing.")            \
  X(kUsage,                                                                                                           \
    "usage: vorlcheck [--plan] [PROFILE]\n"                                                                           \
    "Reads the profile the chooser would read (or PROFILE), starts nothing, changes\n"                                \
    "nothing, and prints what the chooser would do. Exit status: 0 it would start\n"                                  \
    "without an error box, 1 a start would show one, 2 the profile cannot be read,\n"                                 \
    "3 it would start without a box, but the report has warnings.\n"                                                  \
    "  --plan  prints instead the lines the chooser's start record would have if\n"                                  \
    "          the count ran out now, without pids, units and times.\n"                                               \
    "  --help, --version\n")                                                                                          \
  X(kMachineOptions,                                                                                                  \
    "For another machine, each of these replaces only what it names:\n"                                              \
    "  --desktop NAME[:NAME...]  the desktops XDG_CURRENT_DESKTOP would name\n"                                      \
    "  --session x11|wayland     the kind of session\n"                                                              \
    "  --host NAME               the machine's name\n"                                                               \
    "  --at HH:MM                the time of day\n"                                                                  \
    "  --power ac|battery        on mains power or on battery\n")

namespace report_text {
// First reading of the list: X(kYes, "yes") becomes inline constexpr const char* kYes = "yes";
// with the semicolon supplied here, which is why the rows have no separator. `inline` lets several
// source files include the header and share one constant. A name used for two rows stops the
// build, as the constant would be defined twice. The namespace keeps short names such as kNo,
// kRead and kNone out of vorl itself, but a macro knows no namespace: it has to be undefined by
// hand, also because the second reading defines the same macro with another body.
#define VORL_REPORT_TEXT(name, english) inline constexpr const char* name = english;
// Passes the macro's name as X; as no parenthesis follows the name here, it is expanded only once
// it stands before a row's arguments. No semicolon is needed after the call, since each row brings
// its own. The same call below, with the other body, drops the name and leaves the text and a
// comma; the comma after the last row is allowed in an initialiser. kAll thus takes its length and
// order from the list, and a new row reaches both the constants and the array with no second edit.
VORL_REPORT_TEXTS(VORL_REPORT_TEXT)
#undef VORL_REPORT_TEXT
#define VORL_REPORT_TEXT(name, english) english,
// For the catalogues' tests: every text above.
inline constexpr const char* kAll[] = {VORL_REPORT_TEXTS(VORL_REPORT_TEXT)};
#undef VORL_REPORT_TEXT
}  // namespace report_text

}  // namespace vorl
