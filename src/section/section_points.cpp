// SPDX-License-Identifier: GPL-3.0-or-later
#include "section/section_points.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/json_reader.h"

namespace velmora {

std::string_view TrimCell(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

std::optional<std::string> TableTextRefusal(std::string_view text) {
  if (text.size() > kMaxTableFileBytes) return TooLarge(text.size(), kMaxTableFileBytes);
  if (text.find('\0') != std::string_view::npos) return "文件似为 UTF-16 编码，请另存为 UTF-8。";
  return std::nullopt;
}

void ForEachTableLine(std::string_view text,
                      const std::function<void(int number, std::string_view line)>& line) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  int number = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t end = std::min(text.find('\n', pos), text.size());
    const std::string_view trimmed = TrimCell(text.substr(pos, end - pos));
    pos = end + 1;
    ++number;
    if (!trimmed.empty() && trimmed.front() != '#') line(number, trimmed);
  }
}

std::string LineEcho(std::string_view line) {
  constexpr std::size_t kShown = 40;  // bytes
  if (line.size() <= kShown) return std::string(line);
  // Cut before the character the limit falls in, never inside it.
  std::size_t cut = kShown;
  while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
  return std::string(line.substr(0, cut)) + "…";
}

std::vector<std::string> SplitCells(std::string_view line) {
  std::string text(line);
  // A full-width comma, as Chinese input methods type it, separates like a comma.
  for (std::size_t at; (at = text.find("，")) != std::string::npos;) text.replace(at, 3, ",");
  const bool delimited = text.find_first_of("\t,;") != std::string::npos;
  std::vector<std::string> cells;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = delimited ? text.find_first_of("\t,;", start) : text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view cell = TrimCell(std::string_view(text).substr(start, end - start));
    if (delimited || !cell.empty()) cells.emplace_back(cell);
    start = end + 1;
  }
  return cells;
}

std::optional<double> CellNumber(std::string_view cell) {
  cell = TrimCell(cell);
  if (!cell.empty() && cell.front() == '+') cell.remove_prefix(1);
  if (cell.empty()) return std::nullopt;
  double value = 0.0;
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  if (error != std::errc() || end != cell.data() + cell.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::vector<std::vector<std::string>> PastedCells(std::string_view block) {
  std::vector<std::vector<std::string>> cells;
  for (std::size_t pos = 0; pos < block.size();) {
    const std::size_t end = std::min(block.find('\n', pos), block.size());
    cells.push_back(SplitCells(block.substr(pos, end - pos)));
    pos = end + 1;
  }
  const auto blank = [](const std::vector<std::string>& row) {
    return std::all_of(row.begin(), row.end(), [](const std::string& c) { return c.empty(); });
  };
  while (!cells.empty() && blank(cells.back())) cells.pop_back();
  // A header row copied along with the numbers is left out.
  if (!cells.empty() &&
      std::none_of(cells.front().begin(), cells.front().end(),
                   [](const std::string& c) { return CellNumber(c).has_value(); })) {
    cells.erase(cells.begin());
  }
  return cells;
}

std::string TooManyPoints(std::size_t points) {
  return "断面点过多（" + std::to_string(points) + " 个），最多 " +
         std::to_string(kMaxSectionPoints) + " 个";
}

std::vector<SectionPoint> ParseSectionPoints(std::string_view text) {
  if (std::optional<std::string> refusal = TableTextRefusal(text)) throw SectionError(*refusal);
  std::vector<SectionPoint> points;
  bool header_allowed = true;
  ForEachTableLine(text, [&](int number, std::string_view line) {
    const std::vector<std::string> cells = SplitCells(line);
    const std::optional<double> station = !cells.empty() ? CellNumber(cells[0]) : std::nullopt;
    const std::optional<double> elevation = cells.size() >= 2 ? CellNumber(cells[1]) : std::nullopt;
    if (station && elevation) {
      if (points.size() == kMaxSectionPoints) throw SectionError(TooManyPoints(points.size() + 1));
      points.push_back({*station, *elevation});
    } else if (!header_allowed || station || elevation) {
      // A header such as "起点距,高程" is allowed only before the first point.
      throw SectionError("第" + std::to_string(number) + "行不是两个数（起点距,高程）：" +
                         LineEcho(line));
    }
    header_allowed = false;
  });
  return points;
}

}  // namespace velmora
