// LoadCatalogue over 1,000 configurations beside one plain parse of the
// same file; and parse time against file size.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/ini/real_profile_service.h"
#include "profile/catalogue.h"

namespace {

// The process id in the name keeps runs at the same time apart. The caller removes the file.
std::string WriteProfile(const std::string& name, const std::string& text) {
  auto path = std::filesystem::temp_directory_path() /
              ("vorl-bench-" + std::to_string(getpid()) + "-" + name);
  // The unnamed stream is closed at the end of this statement. Were it still open, a later flush
  // would undo the time set below.
  std::ofstream(path, std::ios::binary) << text;
  // A profile edited a while ago, as at a real login: a fresh one is read anew.
  timespec old[2] = {{time(nullptr) - 60, 0}, {time(nullptr) - 60, 0}};
  utimensat(AT_FDCWD, path.c_str(), old, 0);
  return path.string();
}

// Adding 1000 and dropping the first digit pads with zeros: 7 becomes 1007, then Config0007. The
// default, Config0999, is the last one listed.
std::string ThousandConfigurations() {
  std::string text = "[Options]\nCountdown=10\nDefault=Config0999\nCommon=NONE\n[Configurations]\n";
  for (int i = 0; i < 1000; ++i) text += "c" + std::to_string(i) + "=Config" + std::to_string(1000 + i).substr(1) + "\n";
  for (int i = 0; i < 1000; ++i) {
    text += "[Config" + std::to_string(1000 + i).substr(1) + "]\nSwapMouse=0\nEditor,\"/usr/bin/true x\"\n";
  }
  return text;
}

// Starts a new section after 50 keys and stops at the first line that reaches the size, so it
// overshoots by less than a line, which the 64 spare bytes hold.
std::string SizedProfile(std::size_t bytes) {
  std::string text;
  text.reserve(bytes + 64);
  for (int s = 0; text.size() < bytes; ++s) {
    text += "[Section" + std::to_string(s) + "]\n";
    for (int k = 0; k < 50 && text.size() < bytes; ++k) {
      text += "Key" + std::to_string(k) + "=Label,\"/usr/bin/program --option value\"\n";
    }
  }
  return text;
}

void BM_PlainParse(benchmark::State& state) {
  std::string text = ThousandConfigurations();
  for (auto _ : state) benchmark::DoNotOptimize(vorl::ProfileDocument::Parse(text));
}
BENCHMARK(BM_PlainParse);

// Reading the file is timed too, while BM_PlainParse has the same text in memory.
void BM_LoadCatalogue1000(benchmark::State& state) {
  std::string path = WriteProfile("catalogue.ini", ThousandConfigurations());
  for (auto _ : state) {
    vorl::RealProfileService service;  // a fresh cache: the first read parses
    vorl::TIniFile ini(service, path);
    std::int16_t defaultRow = 0;
    int rows = 0;
    vorl::LoadCatalogue(ini, "NONE", "Config0999", [&](const std::string&) { ++rows; }, defaultRow);
    benchmark::DoNotOptimize(rows);
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_LoadCatalogue1000);

void BM_ParseBySize(benchmark::State& state) {
  // The argument is in MiB: 5 shifted by 20 is 5,242,880 bytes.
  std::string text = SizedProfile(static_cast<std::size_t>(state.range(0)) << 20);
  for (auto _ : state) benchmark::DoNotOptimize(vorl::ProfileDocument::Parse(text));
  // The total over all iterations, from which the library reports a rate; an even rate across the
  // sizes means that parse time grows linearly.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseBySize)->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_CachedRead(benchmark::State& state) {
  std::string path = WriteProfile("cached.ini", ThousandConfigurations());
  // Outside the loop, unlike in BM_LoadCatalogue1000, so its cache lasts from one read to the
  // next. The key asked for lies in the middle of the list, and the file stays until the loop is
  // done.
  vorl::RealProfileService service;
  for (auto _ : state) benchmark::DoNotOptimize(service.GetString(path, "Configurations", "c500", ""));
  std::filesystem::remove(path);
}
BENCHMARK(BM_CachedRead);

}  // namespace

BENCHMARK_MAIN();
