/*
 * Builds the JavaScript for one program, writing the placement's values in as literals and leaving
 * the choice between KWin's interfaces to tests the script makes as it runs.
 */
#include "workspace/kwin_script.h"

namespace vorl::workspace {

std::string KWinScript(const KWinPlacement& p, std::chrono::milliseconds limit) {
  std::string pids;
  // Pids 12 and 34 become "12,34"; an empty set gives an empty array, which matches no window.
  for (pid_t pid : p.pids) pids += (pids.empty() ? "" : ",") + std::to_string(pid);
  // `told` starts true when nobody asked, which skips the D-Bus call; otherwise the first matching
  // window sets it, so later ones are not told again. A desktop past the present count is ignored:
  // 3 of 2 leaves the window where it is. The timer only disconnects the handler.
  return "var pids = [" + pids + "];\n"
         "var minimize = " + (p.minimize ? "true" : "false") + ";\n"
         "var desktop = " + std::to_string(p.desktop) + ";\n"
         "var told = " + (p.tellName.empty() ? "true" : "false") + ";\n"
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
