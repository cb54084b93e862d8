// SPDX-License-Identifier: GPL-3.0-or-later
// The methods a design discharge can be adopted from (设计流量的确定): each discharge window's
// result that is a design discharge, the rainstorm window's three formulas apart.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct DischargeMethod {
  std::string_view form;     // the window that computes it
  std::string_view control;  // the result field that holds its discharge, m³/s; empty for the
                             // frequency analysis, whose discharge is its chosen row's
  std::string_view caption;  // the method as the comparison names it
  /// "Form5.Text16", "FormFrequency": how a project's choice names the method.
  std::string Key() const;
};

/// Every method, in the order of the windows in the menu.
const std::vector<DischargeMethod>& DischargeMethods();

/// The method of a key, or nullptr for one this version does not have.
const DischargeMethod* FindDischargeMethod(std::string_view key);

}  // namespace velmora
