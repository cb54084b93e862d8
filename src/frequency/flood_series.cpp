// SPDX-License-Identifier: GPL-3.0-or-later
#include "frequency/flood_series.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "section/section_points.h"

namespace velmora {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

std::optional<int> WholeYear(std::string_view cell) {
  const std::optional<double> value = CellNumber(cell);
  if (!value || *value != std::floor(*value) || std::fabs(*value) > 1e6) return std::nullopt;
  return static_cast<int>(*value);
}

}  // namespace

std::optional<FloodKind> FloodKindOf(std::string_view cell) {
  cell = TrimCell(cell);
  if (cell.empty() || cell == "实测" || EqualsIgnoringCase(cell, "measured")) {
    return FloodKind::kMeasured;
  }
  if (cell == "历史" || cell == "特大" || EqualsIgnoringCase(cell, "historical")) {
    return FloodKind::kHistorical;
  }
  return std::nullopt;
}

const char* FloodKindKey(FloodKind kind) {
  return kind == FloodKind::kHistorical ? "historical" : "measured";
}

Flood ReadFloodRow(std::string_view year, std::string_view q, std::string_view kind) {
  const std::optional<int> y = WholeYear(year);
  if (!y) {
    throw FrequencyError(FrequencyError::kNotANumber, "年份不是整数：" + LineEcho(TrimCell(year)));
  }
  const std::optional<double> flow = CellNumber(q);
  if (!flow) {
    throw FrequencyError(FrequencyError::kNotANumber,
                         std::to_string(*y) + "年的流量不是数：" + LineEcho(TrimCell(q)));
  }
  const std::optional<FloodKind> k = FloodKindOf(kind);
  if (!k) {
    throw FrequencyError(
        FrequencyError::kUnknownKind,
        std::to_string(*y) + "年的类别应为“实测”或“历史”：" + LineEcho(TrimCell(kind)));
  }
  return {*y, *flow, *k};
}

std::vector<Flood> ParseFloodSeries(std::string_view text) {
  if (std::optional<std::string> refusal = TableTextRefusal(text)) {
    throw FrequencyError(FrequencyError::kNotANumber, *refusal);
  }
  std::vector<Flood> floods;
  bool header_allowed = true;
  ForEachTableLine(text, [&](int number, std::string_view line) {
    const std::vector<std::string> cells = SplitCells(line);
    // A header such as "年份,流量,类别" or "year,q,kind": only before the first flood.
    if (std::exchange(header_allowed, false) && !CellNumber(cells.front())) return;
    try {
      if (cells.size() < 2) {
        throw FrequencyError(FrequencyError::kNotANumber,
                             "应为“年份,流量[,类别]”：" + LineEcho(line));
      }
      if (floods.size() == kMaxFloods) {
        throw FrequencyError(FrequencyError::kNotANumber,
                             "洪水系列过长，最多 " + std::to_string(kMaxFloods) + " 个");
      }
      floods.push_back(ReadFloodRow(cells[0], cells[1], cells.size() > 2 ? cells[2] : ""));
    } catch (const FrequencyError& e) {
      throw FrequencyError(e.kind(), "第" + std::to_string(number) + "行：" + e.what());
    }
  });
  return floods;
}

}  // namespace velmora
