/*
 * Turns the ways a start can fail into the shell's result numbers, once from errno and once from a
 * GError. Both tables give matching causes the same result, and whatever they do not list ends as
 * kOutOfResources.
 */
#include "platform/shell/shell_errors.h"

#include <gio/gio.h>

#include <cerrno>

#include "platform_api/shell.h"

namespace vorl {

using namespace shell_result;

std::uint16_t ShellResultFromErrno(int error) {
  switch (error) {
    case ENOENT: return kFileNotFound;
    case ENOTDIR: case ELOOP: case ENAMETOOLONG: return kPathNotFound;
    case EMFILE: case ENFILE: return kTooManyOpenFiles;
    case EACCES: case EPERM: return kAccessDenied;
    // fork gives EAGAIN at the process limit, and E2BIG means arguments and environment too large,
    // so both count as a shortage.
    case ENOMEM: case EAGAIN: case E2BIG: return kNotEnoughMemory;
    case ENOEXEC: return kInvalidExecutable;
    case ELIBBAD: return kLibraryMissing;
    case ETXTBSY: return kSharingViolation;
    default: return kOutOfResources;
  }
}

std::uint16_t ShellResultFromGError(const GError* error) {
  if (error == nullptr) return kOutOfResources;
  // Codes are numbered afresh in each domain, so the domain has to be matched before the code
  // means anything.
  if (error->domain == G_IO_ERROR) {
    switch (error->code) {
      case G_IO_ERROR_NOT_FOUND: return kFileNotFound;
      case G_IO_ERROR_NOT_DIRECTORY: case G_IO_ERROR_FILENAME_TOO_LONG:
      case G_IO_ERROR_INVALID_FILENAME: case G_IO_ERROR_TOO_MANY_LINKS: return kPathNotFound;
      case G_IO_ERROR_PERMISSION_DENIED: return kAccessDenied;
      case G_IO_ERROR_TOO_MANY_OPEN_FILES: return kTooManyOpenFiles;
      // GIO reports this when no application is registered for the file or the URI's scheme.
      case G_IO_ERROR_NOT_SUPPORTED: return kNoAssociation;
      default: return kOutOfResources;
    }
  }
  if (error->domain == G_SPAWN_ERROR) {
    switch (error->code) {
      case G_SPAWN_ERROR_NOENT: return kFileNotFound;
      case G_SPAWN_ERROR_NOTDIR: case G_SPAWN_ERROR_LOOP: case G_SPAWN_ERROR_NAMETOOLONG:
        return kPathNotFound;
      case G_SPAWN_ERROR_ACCES: case G_SPAWN_ERROR_PERM: return kAccessDenied;
      case G_SPAWN_ERROR_NOMEM: case G_SPAWN_ERROR_TOO_BIG: return kNotEnoughMemory;
      case G_SPAWN_ERROR_NOEXEC: return kInvalidExecutable;
      case G_SPAWN_ERROR_LIBBAD: return kLibraryMissing;
      case G_SPAWN_ERROR_TXTBUSY: return kSharingViolation;
      case G_SPAWN_ERROR_MFILE: return kTooManyOpenFiles;
      default: return kOutOfResources;
    }
  }
  return kOutOfResources;
}

}  // namespace vorl
