// SPDX-License-Identifier: GPL-3.0-or-later
#include "section/section_geometry.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

namespace velmora {

std::string SectionNumberText(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.3f", value);
  std::string text(buffer);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  if (text == "-0") text = "0";
  return text;
}

PartGeometry& PartGeometry::operator+=(const PartGeometry& other) {
  area += other.area;
  perimeter += other.perimeter;
  width += other.width;
  max_depth = std::max(max_depth, other.max_depth);
  return *this;
}

namespace {

std::string PointName(std::size_t index) { return "第" + std::to_string(index + 1) + "点"; }

double Interpolate(const SectionPoint& a, const SectionPoint& b, double station) {
  if (station <= a.station) return a.elevation;
  if (station >= b.station) return b.elevation;
  return a.elevation +
         (b.elevation - a.elevation) * (station - a.station) / (b.station - a.station);
}

}  // namespace

SectionGeometry::SectionGeometry(std::vector<SectionPoint> points,
                                 std::optional<SectionSplits> splits)
    : points_(std::move(points)), splits_(splits) {
  if (points_.size() < 3) {
    throw SectionError("断面点太少：至少需要3个点，现有" + std::to_string(points_.size()) + "个");
  }
  for (std::size_t i = 0; i < points_.size(); ++i) {
    if (!std::isfinite(points_[i].station) || !std::isfinite(points_[i].elevation)) {
      throw SectionError(PointName(i) + "的起点距或高程不是数");
    }
    if (i > 0 && points_[i].station < points_[i - 1].station) {
      throw SectionError("起点距须自左向右不减小：" + PointName(i) + "的起点距" +
                         SectionNumberText(points_[i].station) + "小于前一点的" +
                         SectionNumberText(points_[i - 1].station));
    }
  }
  const double first = points_.front().station;
  const double last = points_.back().station;
  if (!(first < last)) throw SectionError("断面宽度为零：所有点的起点距相同");

  lowest_bed_ = points_.front().elevation;
  for (const SectionPoint& p : points_) lowest_bed_ = std::min(lowest_bed_, p.elevation);
  brim_ = std::min(points_.front().elevation, points_.back().elevation);
  if (!(brim_ > lowest_bed_)) {
    throw SectionError("断面两端须高于最低河床（最低河床" + SectionNumberText(lowest_bed_) +
                       "m，两端较低者" + SectionNumberText(brim_) + "m）");
  }

  if (splits_) {
    const SectionSplits s = *splits_;
    if (!std::isfinite(s.left) || !std::isfinite(s.right)) {
      throw SectionError("滩槽分界的起点距不是数");
    }
    if (s.left < first || s.right > last) {
      throw SectionError("滩槽分界须在断面范围内（起点距" + SectionNumberText(first) + "至" +
                         SectionNumberText(last) + "m）");
    }
    if (!(s.left < s.right)) throw SectionError("左滩槽分界须小于右滩槽分界");
    bounds_ = {first, s.left, s.right, last};
  } else {
    // The whole section is the channel; the floodplains are empty.
    bounds_ = {first, first, last, last};
  }

  bed_ = {HUGE_VAL, HUGE_VAL, HUGE_VAL};
  // As much as any part can take: only the pages used are ever touched, and none is copied.
  for (std::vector<Piece>& pieces : pieces_) pieces.reserve(points_.size());
  for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
    const SectionPoint& a = points_[i];
    const SectionPoint& b = points_[i + 1];
    if (a.station == b.station) {
      // A vertical wall is wetted from its foot up to the level or its top, and belongs to the
      // water at its foot: on a split, a wall falling to the right is the right part's.
      const bool falls = b.elevation < a.elevation;
      std::size_t k = 0;
      for (std::size_t j = 0; j < 3; ++j) {
        if (bounds_[j] < bounds_[j + 1] && bounds_[j] <= a.station && a.station <= bounds_[j + 1]) {
          k = j;
          if (!(falls && a.station == bounds_[j + 1])) break;
        }
      }
      pieces_[k].push_back(
          {std::min(a.elevation, b.elevation), std::max(a.elevation, b.elevation), 0.0, 0.0});
      continue;
    }
    for (std::size_t k = 0; k < 3; ++k) {
      const double u1 = std::max(a.station, bounds_[k]);
      const double u2 = std::min(b.station, bounds_[k + 1]);
      if (!(u1 < u2)) continue;
      const double w1 = Interpolate(a, b, u1);
      const double w2 = Interpolate(a, b, u2);
      bed_[k] = std::min({bed_[k], w1, w2});
      pieces_[k].push_back({w1, w2, u2 - u1, std::hypot(u2 - u1, w2 - w1)});
    }
  }
  for (std::size_t k = 0; k < 3; ++k) {
    for (std::size_t at = 0; at < pieces_[k].size(); at += kBlock) {
      double low = HUGE_VAL;
      for (std::size_t i = at; i < std::min(at + kBlock, pieces_[k].size()); ++i) {
        low = std::min({low, pieces_[k][i].w1, pieces_[k][i].w2});
      }
      block_low_[k].push_back(low);
    }
  }
}

namespace {

// Adds the wet share of a piece of sloping ground under the level.
void AddSlope(double level, double w1, double w2, double run, double length, PartGeometry& part) {
  const double d1 = level - w1;
  const double d2 = level - w2;
  if (d1 <= 0.0 && d2 <= 0.0) return;  // dry, or lying on the surface
  if (d1 >= 0.0 && d2 >= 0.0) {
    part.width += run;
    part.area += 0.5 * (d1 + d2) * run;
    part.perimeter += length;
    return;
  }
  // The surface meets the ground inside the piece: only the submerged end's share is wet.
  const double wet_depth = std::max(d1, d2);
  const double share = wet_depth / (wet_depth - std::min(d1, d2));
  part.width += share * run;
  part.area += 0.5 * wet_depth * share * run;
  part.perimeter += share * length;
}

}  // namespace

std::array<PartGeometry, 3> SectionGeometry::At(double level) const {
  std::array<PartGeometry, 3> parts{};
  for (std::size_t k = 0; k < 3; ++k) {
    const std::vector<Piece>& pieces = pieces_[k];
    // Summed in a local, which the compiler keeps in registers: summed in `parts`, which the
    // pieces might alias for all it knows, every piece would wait for a store and a load.
    PartGeometry part;
    for (std::size_t block = 0; block < block_low_[k].size(); ++block) {
      if (level <= block_low_[k][block]) continue;
      const std::size_t end = std::min(pieces.size(), (block + 1) * kBlock);
      for (std::size_t i = block * kBlock; i < end; ++i) {
        const Piece& p = pieces[i];
        if (p.run == 0.0) {
          part.perimeter += std::max(0.0, std::min(level, p.w2) - p.w1);
        } else {
          AddSlope(level, p.w1, p.w2, p.run, p.length, part);
        }
      }
    }
    if (part.Wet()) part.max_depth = level - bed_[k];
    parts[k] = part;
  }
  return parts;
}

namespace {

// Ascending, as std::sort orders them, but by radix in linear time: a long section has about as
// many bed elevations as points, and the level is solved again on every edit.
void SortAscending(std::vector<double>& values) {
  const std::size_t n = values.size();
  if (n < 1024) {
    std::sort(values.begin(), values.end());
    return;
  }
  // The bits of a double ordered as unsigned integers: negatives flipped, positives marked.
  constexpr std::uint64_t kSign = std::uint64_t{1} << 63;
  std::vector<std::uint64_t> keys(n), spare(n);
  for (std::size_t i = 0; i < n; ++i) {
    const auto bits = std::bit_cast<std::uint64_t>(values[i]);
    keys[i] = (bits & kSign) != 0 ? ~bits : bits | kSign;
  }
  // Six digits of 11 bits (the last of 9), each counted in a table that stays in the cache.
  constexpr std::size_t kDigits = 6, kBits = 11, kMask = (1 << kBits) - 1;
  std::vector<std::array<std::uint32_t, kMask + 1>> counts(kDigits);
  for (const std::uint64_t key : keys) {
    for (std::size_t d = 0; d < kDigits; ++d) ++counts[d][(key >> (kBits * d)) & kMask];
  }
  for (std::size_t d = 0; d < kDigits; ++d) {
    // A digit all values share (the exponent, for the levels of one river) orders nothing.
    if (counts[d][(keys[0] >> (kBits * d)) & kMask] == n) continue;
    std::array<std::uint32_t, kMask + 1>& at = counts[d];
    std::uint32_t sum = 0;
    for (std::uint32_t& count : at) sum += std::exchange(count, sum);
    for (const std::uint64_t key : keys) spare[at[(key >> (kBits * d)) & kMask]++] = key;
    keys.swap(spare);
  }
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint64_t key = keys[i];
    values[i] = std::bit_cast<double>((key & kSign) != 0 ? key & ~kSign : ~key);
  }
}

}  // namespace

std::vector<double> SectionGeometry::Breaks() const {
  std::vector<double> breaks;
  for (const SectionPoint& p : points_) {
    if (p.elevation > lowest_bed_ && p.elevation < brim_) breaks.push_back(p.elevation);
  }
  SortAscending(breaks);
  breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
  return breaks;
}

}  // namespace velmora
