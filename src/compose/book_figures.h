// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of a project's book: each drawn from the project the book was made of.
#pragma once

#include <memory>
#include <string>

#include "book/document.h"
#include "frequency/frequency_analysis.h"
#include "project/project.h"

namespace velmora::book {

/// The source of every figure of a project's book: the project as recalculated for the book,
/// shared by all of its figures.
struct ProjectFigureSource final : FigureSource {
  explicit ProjectFigureSource(std::shared_ptr<const Project> p,
                               std::shared_ptr<const FrequencyResult> f = nullptr)
      : project(std::move(p)), frequency(std::move(f)) {}
  std::shared_ptr<const Project> project;
  /// The project's frequency analysis as the book computed it: every rendering of the curve draws
  /// this one instead of fitting the series again.
  std::shared_ptr<const FrequencyResult> frequency;
};

inline Figure ProjectFigure(FigureKind kind, std::string caption, double aspect,
                            std::shared_ptr<const Project> project,
                            std::shared_ptr<const FrequencyResult> frequency = nullptr) {
  return Figure{
      kind, std::move(caption), aspect,
      std::make_shared<const ProjectFigureSource>(std::move(project), std::move(frequency))};
}

}  // namespace velmora::book
