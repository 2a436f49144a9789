/*
 * Opens a path the user named for reading, refusing anything that is not a regular file with a
 * message. NotARegularFile stats the path and KindWords names its kind. Open checks that kind,
 * opens, then checks again with fstat, and clears O_NONBLOCK last. ReadableFile owns the
 * descriptor: a move hands it over and leaves -1 behind, and destruction or move-assignment closes
 * it.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace orunel {
namespace {

// An empty result marks a regular file; callers treat any other result as a refusal.
std::string KindWords(mode_t mode) {
  if (S_ISREG(mode)) return "";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISDIR(mode)) return "a folder";
  return "not a regular file";
}

std::string NotAFileWords(const std::string& kind) {
  return "it is " + kind + ", not a file";
}

}  // namespace

std::string NotARegularFile(const std::string& path) {
  struct stat info {};
  // A failed stat gives "" so that the open below reports the system's reason instead.
  if (stat(path.c_str(), &info) != 0) return "";
  return KindWords(info.st_mode);
}

ReadableFile ReadableFile::Open(const std::string& path) {
  ReadableFile file;
  if (const std::string kind = NotARegularFile(path); !kind.empty()) {
    file.error_ = NotAFileWords(kind);
    return file;
  }
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) {
    file.error_ = std::strerror(errno);
    return file;
  }
  struct stat info {};
  if (fstat(descriptor, &info) != 0) {
    file.error_ = std::strerror(errno);
    // The descriptor is closed here because it never reaches descriptor_, so the destructor would
    // not close it.
    close(descriptor);
    return file;
  }
  if (const std::string kind = KindWords(info.st_mode); !kind.empty()) {
    file.error_ = NotAFileWords(kind);
    close(descriptor);
    return file;
  }
  // Reads of a regular file never wait anyway; the flag goes so the reader sees an ordinary file.
  const int flags = fcntl(descriptor, F_GETFL);
  // If F_GETFL fails the flag stays set, but the descriptor is still kept.
  if (flags >= 0) fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
  file.descriptor_ = descriptor;
  return file;
}

ReadableFile::ReadableFile(ReadableFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), error_(std::move(other.error_)) {}

ReadableFile& ReadableFile::operator=(ReadableFile&& other) noexcept {
  if (this != &other) {
    // Closes the descriptor this object held before it takes the other's, so that descriptor is
    // not leaked.
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = std::exchange(other.descriptor_, -1);
    error_ = std::move(other.error_);
  }
  return *this;
}

ReadableFile::~ReadableFile() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace orunel
