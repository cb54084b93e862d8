// SPDX-License-Identifier: GPL-3.0-or-later
// The surveyed section as the engineer typed it, kept whole in the project (a half-typed row
// included), and read as numbers only when it is used.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "section/section_flow.h"

namespace velmora {

/// The points table's cells row by row, then the fields: the split stations, the channel's and
/// floodplain's roughness and slope, and Qp.
struct SectionTexts {
  std::vector<std::array<std::string, 2>> rows;
  std::array<std::string, 7> fields;
  bool operator==(const SectionTexts&) const = default;
};

/// The fields' keys in the project file, in the order of `SectionTexts::fields`.
inline constexpr std::array<const char*, 7> kSectionFieldKeys = {
    "split_left",   "split_right",      "n_channel", "slope_channel",
    "n_floodplain", "slope_floodplain", "qp"};
inline constexpr std::size_t kSectionQp = 6;

/// No point, no split, roughness or slope: nothing to keep (a Qp alone comes from elsewhere).
bool IsEmpty(const SectionTexts& texts);

/// One row of the points table read: left blank (skipped), a point, or not two numbers.
struct SectionRowReading {
  enum Kind { kBlank, kPoint, kBad } kind = kBlank;
  SectionPoint point{};
};
SectionRowReading ReadSectionRow(std::string_view station, std::string_view elevation);
/// The error for the table's row `row` (from 0) that is not two numbers.
SectionError BadSectionRow(std::size_t row);
/// The fields' part of an input (splits, roughness, slopes, Qp), the points left as they are.
/// Throws SectionError as InputOf does.
void ReadSectionFields(const std::array<std::string, 7>& fields, SectionInput& input);

/// The input the texts give: blank rows skipped, empty fields nothing. Throws SectionError
/// naming the row or field that is not a number, or splits given by halves.
SectionInput InputOf(const SectionTexts& texts);
/// The texts of an input, each number the shortest text that reads back the same.
SectionTexts TextsOf(const SectionInput& input);
/// Likewise one point's row, and the fields alone.
std::array<std::string, 2> RowTextsOf(const SectionPoint& point);
std::array<std::string, 7> FieldTextsOf(const SectionInput& input);

/// The texts for the project file as JSON text: the input when it reads, otherwise the texts as
/// typed ({"typed": …}). Empty for an empty section.
std::string SectionFileText(const SectionTexts& texts);
/// The project file's section read back; a damaged one is a SectionError.
SectionTexts SectionFromFileText(std::string_view text);

}  // namespace velmora
