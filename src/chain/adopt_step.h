// SPDX-License-Identifier: GPL-3.0-or-later
// 设计流量的确定 as a step of the chain, after the discharge windows: the methods the project
// holds side by side, and the one the engineer adopted (or a value typed) handed to the design
// water level window as its design discharge, as the rainstorm window's own write would.
//
// Without a choice nothing here acts: the rainstorm's largest discharge is the design discharge.
// With one, that write gives way: the adopted value is the only one written into Form2's Qp.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chain/links.h"
#include "common/press.h"
#include "discharge/discharge_methods.h"
#include "project/project.h"

namespace velmora::chain {

/// One method as the project holds it.
struct MethodResult {
  const DischargeMethod* method = nullptr;
  std::string text;    // its discharge as its window shows it
  double value = 0.0;  // m³/s
  std::string stale;   // why its window's results are not current; empty when they are
};

/// The methods whose windows have been calculated and show a discharge, in order.
std::vector<MethodResult> MethodResults(const Project& project);

/// A method further than this from the adopted value, as a share of it, is marked.
inline constexpr double kAdoptedSpread = 0.30;

/// (Q − Qa) / Qa; nothing for an adopted value that is not positive.
std::optional<double> Deviation(double value, double adopted);
/// Whether Q lies further than kAdoptedSpread from Qa.
bool FarFromAdopted(double value, double adopted);
/// The deviation as a signed percentage to one decimal: "+12.3%", "−4.0%", "0.0%"; "—" for none.
std::string DeviationText(std::optional<double> deviation);

/// 采用 as a press.
struct AdoptPress {
  Effects effects;  // the design discharge into Form2's Qp; or a message saying why not
  std::optional<double> value;
  std::string text;  // the value as written, "#####.###" like the rainstorm window's write
  std::string error;
};

/// The press of a choice on the project as it stands: the method's discharge now, or the
/// value typed. A method not calculated, not current or without a positive discharge, and a
/// typed value that is not a positive number, give a message instead.
AdoptPress PressAdoption(const Project& project, const Adoption& adoption);

/// Carries a press that gave a value out on the project: the choice is kept with the value
/// handed over, and Form2's Qp is written (Form2 需重新计算 when it moved). Returns what moved.
std::vector<LinkChange> ApplyAdoption(Project& project, const Adoption& adoption,
                                      const AdoptPress& press);

/// Takes the choice back (the reason stays): the discharge windows whose own press writes the
/// design discharge write it again, as without a choice.
void WithdrawAdoption(Project& project);

/// Whether a press's write into another window gives way to the adopted design discharge.
bool GivesWayToAdoption(const Project& project, const effect::SetOtherField& write);

/// Why the adoption is not current: its own mark, or its method's window is not current or
/// shows another discharge than the one adopted. Nothing when it is current or there is none.
std::optional<std::string> AdoptionStale(const Project& project);

/// The value adopted, when there is one that reads as a number.
std::optional<double> AdoptedValue(const Project& project);

/// How the comparison names the adopted value: the method's caption, or 自定取值.
std::string AdoptedFrom(const Adoption& adoption);

}  // namespace velmora::chain
