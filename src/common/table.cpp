// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/table.h"

#include <charconv>
#include <string>
#include <string_view>

#include "common/value_of_text.h"

namespace velmora {

std::string CellText(const TableCell& cell) {
  if (!cell.number) return cell.text;
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, *cell.number,
                                    std::chars_format::fixed, cell.decimals);
  std::string text(buffer, result.ptr);
  if (cell.trim_zeros && text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) {
    text.erase(0, 1);  // no sign on a value that shows as zero
  }
  return text;
}

std::string CellExportText(const TableCell& cell) {
  if (cell.lower.empty()) return CellText(cell);
  return cell.lower + "\\" + CellText(cell);
}

namespace {

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

// A number the whole text is, as written; nothing for anything else.
std::optional<std::string> Number(std::string_view text) {
  text = Trimmed(text);
  if (text.empty() || !IsPlainNumber(text) || !WholeNumber(text)) return std::nullopt;
  return std::string(text);
}

}  // namespace

std::optional<std::string> CellValue(const TableCell& cell) {
  if (cell.role != CellRole::kData) return std::nullopt;
  if (cell.number) return CellText(cell);
  std::string_view text = Trimmed(cell.text);
  // The typical value, its range after it in brackets.
  for (std::string_view open : {"（", "("}) {
    const std::size_t at = text.find(open);
    const bool closed = text.ends_with("）") || text.ends_with(")");
    if (at != std::string_view::npos && at > 0 && closed) {
      text = text.substr(0, at);
      break;
    }
  }
  // The handbook's powers of ten: mantissa ×10, a sign (full-width or not) and the exponent.
  if (const std::size_t times = text.find("×10"); times != std::string_view::npos) {
    const std::optional<std::string> mantissa = Number(text.substr(0, times));
    std::string_view exponent = text.substr(times + std::string_view("×10").size());
    std::string sign;
    for (std::string_view minus : {"－", "−", "-"}) {
      if (exponent.starts_with(minus)) {
        sign = "-";
        exponent.remove_prefix(minus.size());
      }
    }
    const bool digits =
        !exponent.empty() && exponent.find_first_not_of("0123456789") == std::string_view::npos;
    if (!mantissa || !digits) return std::nullopt;
    return *mantissa + "E" + sign + std::string(exponent);
  }
  return Number(text);
}

const TableCell* CellAt(const Table& table, int row, int column) {
  for (const TableCell& cell : table.cells) {
    if (row >= cell.row && row < cell.row + cell.row_span && column >= cell.column &&
        column < cell.column + cell.column_span) {
      return &cell;
    }
  }
  return nullptr;
}

}  // namespace velmora
