// Vorl Boot: the command that starts the chooser. It links no toolkit: with
// Countdown=0 and nothing to show it starts the configuration itself, as the
// count's end starts it, so that a login waits for no toolkit to load (Qt
// comes only with a box, loaded then). Anything else, the window and the
// answers on the command line included, is the chooser's own program,
// vorlboot-chooser, executed in its place with the same arguments.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/boxes_on_demand.h"
#include "app/helper_path.h"
#include "app/start_platform.h"
#include "chooser_qt/window_services.h"
#include "contract/command_line.h"
#include "framework/guarded.h"
#include "launcher/launcher.h"
#include "platform/awaited/session_waits.h"
#include "profile/catalogue.h"
#include "profile/profile_names.h"

namespace {

// A start that needs no window: a readable profile that counts from 0,
// whose list the window could hold (a longer one shows its box there).
// `selected`: the configuration the count's end starts.
bool NeedsNoWindow(const vorl::TIniFile& ini, vorl::LastChoice& lastChoice, std::string& selected) {
  if (!ini.Readable() || ini.ReadInteger(vorl::kOptionsSection, vorl::kCountdownKey, vorl::kDefaultCountdown) != 0) {
    return false;
  }
  const vorl::ListAtStart list = vorl::ReadListAtStart(ini, lastChoice);
  selected = list.selected;
  return list.rows.size() <= static_cast<std::size_t>(vorl::kListBoxCapacity);
}

// Asked before anything else, without a word: the start that follows reads
// the profile again and tells.
bool NeedsNoWindow() {
  vorl::RealProfileService quiet;
  vorl::RealLastChoice lastChoice(std::getenv);
  std::string selected;
  return NeedsNoWindow(vorl::TIniFile(quiet, vorl::kProfileFileName), lastChoice, selected);
}

bool AsksHelpOrVersion(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "--version") == 0) return true;
  }
  return false;
}

int RunTheChooser(char** argv) {
  const std::string chooser = vorl::HelperPath(vorl::contract::kChooserWindow);
  if (!chooser.empty()) execv(chooser.c_str(), argv);
  std::fprintf(stderr, "vorlboot: the chooser's window program %s cannot be run%s%s; nothing was started\n",
               vorl::contract::kChooserWindow, chooser.empty() ? "" : ": ", chooser.empty() ? "" : std::strerror(errno));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Before any file is opened: a login may start us with them closed.
  vorl::OpenClosedStandardStreams();
  // Its answers and its words for a missing display are the chooser's.
  if (AsksHelpOrVersion(argc, argv) || !vorl::DisplayOffered() || !NeedsNoWindow()) return RunTheChooser(argv);

  // Made here: there is no toolkit to load meanwhile.
  vorl::StartPlatform platform(vorl::ClaimUnderway::Where::Here);
  // The command line is not ours to read, nor Qt's, should a box need it.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  vorl::BoxesOnDemand boxes(vorl::ModulePath(vorl::kBoxesModule), qtArgc, qtArgv);
  platform.Complete();
  vorl::ProgramState state;
  vorl::TIniFile ini(platform.profile, vorl::kProfileFileName);
  // A profile edited since it was first asked may need the window after all.
  if (!NeedsNoWindow(ini, platform.lastChoice, state.Selected)) return RunTheChooser(argv);
  if (platform.HeldByAnother()) return 0;
  platform.displayAnswers.Answered();
  vorl::SessionWaits waits(platform.record, [&platform] { return platform.shell->WindowNews(); });
  vorl::Launcher launcher(ini, state, *platform.shell, *platform.mouse, boxes, platform.record, platform.lastChoice,
                          waits, platform.surroundings);
  launcher.TakeWordingFrom([&boxes]() -> const vorl::LaunchWording& { return boxes.Wording(); });
  vorl::Guarded(boxes, "Vorl Boot", [&] { launcher.StartAsTheCountEnds(); });
  return 0;
}
