// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/json_reader.h"

#include <vector>

#include <algorithm>
#include <cstdio>

namespace velmora {
namespace {

std::string Where(std::string_view text, std::size_t offset) {
  const auto [line, column] = LineAndColumn(text, offset);
  return "第 " + std::to_string(line) + " 行第 " + std::to_string(column) + " 列";
}

std::string Megabytes(std::uintmax_t bytes) {
  char out[32];
  std::snprintf(out, sizeof out, "%.1f MB", static_cast<double>(bytes) / (1 << 20));
  return out;
}

// The length of the well-formed UTF-8 sequence at text[i], 0 when it is not one.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (byte(k) < 0x80 || byte(k) > 0xBF) return 0;
  }
  return length;
}

// The encoding the text seems to be in when it is not UTF-8: UTF-16 by its byte order mark or
// its zero bytes, GBK (what a Chinese Windows editor saves) for anything else.
std::optional<std::string_view> ForeignEncoding(std::string_view text) {
  if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF") ||
      text.find('\0') != std::string_view::npos) {
    return "UTF-16";
  }
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = Utf8Length(text, i);
    if (length == 0) return "GBK";
    i += length;
  }
  return std::nullopt;
}

// What the scan before parsing finds: where the nesting first goes deeper than allowed, or where
// a string longer than allowed begins. Found before anything is built, a parser's stack and every
// recursive walk of what it built are bounded, and a string of megabytes is never lexed.
struct Prescan {
  std::optional<std::size_t> too_deep;
  std::optional<std::size_t> too_long;
};

Prescan Scan(std::string_view text, const JsonLimits& limits) {
  int depth = 0;
  std::size_t string_start = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        in_string = false;
        if (i - string_start > limits.max_string_bytes) return {.too_long = string_start};
      }
    } else if (c == '"') {
      in_string = true;
      string_start = i;
    } else if (c == '[' || c == '{') {
      if (++depth > limits.max_depth) return {.too_deep = i};
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  if (in_string && text.size() - string_start > limits.max_string_bytes) {
    return {.too_long = string_start};
  }
  return {};
}

// Builds the value and keeps where and why the parser stopped, instead of throwing.
class DomReader : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
 public:
  DomReader(nlohmann::json& root, std::size_t max_members)
      : json_sax_dom_parser(root, false), max_members_(max_members) {}

  // Objects are counted as they are read: an object of millions of keys is refused before it
  // has been built.
  bool start_object(std::size_t elements) {
    members_.push_back(0);
    return json_sax_dom_parser::start_object(elements);
  }
  bool end_object() {
    members_.pop_back();
    return json_sax_dom_parser::end_object();
  }
  bool key(std::string& name) {
    if (++members_.back() > max_members_) {
      failed = true;
      too_many = true;
      return false;
    }
    return json_sax_dom_parser::key(name);
  }

  template <class Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& e) {
    failed = true;
    overflow = e.id == 406;
    // The parser stands after the token it could not take.
    offset = position >= token.size() ? position - token.size() : 0;
    if (!overflow && position > 0) offset = position - 1;
    return false;
  }

  bool failed = false;
  bool overflow = false;
  bool too_many = false;
  std::size_t offset = 0;

 private:
  std::size_t max_members_;
  std::vector<std::size_t> members_;  // of each object open, innermost last
};

std::size_t SkipSpace(std::string_view text, std::size_t i) {
  while (i < text.size() &&
         (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) {
    ++i;
  }
  return i;
}

// The end of the string whose opening quote is at i.
std::size_t SkipString(std::string_view text, std::size_t i) {
  for (++i; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
    } else if (text[i] == '"') {
      return i + 1;
    }
  }
  return text.size();
}

// The end of the value that starts at i.
std::size_t SkipValue(std::string_view text, std::size_t i) {
  if (i >= text.size()) return i;
  if (text[i] == '"') return SkipString(text, i);
  if (text[i] != '{' && text[i] != '[') {
    while (i < text.size() && text[i] != ',' && text[i] != '}' && text[i] != ']' &&
           text[i] != ' ' && text[i] != '\t' && text[i] != '\n' && text[i] != '\r') {
      ++i;
    }
    return i;
  }
  int depth = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      i = SkipString(text, i) - 1;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if ((c == '}' || c == ']') && --depth == 0) {
      return i + 1;
    }
  }
  return text.size();
}

// Calls `member(key, begin, end)` for each member of the object at i; the value's span.
template <typename Member>
void ForEachMember(std::string_view text, std::size_t i, Member&& member) {
  i = SkipSpace(text, i);
  if (i >= text.size() || text[i] != '{') return;
  for (i = SkipSpace(text, i + 1); i < text.size() && text[i] == '"';) {
    const std::size_t key_end = SkipString(text, i);
    const std::string key = nlohmann::json::parse(text.substr(i, key_end - i)).get<std::string>();
    i = SkipSpace(text, key_end);
    i = SkipSpace(text, i + 1);  // the colon
    const std::size_t end = SkipValue(text, i);
    member(key, i, end);
    i = SkipSpace(text, end);
    if (i < text.size() && text[i] == ',') i = SkipSpace(text, i + 1);
  }
}

}  // namespace

std::pair<std::size_t, std::size_t> LineAndColumn(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t i = 0; i < offset; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\n') {
      ++line;
      column = 1;
    } else if ((byte & 0xC0) != 0x80) {  // not a UTF-8 continuation byte
      ++column;
    }
  }
  return {line, column};
}

std::string TooLarge(std::uintmax_t bytes, std::size_t limit) {
  return "文件过大（" + Megabytes(bytes) + "），超过上限 " + Megabytes(limit) + "。";
}

JsonRead ReadJson(std::string_view text, const JsonLimits& limits) {
  JsonRead read;
  if (text.size() > limits.max_bytes) {
    read.error = TooLarge(text.size(), limits.max_bytes);
    return read;
  }
  if (const std::optional<std::string_view> encoding = ForeignEncoding(text)) {
    read.error = "文件似为 " + std::string(*encoding) + " 编码，请另存为 UTF-8。";
    return read;
  }
  const Prescan scan = Scan(text, limits);
  if (scan.too_deep) {
    read.error = "文件结构嵌套过深（" + Where(text, *scan.too_deep) + "），最多 " +
                 std::to_string(limits.max_depth) + " 层。";
    return read;
  }
  if (scan.too_long) {
    read.error = "文件中的文本过长（" + Where(text, *scan.too_long) + "），最多 " +
                 Megabytes(limits.max_string_bytes) + "。";
    return read;
  }
  nlohmann::json value;
  DomReader reader(value, limits.max_members);
  try {
    nlohmann::json::sax_parse(text, &reader);
  } catch (const std::exception&) {
    // The reader refuses rather than throws; whatever else gives up is a text we cannot read.
    reader.failed = true;
  }
  if (reader.too_many) {
    read.error = "文件中有对象的成员超过 " + std::to_string(limits.max_members) +
                 " 个，不像是本程序的文件。";
    return read;
  }
  if (reader.failed) {
    read.error = reader.overflow
                     ? "文件中的数值超出范围（" + Where(text, reader.offset) + "）。"
                     : "文件内容不是有效的 JSON：" + Where(text, reader.offset) + "有误。";
    return read;
  }
  read.value = std::move(value);
  return read;
}

std::map<std::string, JsonSpan, std::less<>> MemberSpans(std::string_view text,
                                                         std::string_view path) {
  std::map<std::string, JsonSpan, std::less<>> spans;
  std::size_t start = 0;
  if (text.starts_with("\xEF\xBB\xBF")) start = 3;
  ForEachMember(text, start, [&](const std::string& key, std::size_t begin, std::size_t) {
    if (key != path) return;
    ForEachMember(text, begin, [&](const std::string& name, std::size_t from, std::size_t to) {
      spans[name] = {from, to};
    });
  });
  return spans;
}

std::string CompactJson(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '"') {
      const std::size_t end = SkipString(text, i);
      out.append(text.substr(i, end - i));
      i = end;
    } else {
      if (c != ' ' && c != '\t' && c != '\n' && c != '\r') out.push_back(c);
      ++i;
    }
  }
  return out;
}

}  // namespace velmora
