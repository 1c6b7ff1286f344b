/*
 * Reads the start of a program file to find what the kernel would need beside it, then checks
 * that. WhyItCannotRun takes the interpreter from a #! line or, for an ELF file, the loader from
 * ElfLoader, and hands the path to Interpreter for the answer. A file that names neither, or
 * cannot be read, yields no objection.
 */
#include "platform/shell/runnable.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "platform_api/shell.h"

namespace vorl {
namespace {

// Where exec would look for the file: missing, there but not to be run, or fine.
std::optional<std::uint16_t> Interpreter(const std::string& interpreter) {
  struct stat st {};
  if (stat(interpreter.c_str(), &st) != 0) return shell_result::kLibraryMissing;
  if (!S_ISREG(st.st_mode) || access(interpreter.c_str(), X_OK) != 0) return shell_result::kAccessDenied;
  return std::nullopt;
}

// The loader an ELF program names; empty for a static one.
template <typename Header, typename Program>
std::string ElfLoader(int fd) {
  Header header{};
  if (pread(fd, &header, sizeof header, 0) != static_cast<ssize_t>(sizeof header)) return {};
  for (unsigned i = 0; i < header.e_phnum && i < 256; ++i) {
    Program program{};
    const off_t at = static_cast<off_t>(header.e_phoff + static_cast<std::uint64_t>(i) * header.e_phentsize);
    if (pread(fd, &program, sizeof program, at) != static_cast<ssize_t>(sizeof program)) return {};
    // The size comes from the file, so one of 0 or above 4096 bytes is passed over before it can
    // size the buffer.
    if (program.p_type != PT_INTERP || program.p_filesz == 0 || program.p_filesz > 4096) continue;
    std::string loader(program.p_filesz, '\0');
    if (pread(fd, loader.data(), loader.size(), static_cast<off_t>(program.p_offset)) !=
        static_cast<ssize_t>(loader.size())) {
      return {};
    }
    // The segment's size counts the closing NUL, which going through c_str() drops.
    return loader.c_str();
  }
  return {};
}

}  // namespace

std::optional<std::uint16_t> WhyItCannotRun(const std::string& path) {
  // O_NONBLOCK keeps the open from hanging when the path is a FIFO with no writer.
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return std::nullopt;  // the launch tells of that itself
  char head[256] = {};
  ssize_t n = pread(fd, head, sizeof head - 1, 0);
  std::string loader;
  if (n > 2 && head[0] == '#' && head[1] == '!') {
    std::string line(head + 2, static_cast<std::size_t>(n - 2));
    line = line.substr(0, line.find('\n'));
    std::size_t start = line.find_first_not_of(" \t");
    // For "#! /usr/bin/env python3" only /usr/bin/env is taken; what env would look up is not
    // checked.
    if (start != std::string::npos) loader = line.substr(start, line.find_first_of(" \t", start) - start);
  } else if (n >= static_cast<ssize_t>(EI_NIDENT) && std::memcmp(head, ELFMAG, SELFMAG) == 0) {
    loader = head[EI_CLASS] == ELFCLASS64 ? ElfLoader<Elf64_Ehdr, Elf64_Phdr>(fd) : ElfLoader<Elf32_Ehdr, Elf32_Phdr>(fd);
  }
  close(fd);
  if (loader.empty()) return std::nullopt;
  return Interpreter(loader);
}

}  // namespace vorl
