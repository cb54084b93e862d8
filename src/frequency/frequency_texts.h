// SPDX-License-Identifier: GPL-3.0-or-later
// The frequency analysis as the engineer typed and chose it, kept whole in the project (a
// half-typed row included) and read as numbers only when it is analysed.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frequency/frequency_analysis.h"

namespace velmora {

/// Cv and Cs/Cv as the engineer set them after the fit.
struct HandCurve {
  double cv = 0.0;
  double cs_over_cv = 0.0;
  bool operator==(const HandCurve&) const = default;
};

/// The series table's cells (年份, 流量, 类别) row by row, and the window's choices.
struct FrequencyTexts {
  std::vector<std::array<std::string, 3>> rows;
  std::string period;  // N (years); empty: the span of the years
  SampleMethod sample = SampleMethod::kUnified;
  FitCriterion criterion = FitCriterion::kSquares;
  std::string ratio;                       // k of Cs = k·Cv; empty: Cs fitted freely
  int confidence = 90;                     // the limits' two-sided level, %: 90 or 95
  std::string design_p = "0.33, 1, 2, 5";  // the design frequencies P (%) wanted
  std::optional<double> chosen_p;          // the design frequency picked (P, %), one of design_p
  std::optional<HandCurve> by_hand;        // none while the curve is the fitted one
  bool calculated = false;                 // 适线 pressed: the analysis is a step of the chain
  bool operator==(const FrequencyTexts&) const = default;
};

/// Nothing typed or chosen: a fresh window's texts, nothing to keep.
bool IsEmpty(const FrequencyTexts& texts);

/// One row of the series table: nothing for a blank row, else the flood. Throws FrequencyError
/// naming the row (`row` from 0) when a cell does not read.
std::optional<Flood> ReadFloodTableRow(const std::array<std::string, 3>& cells, std::size_t row);
/// The rows of floods, each number the shortest text that reads back the same, the kind as
/// 实测 or 历史.
std::vector<std::array<std::string, 3>> FloodRowTexts(const std::vector<Flood>& floods);

/// The design frequencies (%) of a list as typed: "0.33, 1, 2, 5", separated by commas (、，
/// too), semicolons or spaces. Throws FrequencyError for a part that is not a number or an
/// empty list.
std::vector<double> ReadDesignFrequencies(std::string_view text);

/// The analysis's input: blank rows skipped, the choices read. Throws FrequencyError naming the
/// row or the choice that does not read.
FrequencyInput FrequencyInputOf(const FrequencyTexts& texts);

/// The analysis the texts give: fitted, then set by hand when it was. Throws FrequencyError for
/// a series or choice it cannot be made from, or numbers beyond what can be computed.
FrequencyResult AnalyseFrequency(const FrequencyTexts& texts);

/// The design table's row of the chosen frequency; nullptr when none is chosen or the list no
/// longer holds it.
const DesignRow* ChosenRow(const FrequencyResult& result, std::optional<double> chosen_p);

/// The runner's and the project file's names: "unified", "independent"; "squares", "absolute",
/// "relative".
const char* SampleKey(SampleMethod sample);
std::optional<SampleMethod> SampleOfKey(std::string_view key);
const char* CriterionKey(FitCriterion criterion);
std::optional<FitCriterion> CriterionOfKey(std::string_view key);

/// The criterion as the window and the book name it: "离差平方和最小", ….
const char* CriterionName(FitCriterion criterion);

}  // namespace velmora
