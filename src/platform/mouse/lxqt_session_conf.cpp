/*
 * Passes WithLeftHanded to EditSettingsFile as the edit, so a session.conf that comes out
 * unchanged is not written again.
 */
#include "platform/mouse/lxqt_session_conf.h"

#include "platform/mouse/settings_file.h"

namespace vorl {

std::string WithLeftHanded(const std::string& text, bool swap) {
  return WithKeySet(text, "[Mouse]", "left_handed", swap ? "true" : "false");
}

std::string SetLxqtLeftHanded(bool swap, const EnvLookup& env) {
  return EditSettingsFile(env, "lxqt/session.conf", [swap](const std::string& text) {
    return WithLeftHanded(text, swap);
  });
}

}  // namespace vorl
