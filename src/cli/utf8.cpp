// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/utf8.h"

#include <filesystem>

#include "common/json_reader.h"
#include "section/section_points.h"

#ifdef _WIN32
#include "shell/gbk_windows.h"
#else
#include <iconv.h>

#include <cerrno>
#endif

namespace velmora {
namespace {

bool IsValidUtf8(std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = p + text.size();
  while (p < end) {
    if (*p < 0x80) {
      ++p;
      continue;
    }
    std::size_t bad = 0;
    const std::size_t length = Utf8SequenceLength(p, static_cast<std::size_t>(end - p), bad);
    if (length == 0) return false;
    p += length;
  }
  return true;
}

#ifndef _WIN32
std::string Utf8FromGbk(std::string_view gbk) {
  const iconv_t cd = iconv_open("UTF-8", "GBK");
  // iconv_open's failure value is (iconv_t)-1.
  if (cd == reinterpret_cast<iconv_t>(-1)) {  // NOLINT(performance-no-int-to-ptr)
    std::string out;
    AppendValidUtf8(out, gbk);
    return out;
  }
  std::string out;
  char buffer[4096];
  auto* in = const_cast<char*>(gbk.data());
  std::size_t in_left = gbk.size();
  while (in_left > 0) {
    char* to = buffer;
    std::size_t to_left = sizeof buffer;
    const std::size_t done = iconv(cd, &in, &in_left, &to, &to_left);
    out.append(buffer, static_cast<std::size_t>(to - buffer));
    if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
      // Not GBK (or cut short at the end): one replacement character, and on past the byte.
      out.append(kReplacementCharacter);
      ++in;
      --in_left;
    }
  }
  iconv_close(cd);
  return out;
}
#endif

}  // namespace

std::size_t Utf8SequenceLength(const unsigned char* p, std::size_t n, std::size_t& bad) {
  const unsigned char lead = p[0];
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  std::size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    bad = 1;
    return 0;
  }
  std::size_t i = 1;
  for (; i < length && i < n; ++i) {
    const unsigned char c = p[i];
    const bool fits = i == 1 ? (c >= low && c <= high) : (c >= 0x80 && c <= 0xBF);
    if (!fits) break;
  }
  if (i == length) return length;
  bad = i;
  return 0;
}

void AppendValidUtf8(std::string& out, std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = p + text.size();
  const auto* run = p;
  while (p < end) {
    if (*p < 0x80) {
      ++p;
      continue;
    }
    std::size_t bad = 0;
    const std::size_t length = Utf8SequenceLength(p, static_cast<std::size_t>(end - p), bad);
    if (length != 0) {
      p += length;
      continue;
    }
    out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
    out.append(kReplacementCharacter);
    p += bad;
    run = p;
  }
  out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
}

std::string TextFileUtf8(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return std::string(bytes);
  return Utf8FromGbk(bytes);
}

std::optional<std::string> TooLargeTableFile(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size <= kMaxTableFileBytes) return std::nullopt;  // reading says what is wrong
  return TooLarge(size, kMaxTableFileBytes);
}

}  // namespace velmora
