// SPDX-License-Identifier: GPL-3.0-or-later
#include "bridge/span_list.h"

#include <charconv>
#include <string>
#include <system_error>

namespace velmora {
namespace {

enum class Kind { kDigit, kMultiply, kSeparator, kBlank, kOther };

struct Character {
  Kind kind;
  char ascii = 0;  // the digit or point it stands for
};

// What each character of the text stands for (a UTF-8 sequence is one character). A
// Chinese input method gives full-width digits and punctuation; they count as their ASCII twins.
std::vector<Character> Characters(std::string_view text) {
  static const std::pair<std::string_view, Kind> kWide[] = {
      {"×", Kind::kMultiply},   {"＊", Kind::kMultiply},  {"，", Kind::kSeparator},
      {"、", Kind::kSeparator}, {"；", Kind::kSeparator}, {"　", Kind::kBlank}};
  std::vector<Character> out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    if (c >= 0xF0) {
      length = 4;
    } else if (c >= 0xE0) {
      length = 3;
    } else if (c >= 0xC0) {
      length = 2;
    }
    const std::string_view piece = text.substr(i, length);
    i += piece.size();
    Character ch{Kind::kOther};
    if ((c >= '0' && c <= '9') || c == '.') {
      ch = {Kind::kDigit, static_cast<char>(c)};
    } else if (c == 'x' || c == 'X' || c == '*') {
      ch.kind = Kind::kMultiply;
    } else if (c == ',' || c == ';') {
      ch.kind = Kind::kSeparator;
    } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      ch.kind = Kind::kBlank;
    } else if (piece.size() == 3 && piece.starts_with("\xEF\xBC") &&
               static_cast<unsigned char>(piece[2]) >= 0x90 &&
               static_cast<unsigned char>(piece[2]) <= 0x99) {
      ch = {Kind::kDigit, static_cast<char>('0' + (piece[2] - '\x90'))};
    } else if (piece == "．") {
      ch = {Kind::kDigit, '.'};
    } else {
      for (const auto& [wide, kind] : kWide) {
        if (piece == wide) ch.kind = kind;
      }
    }
    out.push_back(ch);
  }
  return out;
}

// A decimal number without sign or exponent, read whatever the locale, or nothing.
bool ReadNumber(const std::string& digits, double& value) {
  if (digits.empty() || digits == "." || digits.find('.') != digits.rfind('.')) return false;
  const std::string whole = digits.front() == '.' ? "0" + digits : digits;
  return std::from_chars(whole.data(), whole.data() + whole.size(), value).ec == std::errc();
}

// Items are named by their place: a typed item may be any junk, not fit to be shown.
std::string Item(int place) { return "净跨径第" + std::to_string(place) + "项"; }

std::string TooMany() { return "净跨径超过" + std::to_string(kMaxSpans) + "孔，请检查孔数"; }

// One item, "30" or "3×30", by its digits around the multiplication sign.
void ReadItem(const std::vector<const Character*>& item, int place, std::vector<double>& spans) {
  std::string count_digits;
  std::string span_digits;
  int signs = 0;
  bool other = false;
  for (const Character* ch : item) {
    if (ch->kind == Kind::kMultiply) {
      ++signs;
    } else if (ch->kind == Kind::kDigit) {
      (signs == 0 ? count_digits : span_digits) += ch->ascii;
    } else {
      other = true;
    }
  }
  if (signs == 0) span_digits.swap(count_digits);
  double span = 0.0;
  if (other || signs > 1 || !ReadNumber(span_digits, span)) {
    throw SpanListError(Item(place) + "不是跨径，请写作“30”或“3×30”");
  }
  if (!(span > 0.0)) throw SpanListError(Item(place) + "：跨径须大于零");
  double count = 1.0;
  if (signs == 1) {
    if (!ReadNumber(count_digits, count) || count_digits.find('.') != std::string::npos ||
        count < 1.0) {
      throw SpanListError(Item(place) + "：孔数须为正整数");
    }
  }
  if (count > kMaxSpans - static_cast<double>(spans.size())) throw SpanListError(TooMany());
  spans.insert(spans.end(), static_cast<std::size_t>(count), span);
}

}  // namespace

std::vector<double> ParseSpanList(std::string_view text) {
  const std::vector<Character> chars = Characters(text);
  // The first character that is not a blank on one side of a position, up to a separator.
  const auto next_to = [&](std::size_t at, bool left) {
    for (std::size_t j = at; left ? j-- > 0 : ++j < chars.size();) {
      if (chars[j].kind != Kind::kBlank) return chars[j].kind;
    }
    return Kind::kSeparator;
  };
  // A blank beside a multiplication sign belongs to it ("3 × 30"); any other ends an item.
  const auto beside_sign = [&](std::size_t at) {
    return next_to(at, true) == Kind::kMultiply || next_to(at, false) == Kind::kMultiply;
  };
  std::vector<double> spans;
  std::vector<const Character*> item;
  int place = 0;
  for (std::size_t i = 0; i <= chars.size(); ++i) {
    const bool ends = i == chars.size() || chars[i].kind == Kind::kSeparator ||
                      (chars[i].kind == Kind::kBlank && !beside_sign(i));
    if (!ends) {
      if (chars[i].kind != Kind::kBlank) item.push_back(&chars[i]);
      continue;
    }
    // Doubled separators and blanks leave empty items, which say nothing.
    if (!item.empty()) ReadItem(item, ++place, spans);
    item.clear();
  }
  if (spans.empty()) throw SpanListError("请输入净跨径，如“3×30”或“25,30,25”");
  return spans;
}

}  // namespace velmora
