// vorlcheck [PROFILE]: tells what the chooser would do with its profile,
// or with PROFILE, and starts nothing.
#include <cstdio>
#include <cstring>
#include <new>

#include "check/profile_report.h"

int main(int argc, char** argv) {
  if (argc > 2 || (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0))) {
    std::fprintf(argc > 2 ? stderr : stdout,
                 "usage: vorlcheck [PROFILE]\n"
                 "Reads the profile the chooser would read (or PROFILE), starts nothing, changes\n"
                 "nothing, and prints what the chooser would do. Exit status: 0 it would start\n"
                 "without an error box, 1 a start would show one, 2 the profile cannot be read.\n");
    return argc > 2 ? 2 : 0;
  }
  try {
    vorl::ProfileReport report = vorl::CheckProfile(argc == 2 ? argv[1] : "");
    std::fputs(report.text.c_str(), stdout);
    return report.exitStatus;
  } catch (const std::bad_alloc&) {
    std::fputs("vorlcheck: out of memory while reading the profile.\n", stderr);
    return 2;
  }
}
