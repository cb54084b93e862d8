// SPDX-License-Identifier: GPL-3.0-or-later
// Points from any text: read, or refused with a SectionError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "section/section_points.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    velmora::ParseSectionPoints(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const velmora::SectionError&) {
    // A refusal is an answer.
  }
  return 0;
}
