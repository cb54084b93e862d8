// SPDX-License-Identifier: GPL-3.0-or-later
// The surveyed section's chapter of a project's book.
#pragma once

#include <memory>

#include "book/document.h"
#include "project/project.h"

namespace velmora::book {

/// The section as surveyed and solved for the design discharge the chain gives it: the points
/// and the parts' roughness and slopes, the section with its design level (a figure), the flow
/// at that level part by part, and the rating table with its curve (a figure). A section that
/// does not read or cannot carry the discharge gives a 注意 saying why. The figures are drawn
/// from `figures`, the project the book was made of.
book::Document SectionChapter(const Project& project,
                              const std::shared_ptr<const Project>& figures);

}  // namespace velmora::book
