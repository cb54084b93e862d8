// SPDX-License-Identifier: GPL-3.0-or-later
// 设计流量的确定 as the project keeps it: which method's discharge the engineer adopted, or the
// value typed instead, and why.
#pragma once

#include <string>

namespace velmora {

/// The design discharge the engineer adopted. Without one the chain takes the rainstorm
/// window's largest discharge, as that window's own write gives it.
struct Adoption {
  /// The method adopted, by its key ("Form5.Text16", see chain/adopt_step.h); empty when a
  /// value is typed instead, or nothing is adopted.
  std::string method;
  /// The design discharge adopted (m³/s), as handed to the design water level: the method's
  /// discharge when it was adopted, or the value typed.
  std::string value;
  std::string reason;  // 采用理由, as typed; kept when the choice is taken back
  bool operator==(const Adoption&) const = default;
};

/// Whether a design discharge is adopted: a method, or a value typed.
inline bool IsAdopted(const Adoption& adoption) {
  return !adoption.method.empty() || !adoption.value.empty();
}

}  // namespace velmora
