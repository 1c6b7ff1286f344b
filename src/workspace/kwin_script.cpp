/*
 * Builds, as one string, the JavaScript KWin runs for a program. The C++ values are written in as
 * literals at its top, so the pid list is fixed once loaded and a new descendant needs a new
 * script. From then on place() gets each added window, drops those of other pids, reports the
 * first match over D-Bus, then minimises and moves it, until a timer disconnects it. KWin 5 and 6
 * are told apart by the properties they offer.
 */
#include "workspace/kwin_script.h"

namespace vorl::workspace {

// `told` starts true when there is no tellName, which keeps callDBus from being reached. It lives
// in the script, so one loaded later with a tellName reports its own first match again.
std::string KWinScript(const KWinPlacement& p, std::chrono::milliseconds limit) {
  std::string pids;
  // Pids 12 and 40 give "12,40"; an empty set gives an empty array, which matches no window.
  for (pid_t pid : p.pids) pids += (pids.empty() ? "" : ",") + std::to_string(pid);
  // With desktop 3, where workspace.desktops is an array the window gets its element 2; where it
  // is a count, the window gets the number 3 itself.
  return "var pids = [" + pids + "];\n"
         "var minimize = " + (p.minimize ? "true" : "false") + ";\n"
         "var desktop = " + std::to_string(p.desktop) + ";\n"
         "var told = " + (p.tellName.empty() ? "true" : "false") + ";\n"
         // KWin follows an X11 window it activates to the desktop it was
         // sent to: the user's desktop (as the script began) is put back,
         // then and once within a second.
         "var usersDesktop = workspace.currentDesktop;\n"
         "function keepDesktop() {\n"
         "  var sent = Array.isArray(workspace.desktops) ? workspace.desktops[desktop - 1] : desktop;\n"
         "  var back = function () {\n"
         "    if (workspace.currentDesktop == sent && usersDesktop != sent) workspace.currentDesktop = usersDesktop;\n"
         "  };\n"
         "  back();\n"
         "  var once = function () {\n"
         "    workspace.currentDesktopChanged.disconnect(once);\n"
         "    back();\n"
         "  };\n"
         "  workspace.currentDesktopChanged.connect(once);\n"
         "  var enough = new QTimer();\n"
         "  enough.singleShot = true;\n"
         "  enough.interval = 1000;\n"
         "  enough.timeout.connect(function () { try { workspace.currentDesktopChanged.disconnect(once); } catch (e) {} });\n"
         "  enough.start();\n"
         "}\n"
         "function place(w) {\n"
         "  if (!w || pids.indexOf(w.pid) < 0) return;\n"
         "  if (!told) {\n"
         "    told = true;\n"
         "    callDBus(\"" + p.tellName + "\", \"" + p.tellPath + "\", \"org.vorlboot.KWinPlacer\", \"Shown\", \"" +
         std::to_string(p.program) + "\");\n"
         "  }\n"
         "  if (minimize) w.minimized = true;\n"
         "  if (desktop > 0) {\n"
         "    if (Array.isArray(workspace.desktops)) {\n"
         "      if (desktop <= workspace.desktops.length) w.desktops = [workspace.desktops[desktop - 1]];\n"
         "    } else if (desktop <= workspace.desktops) {\n"
         "      w.desktop = desktop;\n"
         "    }\n"
         "    keepDesktop();\n"
         "  }\n"
         "}\n"
         "var added = workspace.windowAdded || workspace.clientAdded;\n"
         "added.connect(place);\n" +
         (p.windowsBefore ? "(workspace.windowList ? workspace.windowList() : workspace.clientList()).forEach(place);\n"
                          : "") +
         "var limit = new QTimer();\n"
         "limit.singleShot = true;\n"
         "limit.interval = " + std::to_string(limit.count()) + ";\n"
         "limit.timeout.connect(function () { added.disconnect(place); });\n"
         "limit.start();\n";
}

}  // namespace vorl::workspace
