// SPDX-License-Identifier: GPL-3.0-or-later
// A request line of any bytes is read or refused with a reason.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "cli/json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static velmora::json::RequestReader reader;
  // The reader may look past the line's end by its padding, as the batch's buffer allows.
  std::vector<char> line(size + velmora::json::RequestReader::Padding(), '\0');
  if (size > 0) std::memcpy(line.data(), data, size);
  velmora::json::RequestView request;
  std::string error;
  if (!reader.Read(line.data(), size, line.size(), request, error) && error.empty()) {
    __builtin_trap();  // a refusal always says why
  }
  return 0;
}
