// SPDX-License-Identifier: GPL-3.0-or-later
#include "bridge/bridge_layout.h"
#include "bridge/deck_elevation.h"
#include "common/registry.h"

namespace velmora {

std::vector<const Window*> BridgeWindows() { return {&FormLayout(), &FormDeck()}; }

}  // namespace velmora
