/*
 * Reads the desktop's colour wishes into a DesktopStyle: a palette on LXQt, a dark preference on
 * GNOME, and the defaults elsewhere. For LXQt, ReadDesktopStyle finds a user's and a system's text
 * of lxqt.conf, and LxqtPalette parses both with Group and merges them key by key. For GNOME the
 * answer comes from GSettings, after checking that the setting exists.
 */
#include "platform/style/desktop_style.h"

#include <gio/gio.h>

#include <cstring>
#include <map>
#include <string_view>

#include "platform/mouse/settings_file.h"
#include "platform/xdg/base_dirs.h"
#include "platform_api/session.h"

namespace vorl {
namespace {

constexpr const char* kInterface = "org.gnome.desktop.interface";

// GNOME 42 and later: "default", "prefer-dark" or "prefer-light". Read from
// dconf's files, without a bus; an older GNOME has no such key.
bool GnomePrefersDark() {
  GSettingsSchemaSource* source = g_settings_schema_source_get_default();
  if (!source) return false;
  g_autoptr(GSettingsSchema) schema = g_settings_schema_source_lookup(source, kInterface, TRUE);
  // Both checks must come before the calls below: GSettings ends the program when asked for a
  // schema that is not installed or a key the schema lacks.
  if (!schema || !g_settings_schema_has_key(schema, "color-scheme")) return false;
  g_autoptr(GSettings) settings = g_settings_new(kInterface);
  g_autofree gchar* scheme = g_settings_get_string(settings, "color-scheme");
  return scheme && std::strcmp(scheme, "prefer-dark") == 0;
}

// key -> value of one group, as QSettings writes it (values may be quoted).
std::map<std::string, std::string> Group(const std::string& text, std::string_view header) {
  std::map<std::string, std::string> keys;
  bool inside = false;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    // A last line without a newline still counts.
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    // Moved on before the `continue`s below, which would otherwise repeat the same line for ever.
    start = end + 1;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      // The trimmed line must equal the header whole. Any other header ends the group, and the
      // same header further down opens it again.
      inside = line == header;
      continue;
    }
    const std::size_t equals = line.find('=');
    if (!inside || equals == std::string_view::npos) continue;
    std::string_view key = line.substr(0, equals), value = line.substr(equals + 1);
    while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.remove_suffix(1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    // Only one outer pair of quotes is taken off, and nothing is unescaped: `base_color =
    // "#232323"` gives the key base_color and the value #232323.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    // emplace leaves an existing key alone, so the first of two equal keys stands.
    keys.emplace(std::string(key), std::string(value));
  }
  return keys;
}

}  // namespace

std::optional<DesktopColours> LxqtPalette(const std::string& userConf, const std::string& systemConf) {
  const auto user = Group(userConf, "[Palette]"), system = Group(systemConf, "[Palette]");
  auto colour = [&](const char* key) {
    auto it = user.find(key);
    // Being present is enough: a key the user left empty gives an empty colour and hides the
    // system's.
    if (it != user.end()) return it->second;
    it = system.find(key);
    return it != system.end() ? it->second : std::string();
  };
  // Filled by position, so the order here must follow the fields of DesktopColours.
  DesktopColours colours{colour("window_color"),    colour("window_text_color"),      colour("base_color"),
                         colour("text_color"),      colour("highlight_color"),        colour("highlighted_text_color"),
                         colour("link_color"),      colour("link_visited_color")};
  // Without a window colour LXQt's own light default stands, as Qt's does.
  if (colours.window.empty()) return std::nullopt;
  return colours;
}

DesktopStyle ReadDesktopStyle(const EnvLookup& env) {
  DesktopStyle style;
  const char* platformTheme = env("QT_QPA_PLATFORMTHEME");
  const Session session = ReadSession(env);
  // LXQt is tested first, so with its platform theme set the GNOME setting is not read, even where
  // the session names GNOME. The variable may be unset, hence the null test before strcmp.
  if (session.Names("LXQt") || (platformTheme && std::strcmp(platformTheme, "lxqt") == 0)) {
    // As LXQt's settings read it: the user's file, then each of XDG_CONFIG_DIRS, then its own default.
    const std::string user = BaseFolder(env, "XDG_CONFIG_HOME", ".config");
    std::string userConf = user.empty() ? std::string() : ReadSettingsFile(user + "/lxqt/lxqt.conf");
    std::string systemConf;
    for (const std::string& folder : ConfigFolders(env)) {
      // The first text that is not empty is taken whole; later folders are not merged into it. The
      // user's own folder is passed over, as it was read above.
      if (folder != user && systemConf.empty()) systemConf = ReadSettingsFile(folder + "/lxqt/lxqt.conf");
    }
    // Tried only when the configuration folders gave no text.
    if (systemConf.empty()) systemConf = ReadSettingsFile("/usr/share/lxqt/lxqt.conf");
    style.colours = LxqtPalette(userConf, systemConf);
  } else if (session.Names("GNOME")) {
    style.prefersDark = GnomePrefersDark();
  }
  return style;
}

}  // namespace vorl
