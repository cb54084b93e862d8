// SPDX-License-Identifier: GPL-3.0-or-later
// The clear spans of a bridge as the engineer writes them: "3×30", "25,30,25", "20,3×30,20".
#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

namespace velmora {

/// A span list that cannot be read; the message names the item and is for the user.
class SpanListError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The most spans a list may give: beyond this a count is a typing slip.
inline constexpr int kMaxSpans = 200;

/// The clear spans l0 (m) from left to right. Items are separated by commas (, ，、), semicolons
/// or blanks; an item is a span or "count×span" with ×, x, X or *. Throws SpanListError for an
/// empty list, an item that is not a positive number, a count that is not a whole number from 1,
/// or more than kMaxSpans spans.
std::vector<double> ParseSpanList(std::string_view text);

}  // namespace velmora
