// SPDX-License-Identifier: GPL-3.0-or-later
// The figures sit below the shell, which includes them: their own conversion of a core text, in a
// namespace of their own so that it never meets the shell's.
#pragma once

#include <QString>
#include <QStringList>
#include <string_view>

#include "book/chapter.h"
#include "common/format_pattern.h"

namespace velmora::figures {

inline QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// A number on a drawing as the book writes it: the pattern's digits, with a leading zero and no
/// bare point ("0.5", "80"; the pattern alone gives ".5", "80.").
inline QString Number(double value, const char* pattern) {
  return Q(book::EngineerText(FormatPattern(Real(value), pattern)));
}

/// The families the program's text and its plots are set in: the window's font, and so every plot
/// drawn, on screen or for the book, whichever program draws it.
inline QStringList InterfaceFamilies() {
#ifdef _WIN32
  // Windows' own Chinese face first; 宋体 is on every Chinese Windows, Noto where it was added.
  return {Q("Microsoft YaHei"), Q("SimSun"), Q("Noto Sans CJK SC")};
#else
  return {Q("Noto Sans CJK SC"), Q("Microsoft YaHei"), Q("WenQuanYi Micro Hei"), Q("Sans Serif")};
#endif
}

}  // namespace velmora::figures
