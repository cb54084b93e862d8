// SPDX-License-Identifier: GPL-3.0-or-later
// Standard output written with write(2), keeping the reason of the first write that failed: the
// runner's last word on its output must name that reason, not whatever a later file operation
// (the --save, the book) left in errno.
#pragma once

#include <array>
#include <streambuf>

namespace velmora {

class FdOutput : public std::streambuf {
 public:
  /// `closed`: the descriptor was not open when the program started (it now stands for
  /// /dev/null, so that no file the runner opens can take its number).
  FdOutput(int fd, bool closed);
  ~FdOutput() override;

  /// The errno of the first failed write, 0 while every write has gone through.
  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool Drain();

  int fd_;
  int error_ = 0;
  std::array<char, 1 << 16> buffer_{};
};

/// Makes sure the standard descriptors are open (each closed one becomes /dev/null) and that a
/// reader who goes away early (`| head -1`) ends a write with EPIPE rather than the process.
/// Returns whether standard output was closed.
bool PrepareStandardDescriptors();

}  // namespace velmora
