// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/fd_output.h"

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#endif

#include <cerrno>

namespace velmora {

FdOutput::FdOutput(int fd, bool closed) : fd_(fd), error_(closed ? EBADF : 0) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

FdOutput::~FdOutput() { Drain(); }

bool FdOutput::Drain() {
  const char* from = pbase();
  const char* to = pptr();
#ifndef _WIN32
  while (from < to && error_ == 0) {
    const ssize_t written = ::write(fd_, from, static_cast<std::size_t>(to - from));
    if (written < 0) {
      if (errno == EINTR) continue;
      error_ = errno;
    } else {
      from += written;
    }
  }
#endif
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  if (error_ != 0) errno = error_;
  return error_ == 0;
}

FdOutput::int_type FdOutput::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int FdOutput::sync() { return Drain() ? 0 : -1; }

bool PrepareStandardDescriptors() {
  bool out_closed = false;
#ifndef _WIN32
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // open() takes the lowest free number: this one.
    if (::open("/dev/null", O_RDWR) == fd && fd == 1) out_closed = true;
  }
  ::signal(SIGPIPE, SIG_IGN);
#endif
  return out_closed;
}

}  // namespace velmora
