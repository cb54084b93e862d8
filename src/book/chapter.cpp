// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/chapter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>

#include "common/format_pattern.h"
#include "common/range_warnings.h"
#include "common/registry.h"
#include "common/value_of_text.h"

namespace velmora::book {
namespace {

constexpr std::string_view kCode = "《公路桥位勘测设计规范》JTJ 062-91";
constexpr std::string_view kReadingInputs = "读取输入参数";

std::string Trimmed(std::string_view text) {
  while (text.ends_with("：") || text.ends_with(":")) {
    text.remove_suffix(text.ends_with(":") ? 1 : std::string_view("：").size());
  }
  return std::string(text);
}

// A symbol inside an exponent or index: the runs cannot nest, so its own marks go.
std::string Flat(std::string_view markup) { return PlainText(Markup(markup)); }

// Whether a symbol is an expression (F_1/F_2, h_{p1}+h_{b1}), its indices and exponents aside.
bool Compound(std::string_view symbol) {
  std::string outside;
  int depth = 0;
  for (const char c : symbol) {
    if (c == '{') ++depth;
    if (depth == 0) outside += c;
    if (c == '}' && depth > 0) --depth;
  }
  return outside.find_first_of("/+×") != std::string::npos ||
         outside.find("−") != std::string::npos;
}

struct Named {
  std::string symbol;
  std::string number;  // as the step table writes the value
  bool negative = false;
};
using Names = std::map<std::string, Named, std::less<>>;

// Fills a formula template: `[key]` becomes the symbol (numbers == false) or the value.
std::string Render(std::string_view formula, const Names& names, bool numbers) {
  std::string out;
  bool in_group = false;
  for (std::size_t i = 0; i < formula.size(); ++i) {
    const char c = formula[i];
    if ((c == '^' || c == '_') && i + 1 < formula.size() && formula[i + 1] == '{') {
      in_group = true;
    } else if (c == '}') {
      in_group = false;
    }
    if (c != '[') {
      out += c;
      continue;
    }
    const std::size_t close = formula.find(']', i);
    const auto it = close == std::string_view::npos
                        ? names.end()
                        : names.find(formula.substr(i + 1, close - i - 1));
    if (it == names.end()) {
      out += c;
      continue;
    }
    if (numbers) {
      std::string number = it->second.number;
      // An exponent cannot hold another: 9.45×10^{-5} is written 9.45E-5 there.
      const std::size_t power = number.find("×10^{");
      if (in_group && power != std::string::npos) {
        number =
            number.substr(0, power) + "E" + number.substr(power + 6, number.size() - power - 7);
      }
      out += it->second.negative && !in_group ? "(" + number + ")" : number;
    } else {
      const std::string& symbol = it->second.symbol;
      if (in_group) {
        out += Flat(symbol);
      } else if (Compound(symbol)) {
        out += "(" + symbol + ")";  // a compound symbol stands for one value
      } else {
        out += symbol;
      }
    }
    i = close;
  }
  return out;
}

// Whether a text is one plain decimal number, as most inputs are typed: "0.84", ".9", "-2", "75.".
bool PlainDecimal(std::string_view text) {
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  bool digit = false;
  bool point = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

// The window's fields as a formula's names: an input's number as it was entered.
Names FieldNames(const Window& window, const FormState& state) {
  Names names;
  for (const Field* field : Fields(window)) {
    const std::string* text = state.fields.Find(field->control);
    const double value = text == nullptr ? 0.0 : ValueOfText(*text);
    std::string number = StepNumber(value);
    if (text != nullptr && PlainDecimal(*text)) number = EngineerText(*text);
    if (number.starts_with('+')) number.erase(0, 1);
    names[std::string(field->control)] = {std::string(field->symbol), number, value < 0.0};
  }
  return names;
}

// Decimal digits of |value| to 15 significant digits and the power of ten of the first:
// 115.2515 gives "115251500000000", 2. Rounding these, not the binary double, is what the
// fields do: 115.2515 is 115.252 there, where printf's %.3f gives 115.251.
std::pair<std::string, int> DecimalDigits(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
  const std::string text(buffer);
  const std::size_t e = text.find('e');
  std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
  return {digits, std::stoi(text.substr(e + 1))};
}

// |value| rounded to `decimals` on its decimal digits, halves away from zero, without trailing
// zeros; the sign is the caller's.
std::string RoundedDecimal(double value, int decimals) {
  auto [digits, exponent] = DecimalDigits(value);
  // Digits before the point: exponent + 1 (none, with leading zeros, below 1).
  if (exponent < 0) {
    digits.insert(0, static_cast<std::size_t>(-exponent), '0');
    exponent = 0;
  }
  const std::size_t keep =
      static_cast<std::size_t>(exponent) + 1 + static_cast<std::size_t>(decimals);
  if (keep < digits.size()) {
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
      std::size_t i = keep;
      while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
      if (i == 0) {
        digits.insert(0, "1");
        ++exponent;
      } else {
        ++digits[i - 1];
      }
    }
  } else {
    digits.append(keep - digits.size(), '0');
  }
  const std::size_t point = static_cast<std::size_t>(exponent) + 1;
  std::string whole = digits.substr(0, point);
  std::string fraction = digits.substr(point);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  const std::size_t lead = whole.find_first_not_of('0');
  whole = lead == std::string::npos ? "0" : whole.substr(lead);
  return fraction.empty() ? whole : whole + "." + fraction;
}

Runs Cell(std::string_view text) { return Runs{Run{std::string(text)}}; }

}  // namespace

std::string StepNumber(double value) {
  if (value == 0.0) return "0";
  if (!std::isfinite(value)) return "—";
  int exponent = DecimalDigits(value).second;
  const std::string sign = value < 0.0 ? "-" : "";
  if (exponent >= 7 || exponent < -4) {
    std::string mantissa = RoundedDecimal(value / std::pow(10.0, exponent), 4);
    if (mantissa == "10") {  // 9.99996×10^7 rounds up to the next power
      mantissa = "1";
      ++exponent;
    }
    return sign + mantissa + "×10^{" + std::to_string(exponent) + "}";
  }
  const std::string text = RoundedDecimal(value, std::max(3, 4 - exponent));
  return text == "0" ? text : sign + text;
}

std::string StepValueText(double value, std::string_view unit,
                          const std::vector<std::string>& shown) {
  if (!std::isfinite(value)) return "—";
  std::string three = EngineerText(FormatPattern(Real(value), "#####.###"));
  if (std::find(shown.begin(), shown.end(), three) != shown.end()) return three;
  // A single's field takes it to 7 digits first, which may round a tie the other way.
  if (static_cast<double>(static_cast<float>(value)) == value) {
    std::string single =
        EngineerText(FormatPattern(Single(static_cast<float>(value)), "#####.###"));
    if (std::find(shown.begin(), shown.end(), single) != shown.end()) return single;
  }
  // A quantity with a unit goes to the millimetre as its fields do, unless that would leave
  // nothing of it; a ratio or coefficient keeps its significant digits.
  const bool measured = !unit.empty() && unit != "%" && unit != "‰" && unit != "°";
  if (measured && (value == 0.0 || std::fabs(value) >= 0.001)) return three;
  return StepNumber(value);
}

std::string EngineerText(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool after_digit = i > 0 && digit(text[i - 1]);
    const bool before_digit = i + 1 < text.size() && digit(text[i + 1]);
    const bool after_letter = i > 0 && (std::isalpha(static_cast<unsigned char>(text[i - 1])) != 0);
    if (c == '.' && !after_digit && !after_letter) {
      out += '0';  // ".31", "-.794" and a bare "."
      if (!before_digit) continue;
    } else if (c == '.' && after_digit && !before_digit) {
      continue;  // "75."
    }
    out += c;
  }
  return out == "-0" ? "0" : out;
}

std::string CodeBasis(std::string_view formulas) {
  return std::string(kCode) + " 公式" + std::string(formulas);
}

Chapter::Chapter(const Window& window, const Button& button, const FormState& before)
    : window_(window), button_(button), before_(before), press_(window, before_) {
  content_.caption = std::string(window.caption);
  int computing = 0;
  for (const velmora::Button* b : Buttons(window)) computing += b->chapter != nullptr ? 1 : 0;
  if (computing > 1) content_.caption += "——" + std::string(button.caption);
}

void Chapter::Basis(std::string text) { content_.basis.push_back(std::move(text)); }

void Chapter::Inputs(std::initializer_list<std::string_view> controls) {
  for (const std::string_view control : controls) {
    const Field* field = FindField(window_, control);
    if (field == nullptr) continue;
    content_.inputs.push_back({.control = std::string(control),
                               .symbol = std::string(field->symbol),
                               .name = std::string(FieldName(*field)),
                               .text = before_.fields.Text(control),
                               .unit = std::string(field->unit)});
  }
}

void Chapter::Step(std::string_view key, std::string_view item, std::string_view symbol,
                   std::string_view formula, Real& slot, std::string_view unit, const bool* when,
                   bool expected) {
  // Not yet computed: the checked arithmetic never yields a NaN.
  slot = Real(std::numeric_limits<double>::quiet_NaN());
  pending_.push_back({std::string(key), std::string(item), std::string(symbol),
                      std::string(formula), std::string(unit), &slot, when, expected});
}

void Chapter::Step(std::string_view key, std::string_view item, std::string_view symbol,
                   std::string_view formula, Single& slot, std::string_view unit, const bool* when,
                   bool expected) {
  slot = Single(std::numeric_limits<float>::quiet_NaN());
  pending_.push_back({std::string(key), std::string(item), std::string(symbol),
                      std::string(formula), std::string(unit), &slot, when, expected});
}

void Chapter::Settle() {
  ran_ = true;
  Names names = FieldNames(window_, before_);
  if (read_fault_) {
    content_.failure = FailedStep{std::string(kReadingInputs), FaultDescription(*read_fault_)};
    return;
  }
  for (const Pending& p : pending_) {
    if (p.when != nullptr && *p.when != p.expected) continue;
    const double value =
        std::visit([](const auto* slot) { return static_cast<double>(slot->value()); }, p.slot);
    if (std::isnan(value)) {
      if (!fault_) continue;  // a step the computation had no need of
      content_.failure =
          FailedStep{Flat(p.item) + "（" + Flat(p.symbol) + "）", FaultDescription(*fault_)};
      return;
    }
    // A step that only names a value (A_z = A_z) shows the value's symbol once.
    const std::string expression = Render(p.formula, names, false);
    const bool naming = expression == p.symbol || expression == "(" + p.symbol + ")";
    content_.steps.push_back({.key = p.key,
                              .item = p.item,
                              .symbol = p.symbol,
                              .formula = naming ? p.symbol : p.symbol + " = " + expression,
                              .value = value,
                              .unit = p.unit});
    step_formulas_.push_back(p.formula);
    names[p.key] = {p.symbol, "", value < 0.0};
  }
  if (fault_) {
    // The fault came after the last declared step.
    content_.failure = FailedStep{"计算结果", FaultDescription(*fault_)};
  }
}

void Chapter::Typeset(const std::vector<std::string>& shown) {
  Names names = FieldNames(window_, before_);
  for (std::size_t i = 0; i < content_.steps.size(); ++i) {
    StepRow& row = content_.steps[i];
    row.value_text = StepValueText(row.value, row.unit, shown);
    row.substituted = Render(step_formulas_[i], names, true);
    names[row.key] = {row.symbol, row.value_text, row.value < 0.0};
  }
}

void Chapter::Branch(std::string text) { content_.branches.push_back(std::move(text)); }

void Chapter::Note(std::string text) { content_.notes.push_back(std::move(text)); }

ChapterContent Chapter::Finish() { return Finish(PressButton(window_, button_.control, before_)); }

ChapterContent Chapter::Finish(const Effects& effects) {
  const FormState after = ApplyEffects(before_, effects);
  std::vector<std::string> written;
  for (const Effect& effect : effects) {
    if (const auto* set = std::get_if<effect::SetField>(&effect)) written.push_back(set->control);
  }
  std::vector<std::string> shown;
  for (const Field* field : Fields(window_)) {
    if (field->role != FieldRole::kResult) continue;
    if (std::find(written.begin(), written.end(), field->control) == written.end()) continue;
    const std::string text = EngineerText(after.fields.Text(field->control));
    if (text.empty()) continue;
    content_.results.push_back({std::string(field->control), Trimmed(field->label.caption), text});
    shown.push_back(text);
  }
  Typeset(shown);
  std::vector<std::string> notes;
  for (const RangeWarning& warning : RangeWarnings(window_, before_)) {
    const bool read =
        std::any_of(content_.inputs.begin(), content_.inputs.end(),
                    [&](const InputRow& row) { return row.control == warning.control; });
    if (read) notes.push_back(warning.message);
  }
  notes.insert(notes.end(), content_.notes.begin(), content_.notes.end());
  content_.notes = std::move(notes);
  return std::move(content_);
}

std::optional<ChapterContent> ChapterContentFor(const Window& window, std::string_view button,
                                                const FormState& before) {
  const velmora::Button* found = FindButton(window, button);
  if (found == nullptr || found->chapter == nullptr) return std::nullopt;
  Chapter chapter(window, *found, before);
  found->chapter(chapter);
  return chapter.Finish();
}

std::vector<Block> ChapterBlocks(const ChapterContent& content) {
  std::vector<Block> blocks;
  blocks.emplace_back(Heading{1, content.caption});

  blocks.emplace_back(Heading{2, "计算依据"});
  for (const std::string& line : content.basis) blocks.emplace_back(Paragraph{Markup(line)});

  blocks.emplace_back(Heading{2, "输入参数"});
  // A linked value names the window it came from, where any does.
  const bool sourced = std::any_of(content.inputs.begin(), content.inputs.end(),
                                   [](const InputRow& row) { return !row.source.empty(); });
  Table inputs{.header = {Cell("符号"), Cell("名称"), Cell("数值"), Cell("单位")},
               .widths = {1, 4, 2, 1.5}};
  if (sourced) {
    inputs.header.push_back(Cell("来源"));
    inputs.widths.push_back(3);
  }
  for (const InputRow& row : content.inputs) {
    // The text as entered, marks and all: never read as markup.
    inputs.rows.push_back(
        {Markup(row.symbol), Cell(row.name), Cell(EngineerText(row.text)), Cell(row.unit)});
    if (sourced) inputs.rows.back().push_back(Cell(row.source));
  }
  blocks.emplace_back(std::move(inputs));

  blocks.emplace_back(Heading{2, "计算过程"});
  Table steps{.header = {Cell("步骤"), Cell("项目"), Cell("公式"), Cell("代入数值"), Cell("结果"),
                         Cell("单位")},
              .widths = {0.9, 2.1, 3.8, 3.8, 2.2, 1.2}};
  int number = 0;
  for (const StepRow& row : content.steps) {
    steps.rows.push_back({Cell(std::to_string(++number)), Markup(row.item), Markup(row.formula),
                          Markup(row.substituted), Markup(row.value_text), Cell(row.unit)});
  }
  blocks.emplace_back(std::move(steps));
  for (const std::string& branch : content.branches) blocks.emplace_back(Paragraph{Markup(branch)});
  if (content.failure) {
    blocks.emplace_back(
        Paragraph{Cell("计算在第" + std::to_string(content.steps.size() + 1) + "步“" +
                       content.failure->item + "”中止：" + content.failure->reason + "。")});
  }

  blocks.emplace_back(Heading{2, "计算结果"});
  if (!content.results.empty()) {
    Table results{.header = {Cell("项目"), Cell("结果")}, .widths = {3, 2}};
    for (const ResultRow& row : content.results) {
      results.rows.push_back({Cell(row.label), Cell(row.text)});
    }
    blocks.emplace_back(std::move(results));
  } else if (content.failure) {
    blocks.emplace_back(Paragraph{Cell("计算未完成，结果栏保持原有内容。")});
  }

  if (!content.notes.empty()) {
    blocks.emplace_back(Heading{2, "注意"});
    for (const std::string& note : content.notes) blocks.emplace_back(Note{Cell(note)});
  }
  return blocks;
}

std::optional<Document> ChapterFor(const Window& window, std::string_view button,
                                   const FormState& before) {
  std::optional<ChapterContent> content = ChapterContentFor(window, button, before);
  if (!content) return std::nullopt;
  return Document{.title = content->caption, .blocks = ChapterBlocks(*content)};
}

}  // namespace velmora::book
