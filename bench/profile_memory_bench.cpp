// Peak memory of reading one profile of each size: each size in a child of
// its own, so that each peak is that read's alone.
//
//   bench_profile_memory [MB ...]      (default: 1 10 100)
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/ini/real_profile_service.h"

namespace {

long PeakKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

// Sections of 50 launch entries, the shape of a real profile, to `bytes`.
void WriteProfile(const std::string& path, std::size_t bytes) {
  std::ofstream out(path, std::ios::binary);
  std::size_t written = 0;
  for (int s = 0; written < bytes; ++s) {
    std::string section = "[Section" + std::to_string(s) + "]\n";
    for (int k = 0; k < 50; ++k) section += "Key" + std::to_string(k) + "=Label,\"/usr/bin/program --option value\"\n";
    out << section;
    written += section.size();
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  if (sizes.empty()) sizes = {1, 10, 100};
  std::string path = (std::filesystem::temp_directory_path() / ("vorl-bench-mem-" + std::to_string(getpid()))).string();
  std::printf("| profile | file (MB) | peak RSS before (MB) | peak RSS after the read (MB) | growth / file size |\n|---|---|---|---|---|\n");
  for (int mb : sizes) {
    WriteProfile(path, static_cast<std::size_t>(mb) << 20);
    std::fflush(stdout);
    if (fork() == 0) {
      long before = PeakKb();
      vorl::RealProfileService service;
      auto doc = service.Document(path);
      long after = PeakKb();
      struct stat st {};
      stat(path.c_str(), &st);
      double file = st.st_size / 1048576.0;
      std::printf("| %s | %.1f | %.1f | %.1f | %.2f |\n", doc ? "read" : "refused (over the limit)", file,
                  before / 1024.0, after / 1024.0, (after - before) / 1024.0 / file);
      std::fflush(stdout);
      _exit(0);
    }
    wait(nullptr);
  }
  std::filesystem::remove(path);
}
