// SPDX-License-Identifier: GPL-3.0-or-later
// A CSV row of any bytes splits into cells or is refused; cells written back split the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/csv.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view row(reinterpret_cast<const char*>(data), size);
  if (row.find('\n') != std::string_view::npos) return 0;  // a row is a line
  std::vector<std::string> cells;
  std::string error;
  if (!velmora::SplitCsvRecord(row, cells, error)) return 0;
  std::string written;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) written += ',';
    written += velmora::CsvField(cells[i]);
  }
  if (written.find('\n') != std::string::npos) return 0;
  std::vector<std::string> again;
  if (!velmora::SplitCsvRecord(written, again, error) || again != cells) __builtin_trap();
  return 0;
}
