#pragma once

// A disk that fails as a full or broken one would: the writer of
// atomic_file.h gets system calls that fail after a number of bytes or at
// the flush or rename, for as long as a FailingDisk lives.

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "atomic_file.h"

namespace korvan {

struct DiskFault {
  enum class At { Write, Fsync, Rename };
  At at = At::Write;
  int error = ENOSPC;
  // For At::Write: the bytes the disk takes before it fails; the call
  // that crosses the limit writes only up to it (a short write). For
  // At::Rename: the renames that succeed before one fails.
  long taken = 0;
};

class FailingDisk {
 public:
  explicit FailingDisk(DiskFault fault) {
    fault_ = fault;
    taken_ = 0;
    static const FileWriteCalls failing{&FailingDisk::write, &FailingDisk::fsync, &FailingDisk::rename};
    setFileWriteCalls(&failing);
  }
  ~FailingDisk() { setFileWriteCalls(nullptr); }
  FailingDisk(const FailingDisk&) = delete;
  FailingDisk& operator=(const FailingDisk&) = delete;

 private:
  static ssize_t write(int fd, const void* data, size_t size) {
    if (fault_.at != DiskFault::At::Write) return ::write(fd, data, size);
    const long room = fault_.taken - taken_;
    if (room <= 0) {
      errno = fault_.error;
      return -1;
    }
    const ssize_t written = ::write(fd, data, std::min(size, size_t(room)));
    if (written > 0) taken_ += written;
    return written;
  }
  static int fsync(int fd) {
    if (fault_.at != DiskFault::At::Fsync) return ::fsync(fd);
    errno = fault_.error;
    return -1;
  }
  static int rename(const char* from, const char* to) {
    if (fault_.at != DiskFault::At::Rename || taken_++ < fault_.taken) return std::rename(from, to);
    errno = fault_.error;
    return -1;
  }

  static inline DiskFault fault_;
  static inline long taken_ = 0;
};

}  // namespace korvan
