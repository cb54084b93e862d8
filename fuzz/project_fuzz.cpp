// SPDX-License-Identifier: GPL-3.0-or-later
// A project file of any bytes is read or refused, never more; what the program writes of a
// project it read, it reads back and writes the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "project/project.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const velmora::ProjectRead read =
      velmora::ParseProject(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read.project) return 0;
  const std::string written = velmora::WriteProject(*read.project);
  const velmora::ProjectRead again = velmora::ParseProject(written);
  if (!again.project || velmora::WriteProject(*again.project) != written) __builtin_trap();
  return 0;
}
