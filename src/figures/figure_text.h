// SPDX-License-Identifier: GPL-3.0-or-later
// The figures sit below the shell, which includes them: their own conversion of a core text, in a
// namespace of their own so that it never meets the shell's.
#pragma once

#include <QString>
#include <string_view>

namespace velmora::figures {

inline QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace velmora::figures
