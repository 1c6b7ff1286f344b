/* The floor for a login's start: a plain program that reads the same profile
 * (the Default configuration's entries, each Label,"program argument") and
 * posix_spawns each program in order, with nothing else: no claim, no record,
 * no checks. What no start of the configuration can beat. */
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

extern char** environ;

int main(void) {
  char path[4096], line[4096], section[4096] = "", wanted[4096] = "";
  snprintf(path, sizeof path, "%s/VORL.INI", getenv("XDG_CONFIG_HOME"));
  for (int pass = 0; pass < 2; ++pass) {
    FILE* in = fopen(path, "r");
    if (!in) return 1;
    while (fgets(line, sizeof line, in)) {
      line[strcspn(line, "\r\n")] = 0;
      if (line[0] == '[') {
        snprintf(section, sizeof section, "%.*s", (int)strcspn(line + 1, "]"), line + 1);
      } else if (pass == 0 && strcmp(section, "Options") == 0 && strncmp(line, "Default=", 8) == 0) {
        snprintf(wanted, sizeof wanted, "%s", line + 8);
      } else if (pass == 1 && wanted[0] && strcmp(section, wanted) == 0) {
        char* quote = strchr(line, '"');
        if (!quote) continue;
        char* program = quote + 1;
        program[strcspn(program, "\"")] = 0;
        char* argument = strchr(program, ' ');
        if (argument) *argument++ = 0;
        char* argv[] = {program, argument, NULL};
        pid_t pid;
        posix_spawn(&pid, program, NULL, NULL, argv, environ);
      }
    }
    fclose(in);
  }
  return 0;
}
