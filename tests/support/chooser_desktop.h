#pragma once
// A test of the real chooser on a display of its own: an Xvfb with openbox,
// and the profile, records and runtime folder in a folder of the test's.
#include <gtest/gtest.h>

#include "support/desktop_session.h"
#include "support/temp_dir.h"
#include "support/window_manager.h"
#include "support/xvfb.h"

namespace vorl::test {

class ChooserDesktopTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.ok());
    ASSERT_TRUE(wm_.ok());
    UseForChooser(dir_, server_.display());
    UseRuntimeDir(dir_);
  }

  Xvfb server_;
  WindowManager wm_{server_.display()};
  TempDir dir_;
};

}  // namespace vorl::test
