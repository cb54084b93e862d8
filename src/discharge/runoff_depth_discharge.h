// SPDX-License-Identifier: GPL-3.0-or-later
// FormRunoff: design flood peak of a small catchment by the runoff-depth formula (径流形成法),
// Qp = φ (h − z)^(3/2) F^(4/5) β γ δ.
#pragma once

#include "common/number.h"
#include "common/press.h"
#include "common/window.h"

namespace velmora {

struct RunoffDepthInput {
  Real phi;    // landform coefficient φ
  Real h;      // runoff depth for the design frequency, mm
  Real z;      // depth retained by vegetation and hollows, mm
  Real f;      // catchment area, km²
  Real beta;   // peak-travel reduction β
  Real gamma;  // rainfall non-uniformity reduction γ
  Real delta;  // lake and reservoir reduction δ
};

struct RunoffDepthResult {
  Real net;         // h − z, mm
  Real net_power;   // (h − z)^(3/2)
  Real area_power;  // F^(4/5)
  Real qp;          // design discharge, m³/s
};

/// Qp (m³/s) = φ (h − z)^(3/2) F^(4/5) β γ δ, with h and z in mm and F in km²; h < z has no
/// runoff to raise to 3/2 and is an invalid argument.
RunoffDepthResult RunoffDepthDischarge(const RunoffDepthInput& in);
/// The same, filling `r` in the order computed.
void RunoffDepthDischarge(const RunoffDepthInput& in, RunoffDepthResult& r);

/// The inputs as the window's fields hold them.
RunoffDepthInput ReadRunoffDepthInput(const Press& press);

/// The window "径流形成法推算设计流量".
const Window& FormRunoff();

}  // namespace velmora
