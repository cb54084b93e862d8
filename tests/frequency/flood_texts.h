// SPDX-License-Identifier: GPL-3.0-or-later
// A flood series as the frequency window's table holds it: measured 1980–1989 with the 1985
// flood extraordinary among them, 1921 and 1954 investigated, ranked over N = 80 years.
#pragma once

#include <charconv>
#include <string>

#include "frequency/frequency_texts.h"

namespace velmora {

/// The series with every flow times `scale`, fitted (Cs free), the design frequency P = 1 %.
inline FrequencyTexts HistoryTexts(double scale = 1.0) {
  const std::pair<int, double> floods[] = {{1921, 5200}, {1954, 4800}, {1980, 1500}, {1981, 900},
                                           {1982, 2100}, {1983, 1200}, {1984, 3000}, {1985, 6100},
                                           {1986, 700},  {1987, 1800}, {1988, 2500}, {1989, 1000}};
  FrequencyTexts texts;
  for (const auto& [year, q] : floods) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, q * scale).ptr;
    const bool historical = year < 1980 || year == 1985;
    texts.rows.push_back(
        {std::to_string(year), std::string(buffer, end), historical ? "历史" : ""});
  }
  texts.period = "80";
  texts.chosen_p = 1.0;
  texts.calculated = true;
  return texts;
}

}  // namespace velmora
