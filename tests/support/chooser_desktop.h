#pragma once
// A test of the real chooser on a display of its own: an Xvfb with openbox
// (or the window manager a test names), and the profile, records and
// runtime folder in a folder of the test's.
#include <gtest/gtest.h>

#include <optional>

#include "support/desktop_session.h"
#include "support/temp_dir.h"
#include "support/window_manager.h"
#include "support/xvfb.h"

namespace vorl::test {

class ChooserDesktopTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.ok());
    wm_.emplace(server_.display(), Manager());
    ASSERT_TRUE(wm_->ok());
    UseForChooser(dir_, server_.display());
    UseRuntimeDir(dir_);
  }
  // The window manager the desktop runs.
  virtual WindowManager::Kind Manager() const { return WindowManager::Kind::Openbox; }

  Xvfb server_;
  std::optional<WindowManager> wm_;
  TempDir dir_;
};

}  // namespace vorl::test
