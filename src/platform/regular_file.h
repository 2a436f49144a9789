#pragma once
// Opening a file the user named for reading. A named pipe blocks open(2) until another program
// writes into it, and a device or socket never ends or cannot be read at all: a reader of a user's
// file looks at what the path is first and refuses anything but a regular file at once.
#include <string>

namespace orunel {

// What the path is when it is not a regular file ("a named pipe", "a socket", "a device",
// "a folder"); "" for a regular file or a path that cannot be looked at (the open then says why).
std::string NotARegularFile(const std::string& path);

// A file opened for reading, or why it was not.
class ReadableFile {
 public:
  // Opens path for reading only when it is a regular file. The kind is looked at before the open
  // and again on the opened descriptor: the open itself never waits (O_NONBLOCK), so a path
  // replaced by a pipe in between is refused too.
  static ReadableFile Open(const std::string& path);

  ReadableFile(ReadableFile&& other) noexcept;
  ReadableFile& operator=(ReadableFile&& other) noexcept;
  ReadableFile(const ReadableFile&) = delete;
  ReadableFile& operator=(const ReadableFile&) = delete;
  ~ReadableFile();

  bool IsOpen() const { return descriptor_ >= 0; }
  // Why the file was not opened: the system's words, or "it is a named pipe, not a file".
  const std::string& Error() const { return error_; }
  // The open descriptor (-1 when not open); it closes with this object.
  int Descriptor() const { return descriptor_; }

 private:
  ReadableFile() = default;
  int descriptor_ = -1;
  std::string error_;
};

}  // namespace orunel
