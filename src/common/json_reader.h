// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the program reads a JSON file someone else may have written: whatever the bytes,
// it returns a value or a refusal that names where and why, in time linear in the text and in
// memory bounded before it is spent. Nothing it is given can throw past it, nest deep enough to
// exhaust the stack, or stand for a number the program cannot hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct JsonLimits {
  std::size_t max_bytes = std::size_t{64} << 20;  // a project file
  int max_depth = 64;
  std::size_t max_members = 10'000;  // of one object: a project's largest has tens
  // Of one string as written. A field or a note is held to 64 KB where it is read, with its name;
  // this stops a string the program would refuse anyway from being lexed at all.
  std::size_t max_string_bytes = std::size_t{4} << 20;
};

/// A member of the top-level object kept as its text: where it begins and ends in the input.
struct JsonSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
};

struct JsonRead {
  /// Objects keep their members sorted: reading stays O(n log n) however many keys there are.
  std::optional<nlohmann::json> value;
  std::string error;  // the refusal, when there is no value
};

/// Reads the text as one JSON value within the limits. Refusals (in the words the program shows):
/// too large, not UTF-8 (naming the encoding it seems to be), nested too deep, an object of too
/// many members, a number beyond the double's range, anything else that is not JSON — each with its
/// line and column.
JsonRead ReadJson(std::string_view text, const JsonLimits& limits = {});

/// "文件过大（80.0 MB），超过上限 64.0 MB。"
std::string TooLarge(std::uintmax_t bytes, std::size_t limit);

/// Line and column (both from 1, the column in characters) of the byte at `offset`.
std::pair<std::size_t, std::size_t> LineAndColumn(std::string_view text, std::size_t offset);

/// The members of the object at `path` (a key from the top-level object, e.g. "tools"), each as
/// the span of its value's text, as written. Empty when the text has no such object. The text
/// must have been read by ReadJson (it is not checked again).
std::map<std::string, JsonSpan, std::less<>> MemberSpans(std::string_view text,
                                                         std::string_view path);

/// The value's text without the whitespace between tokens: numbers and strings as written.
std::string CompactJson(std::string_view text);

}  // namespace velmora
