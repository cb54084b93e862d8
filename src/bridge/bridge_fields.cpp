// SPDX-License-Identifier: GPL-3.0-or-later
#include "bridge/bridge_fields.h"

#include "common/format_pattern.h"

namespace velmora::bridge {

std::optional<Real> ReadGiven(const Press& press, std::string_view control) {
  const std::string_view text = press.Text(control);
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
  return press.Read(control);
}

std::string ResultText(Real value) {
  return value == 0.0 ? std::string("0") : FormatPattern(value, "#####.###");
}

}  // namespace velmora::bridge
