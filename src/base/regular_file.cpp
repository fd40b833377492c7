#include "base/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/system_reason.h"

int OpenRegularFile(const std::string& path, int& error) {
  // O_NONBLOCK: a FIFO without a writer would otherwise hold the open itself for ever; O_NOCTTY:
  // a terminal device named by mistake never becomes the controlling terminal.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    // A socket cannot be opened at all: it is still "not a regular file", not a missing device.
    struct stat st;
    if ((error == ENXIO || error == ENODEV) && stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
      error = kNotRegularFile;
    return -1;
  }
  struct stat st;
  if (fstat(fd, &st) != 0) {
    error = errno;
    close(fd);
    return -1;
  }
  if (!S_ISREG(st.st_mode)) {
    error = S_ISDIR(st.st_mode) ? EISDIR : kNotRegularFile;
    close(fd);
    return -1;
  }
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  error = 0;
  return fd;
}
