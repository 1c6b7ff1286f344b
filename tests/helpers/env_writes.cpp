// Preloaded into a program under test: notes every change the program makes
// to its own environment, a line each ("setenv NAME"), in $VORL_ENV_WRITES.
// Taking away a name that is not there changes nothing and is not noted.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void Note(const char* what, const char* name) {
  const char* file = std::getenv("VORL_ENV_WRITES");
  if (!file) return;
  std::string line = std::string(what) + " " + name + "\n";
  int fd = open(file, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return;
  (void)!write(fd, line.data(), line.size());
  close(fd);
}

template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int setenv(const char* name, const char* value, int overwrite) {
  Note("setenv", name);
  return Next<int (*)(const char*, const char*, int)>("setenv")(name, value, overwrite);
}

extern "C" int unsetenv(const char* name) {
  if (std::getenv(name)) Note("unsetenv", name);
  return Next<int (*)(const char*)>("unsetenv")(name);
}

extern "C" int putenv(char* text) {
  const std::string whole(text);
  Note("putenv", whole.substr(0, whole.find('=')).c_str());
  return Next<int (*)(char*)>("putenv")(text);
}

extern "C" int clearenv() {
  Note("clearenv", "");
  return Next<int (*)()>("clearenv")();
}
