#pragma once
// A directory that lives as long as the test that made it.
#include <filesystem>
#include <string>
#include <string_view>

namespace vorl::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes `bytes` to `relative` (parents made) and returns the full path.
  std::filesystem::path Write(const std::string& relative, std::string_view bytes) const;

 private:
  std::filesystem::path path_;
};

// As much of the file as can be read: a /proc file of a process that ends
// meanwhile fails its read, and that ends the text instead of throwing.
std::string ReadFile(const std::filesystem::path& path);

}  // namespace vorl::test
