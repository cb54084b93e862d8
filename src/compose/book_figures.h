// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of a project's book: each drawn from the project the book was made of.
#pragma once

#include <memory>
#include <string>

#include "book/document.h"
#include "project/project.h"

namespace velmora::book {

/// The source of every figure of a project's book: the project as recalculated for the book,
/// shared by all of its figures.
struct ProjectFigureSource final : FigureSource {
  explicit ProjectFigureSource(std::shared_ptr<const Project> p) : project(std::move(p)) {}
  std::shared_ptr<const Project> project;
};

inline Figure ProjectFigure(FigureKind kind, std::string caption, double aspect,
                            std::shared_ptr<const Project> project) {
  return Figure{kind, std::move(caption), aspect,
                std::make_shared<const ProjectFigureSource>(std::move(project))};
}

}  // namespace velmora::book
