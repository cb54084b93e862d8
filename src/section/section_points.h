// SPDX-License-Identifier: GPL-3.0-or-later
// Section points from text: a CSV/TXT file, or a block pasted from a spreadsheet.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "section/section_geometry.h"

namespace velmora {

/// The largest table file (section points, flood series) the program reads: far beyond a million
/// points, and checked before the file is read into memory.
inline constexpr std::size_t kMaxTableFileBytes = std::size_t{64} << 20;

/// Why a table file's text (already UTF-8, GBK having been converted) cannot be read at all, or
/// nothing: larger than kMaxTableFileBytes, or UTF-16, which no conversion of ours undoes.
std::optional<std::string> TableTextRefusal(std::string_view text);

/// Calls `line(number, text)` for every line of a table file that holds data: a UTF-8 byte order
/// mark dropped, each line trimmed, blank lines and lines starting with '#' skipped; numbers
/// from 1.
void ForEachTableLine(std::string_view text,
                      const std::function<void(int number, std::string_view line)>& line);

/// The start of a line for an error message, at most 40 characters and never half of one, "…"
/// after it when cut: a line of a damaged file may be megabytes long.
std::string LineEcho(std::string_view line);

/// The text without the blanks (spaces, tabs, line ends) around it.
std::string_view TrimCell(std::string_view s);

/// The cells of one line, split at tabs, commas (full-width ones too), semicolons or, when none
/// of those occurs, at runs of spaces; cells are trimmed.
std::vector<std::string> SplitCells(std::string_view line);

/// A whole cell as a number ("+1.5", "2e3"), independent of the locale; nothing otherwise.
std::optional<double> CellNumber(std::string_view cell);

/// A block pasted from a spreadsheet as rows of cells: blank lines at its end and a header row
/// (no cell a number) left out.
std::vector<std::vector<std::string>> PastedCells(std::string_view block);

/// The most points a section may have: far beyond any survey, and what the table and the plot
/// still handle at once.
inline constexpr std::size_t kMaxSectionPoints = 1'000'000;
/// The refusal of more points than that.
std::string TooManyPoints(std::size_t points);

/// One point per line, station then elevation (further cells ignored); blank lines and lines
/// starting with '#' skipped; a header line before the first point allowed; a UTF-8 byte-order
/// mark ignored. Throws SectionError naming the line that is not two numbers, or for more than
/// kMaxSectionPoints points.
std::vector<SectionPoint> ParseSectionPoints(std::string_view text);

}  // namespace velmora
