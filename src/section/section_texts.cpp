// SPDX-License-Identifier: GPL-3.0-or-later
#include "section/section_texts.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "section/section_json.h"
#include "section/section_points.h"

namespace velmora {
namespace {

using nlohmann::json;

bool Blank(std::string_view text) { return text.find_first_not_of(" \t") == std::string::npos; }

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<double> FieldNumber(const std::string& text, const char* what) {
  if (Blank(text)) return std::nullopt;
  if (const std::optional<double> value = CellNumber(Trimmed(text))) return value;
  throw SectionError(std::string(what) + "不是数：" + std::string(Trimmed(text)));
}

std::string NumberText(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

bool IsEmpty(const SectionTexts& texts) {
  for (const auto& [station, elevation] : texts.rows) {
    if (!Blank(station) || !Blank(elevation)) return false;
  }
  for (std::size_t i = 0; i < texts.fields.size(); ++i) {
    if (i != kSectionQp && !Blank(texts.fields[i])) return false;
  }
  return true;
}

SectionRowReading ReadSectionRow(std::string_view station, std::string_view elevation) {
  station = Trimmed(station);
  elevation = Trimmed(elevation);
  if (station.empty() && elevation.empty()) return {};
  const std::optional<double> x = CellNumber(station);
  const std::optional<double> z = CellNumber(elevation);
  if (!x || !z) return {SectionRowReading::kBad};
  return {SectionRowReading::kPoint, {*x, *z}};
}

SectionError BadSectionRow(std::size_t row) {
  return SectionError("第" + std::to_string(row + 1) + "行不是两个数（起点距,高程）");
}

void ReadSectionFields(const std::array<std::string, 7>& f, SectionInput& input) {
  const std::optional<double> left = FieldNumber(f[0], "左滩槽分界");
  const std::optional<double> right = FieldNumber(f[1], "右滩槽分界");
  if (left.has_value() != right.has_value()) {
    throw SectionError("滩槽分界须两个都填，或都空着（滩槽不可分）");
  }
  input.splits.reset();
  if (left) input.splits = SectionSplits{*left, *right};
  input.n_channel = FieldNumber(f[2], "河槽糙率");
  input.slope_channel = FieldNumber(f[3], "河槽水面比降");
  input.n_floodplain = FieldNumber(f[4], "河滩糙率");
  input.slope_floodplain = FieldNumber(f[5], "河滩水面比降");
  input.qp = FieldNumber(f[kSectionQp], "设计流量");
}

SectionInput InputOf(const SectionTexts& texts) {
  SectionInput input;
  for (std::size_t row = 0; row < texts.rows.size(); ++row) {
    const SectionRowReading r = ReadSectionRow(texts.rows[row][0], texts.rows[row][1]);
    if (r.kind == SectionRowReading::kBad) throw BadSectionRow(row);
    if (r.kind == SectionRowReading::kPoint) input.points.push_back(r.point);
  }
  ReadSectionFields(texts.fields, input);
  return input;
}

std::array<std::string, 2> RowTextsOf(const SectionPoint& point) {
  return {NumberText(point.station), NumberText(point.elevation)};
}

std::array<std::string, 7> FieldTextsOf(const SectionInput& input) {
  const std::optional<double> values[] = {
      input.splits ? std::optional(input.splits->left) : std::nullopt,
      input.splits ? std::optional(input.splits->right) : std::nullopt,
      input.n_channel,
      input.slope_channel,
      input.n_floodplain,
      input.slope_floodplain,
      input.qp};
  std::array<std::string, 7> fields;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (values[i]) fields[i] = NumberText(*values[i]);
  }
  return fields;
}

SectionTexts TextsOf(const SectionInput& input) {
  SectionTexts texts;
  texts.rows.reserve(input.points.size());
  for (const SectionPoint& p : input.points) texts.rows.push_back(RowTextsOf(p));
  texts.fields = FieldTextsOf(input);
  return texts;
}

std::string SectionFileText(const SectionTexts& texts) {
  if (IsEmpty(texts)) return {};
  try {
    return SectionInputToJson(InputOf(texts)).dump();
  } catch (const SectionError&) {
    json rows = json::array();
    for (const auto& [station, elevation] : texts.rows) rows.push_back({station, elevation});
    json typed = {{"points", std::move(rows)}};
    for (std::size_t i = 0; i < texts.fields.size(); ++i) {
      typed[kSectionFieldKeys[i]] = texts.fields[i];
    }
    return json{{"typed", std::move(typed)}}.dump();
  }
}

SectionTexts SectionFromFileText(std::string_view text) {
  const json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) throw SectionError("断面数据已损坏：不是 JSON 对象");
  if (!root.contains("typed")) return TextsOf(SectionInputFromJson(root));
  const json& typed = root["typed"];
  const auto text_of = [](const json& value) {
    if (!value.is_string()) throw SectionError("断面数据已损坏：输入内容须为文字");
    return value.get<std::string>();
  };
  if (!typed.is_object() || !typed.contains("points") || !typed["points"].is_array()) {
    throw SectionError("断面数据已损坏：缺少断面点");
  }
  if (typed["points"].size() > kMaxSectionPoints) {
    throw SectionError("断面数据已损坏：" + TooManyPoints(typed["points"].size()));
  }
  SectionTexts texts;
  for (const json& row : typed["points"]) {
    if (!row.is_array() || row.size() != 2) throw SectionError("断面数据已损坏：断面点须为两格");
    texts.rows.push_back({text_of(row[0]), text_of(row[1])});
  }
  for (std::size_t i = 0; i < texts.fields.size(); ++i) {
    if (typed.contains(kSectionFieldKeys[i]))
      texts.fields[i] = text_of(typed[kSectionFieldKeys[i]]);
  }
  return texts;
}

}  // namespace velmora
