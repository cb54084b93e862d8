// SPDX-License-Identifier: GPL-3.0-or-later
// How the layout and deck windows read their optional inputs and write their results.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/number.h"
#include "common/press.h"

namespace velmora::bridge {

/// The title of their messages.
inline constexpr std::string_view kHintTitle = " ^_^ 提示";

/// The field's number, or nothing when the field is blank: a value not known, not a zero.
std::optional<Real> ReadGiven(const Press& press, std::string_view control);

/// A result as "#####.###" gives it, nothing as "0" rather than a lone point (as form3's local
/// scour shows it).
std::string ResultText(Real value);

}  // namespace velmora::bridge
