// SPDX-License-Identifier: GPL-3.0-or-later
// A flood series of any bytes is read or refused by name; a series read is analysed or refused,
// never a crash or a number that is not one.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "frequency/flood_series.h"
#include "frequency/frequency_analysis.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<velmora::Flood> floods;
  try {
    floods = velmora::ParseFloodSeries(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const velmora::FrequencyError&) {
    return 0;
  }
  if (floods.size() > 200) return 0;  // the fit's cost grows with the series, not its risks
  try {
    const velmora::FrequencyResult result = velmora::AnalyseFrequency({.floods = floods});
    for (const auto& row : result.design) {
      if (!std::isfinite(row.q)) __builtin_trap();
    }
  } catch (const velmora::FrequencyError&) {
    // A refusal with its reason is an answer.
  }
  return 0;
}
