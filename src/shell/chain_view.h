// SPDX-License-Identifier: GPL-3.0-or-later
// The chain's links as the windows show them: linked inputs follow their sources, tinted, with
// the source in the tooltip; typing over one makes it the engineer's, 恢复链接 undoes that.
#pragma once

namespace velmora {

class FormWindow;
class WindowManager;

/// Set on an input whose tint and tooltip are the chain's (linked, overridden, doubtful): a
/// plain number typed there keeps them.
inline constexpr char kChainStyledProperty[] = "velmoraChainStyled";

/// Every calculator window shows its links, flags and 需重新计算 in its title.
void ShowChain(WindowManager& manager);

}  // namespace velmora
