// The window's icon in each of its sizes, read without loading one image
// plugin: the program alone in its process, as the chooser is.
#include <gtest/gtest.h>
#include <link.h>

#include <string>
#include <vector>

#include "chooser_qt/program_icon.h"

namespace vorl {
namespace {

std::vector<std::string> ImagePluginsLoaded() {
  std::vector<std::string> loaded;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        const std::string name = info->dlpi_name ? info->dlpi_name : "";
        if (name.find("/imageformats/") != std::string::npos) static_cast<std::vector<std::string>*>(data)->push_back(name);
        return 0;
      },
      &loaded);
  return loaded;
}

TEST(ProgramIcon, EverySizeIsReadAndNoImagePluginLoaded) {
  const QIcon icon = ProgramIcon();
  QList<QSize> sizes = icon.availableSizes();
  EXPECT_EQ(sizes, (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
  EXPECT_EQ(ImagePluginsLoaded(), std::vector<std::string>{});
}

}  // namespace
}  // namespace vorl
