// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-calc --frequency: the frequency analysis of a flood series, as one JSON object.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace velmora {

/// Runs `--frequency FILE.csv [--period N] [--sample unified|independent] [--criterion
/// squares|absolute|relative] [--ratio K] [--p 0.33,1,2,5] [--confidence 90|95]`. Returns 0, or 2
/// with the reason on `err`.
int RunFrequencyMode(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace velmora
