// SPDX-License-Identifier: GPL-3.0-or-later
#include "frequency/frequency_texts.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "section/section_points.h"

namespace velmora {
namespace {

bool Blank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string NumberText(double value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

bool Finite(const FrequencyResult& r) {
  const auto finite = [](double x) {
    // Qp goes into a window as a single: beyond its range it cannot be shown.
    return std::isfinite(x) && std::fabs(x) <= std::numeric_limits<float>::max();
  };
  const CurveParameters& c = r.curve;
  if (!finite(c.mean) || !finite(c.cv) || !finite(c.cs) || !finite(r.criterion_value)) {
    return false;
  }
  for (const DesignRow& row : r.design) {
    if (!finite(row.phi) || !finite(row.q) || !finite(row.lower) || !finite(row.upper)) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool IsEmpty(const FrequencyTexts& texts) {
  for (const auto& row : texts.rows) {
    for (const std::string& cell : row) {
      if (!Blank(cell)) return false;
    }
  }
  FrequencyTexts rest = texts;
  rest.rows.clear();
  return rest == FrequencyTexts{};
}

std::optional<Flood> ReadFloodTableRow(const std::array<std::string, 3>& cells, std::size_t row) {
  if (Blank(cells[0]) && Blank(cells[1]) && Blank(cells[2])) return std::nullopt;
  try {
    return ReadFloodRow(Trimmed(cells[0]), Trimmed(cells[1]), Trimmed(cells[2]));
  } catch (const FrequencyError& e) {
    throw FrequencyError(e.kind(), "第" + std::to_string(row + 1) + "行：" + e.what());
  }
}

std::vector<std::array<std::string, 3>> FloodRowTexts(const std::vector<Flood>& floods) {
  std::vector<std::array<std::string, 3>> rows;
  rows.reserve(floods.size());
  for (const Flood& f : floods) {
    rows.push_back({std::to_string(f.year), NumberText(f.q),
                    f.kind == FloodKind::kHistorical ? "历史" : "实测"});
  }
  return rows;
}

std::vector<double> ReadDesignFrequencies(std::string_view text) {
  // The list as a Chinese engineer may type it: 0.33、1、2、5 or with full-width separators.
  std::string plain(text);
  for (char& c : plain) {
    if (c == ' ' || c == '\t' || c == ';') c = ',';
  }
  for (const std::string_view separator : {"、", "，", "；"}) {
    for (std::size_t at = plain.find(separator); at != std::string::npos;
         at = plain.find(separator, at)) {
      plain.replace(at, separator.size(), ",");
    }
  }
  std::vector<double> p;
  if (!Blank(plain)) {
    for (const std::string& cell : SplitCells(plain)) {
      if (cell.empty()) continue;
      const std::optional<double> value = CellNumber(cell);
      if (!value) throw FrequencyError(FrequencyError::kBadChoice, "设计频率不是数：" + cell);
      p.push_back(*value);
    }
  }
  if (p.empty()) throw FrequencyError(FrequencyError::kBadChoice, "请填设计频率P（%）");
  return p;
}

FrequencyInput FrequencyInputOf(const FrequencyTexts& texts) {
  FrequencyInput input;
  input.floods.reserve(texts.rows.size());
  for (std::size_t row = 0; row < texts.rows.size(); ++row) {
    if (std::optional<Flood> flood = ReadFloodTableRow(texts.rows[row], row)) {
      input.floods.push_back(*flood);
    }
  }
  if (!Blank(texts.period)) {
    const std::string_view text = Trimmed(texts.period);
    const std::optional<double> n = CellNumber(text);
    if (!n || *n != std::floor(*n) || *n < 1 || *n > 1e6) {
      throw FrequencyError(FrequencyError::kBadChoice,
                           "调查期N应为正整数（年）：" + std::string(text));
    }
    input.period = static_cast<int>(*n);
  }
  input.sample = texts.sample;
  input.criterion = texts.criterion;
  if (!Blank(texts.ratio)) {
    const std::string_view text = Trimmed(texts.ratio);
    const std::optional<double> k = CellNumber(text);
    if (!k) throw FrequencyError(FrequencyError::kBadChoice, "Cs/Cv不是数：" + std::string(text));
    input.ratio = *k;
  }
  if (texts.confidence != 90 && texts.confidence != 95) {
    throw FrequencyError(FrequencyError::kBadChoice,
                         "置信水平应为90%或95%：" + std::to_string(texts.confidence));
  }
  input.confidence = texts.confidence / 100.0;
  input.design_p = ReadDesignFrequencies(texts.design_p);
  return input;
}

FrequencyResult AnalyseFrequency(const FrequencyTexts& texts) {
  FrequencyResult result;
  try {
    result = AnalyseFrequency(FrequencyInputOf(texts));
    if (texts.by_hand) {
      result = AdjustByHand(result, texts.by_hand->cv, texts.by_hand->cs_over_cv);
    }
  } catch (const FrequencyError&) {
    throw;
  } catch (const std::exception&) {
    // Boost's Pearson deviation gives up far out in the tails of an extreme skew: a message,
    // never an exception the window cannot place.
    throw FrequencyError(FrequencyError::kNotANumber, "该曲线无法计算（偏态系数Cs过大或过小）");
  }
  if (!Finite(result)) {
    throw FrequencyError(FrequencyError::kNotANumber, "流量数值过大，超出可计算的范围");
  }
  return result;
}

const DesignRow* ChosenRow(const FrequencyResult& result, std::optional<double> chosen_p) {
  if (!chosen_p) return nullptr;
  for (const DesignRow& row : result.design) {
    if (row.p_percent == *chosen_p) return &row;
  }
  return nullptr;
}

const char* SampleKey(SampleMethod sample) {
  return sample == SampleMethod::kIndependent ? "independent" : "unified";
}

std::optional<SampleMethod> SampleOfKey(std::string_view key) {
  if (key == "unified") return SampleMethod::kUnified;
  if (key == "independent") return SampleMethod::kIndependent;
  return std::nullopt;
}

const char* CriterionKey(FitCriterion criterion) {
  switch (criterion) {
    case FitCriterion::kAbsolute:
      return "absolute";
    case FitCriterion::kRelative:
      return "relative";
    case FitCriterion::kSquares:
      break;
  }
  return "squares";
}

std::optional<FitCriterion> CriterionOfKey(std::string_view key) {
  for (const FitCriterion c :
       {FitCriterion::kSquares, FitCriterion::kAbsolute, FitCriterion::kRelative}) {
    if (key == CriterionKey(c)) return c;
  }
  return std::nullopt;
}

const char* CriterionName(FitCriterion criterion) {
  switch (criterion) {
    case FitCriterion::kAbsolute:
      return "离差绝对值和最小";
    case FitCriterion::kRelative:
      return "相对离差平方和最小";
    case FitCriterion::kSquares:
      break;
  }
  return "离差平方和最小";
}

}  // namespace velmora
