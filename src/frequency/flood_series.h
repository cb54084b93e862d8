// SPDX-License-Identifier: GPL-3.0-or-later
// A station's annual flood series, measured and historical, as the engineer types, pastes or
// imports it.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// A gauged annual flood (实测) or an investigated historical or extraordinary one (历史/特大).
enum class FloodKind { kMeasured, kHistorical };

struct Flood {
  int year = 0;
  double q = 0.0;  // annual peak discharge, m³/s
  FloodKind kind = FloodKind::kMeasured;
  bool operator==(const Flood&) const = default;
};

/// A series or a choice the analysis cannot be made from; the text is for the engineer.
class FrequencyError : public std::runtime_error {
 public:
  enum Kind {
    kNotANumber,      // a year that is not a whole number, a flow that is not a number
    kUnknownKind,     // a kind other than 实测/历史 (measured/historical)
    kDuplicateYear,   // a year given twice
    kTooFewFloods,    // fewer than 5 floods
    kNegativeFlow,    // a flow below zero
    kPeriodTooShort,  // N shorter than the span of the years
    kNoMeasured,      // no measured flood besides the extraordinary ones
    kNoVariation,     // every flow the same (or zero): Cv and Cs undefined
    kZeroFlow,        // a zero flow under the relative criterion, which divides by it
    kBadChoice,       // a design frequency, ratio k, confidence level or Cv out of range
  };
  FrequencyError(Kind kind, const std::string& text) : std::runtime_error(text), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

/// The kind a cell names: 实测 / measured, 历史 / 特大 / historical (English in any case); a
/// blank cell is measured. Nothing for anything else.
std::optional<FloodKind> FloodKindOf(std::string_view cell);

/// "measured" or "historical", the runner's names.
const char* FloodKindKey(FloodKind kind);

/// One row of the series table: year, flow and kind as typed. Throws FrequencyError
/// (kNotANumber, kUnknownKind) naming the cell.
Flood ReadFloodRow(std::string_view year, std::string_view q, std::string_view kind);

/// The longest series read: centuries of annual floods many times over, and what the analysis
/// still fits at once.
inline constexpr std::size_t kMaxFloods = 10'000;

/// A CSV/TXT file's text (UTF-8, at most kMaxFloods floods): one flood a line, year, flow and
/// optionally kind, split as SplitCells splits; blank lines and lines starting with '#' skipped; a
/// header line before the first flood allowed; a UTF-8 byte-order mark ignored. Throws
/// FrequencyError naming the line.
std::vector<Flood> ParseFloodSeries(std::string_view text);

}  // namespace velmora
