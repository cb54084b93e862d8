// SPDX-License-Identifier: GPL-3.0-or-later
// The chapter of one press: what the window was given and what it showed.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "book/chapter.h"
#include "book/document.h"
#include "common/press.h"
#include "project/project.h"

namespace velmora::book {

/// Where a chapter's linked inputs came from: control → the caption of the window that handed
/// the value over.
using InputSources = std::map<std::string, std::string, std::less<>>;

/// The chapter of pressing `button` of `window` in the state `before`, with lines to sign on: the
/// calculator's own chapter (basis, inputs, steps, results, notes) where it has one; otherwise
/// the window's caption, its inputs as entered, its results as the fields show them after the
/// press, a note for each message and for a fault, and the report's lines when it writes one.
book::Document PressChapter(const Window& window, std::string_view button, const FormState& before);

/// The same from the effects the press already gave, so that nothing is computed twice.
book::Document PressChapter(const Window& window, std::string_view button, const FormState& before,
                            const Effects& effects, const InputSources& sources = {});

/// The chapter of a press made in a project: the layout's 计算 over the project's surveyed
/// section when it has one, as its press was; any other as PressChapter.
book::Document PressChapterInProject(const Project& project, const Window& window,
                                     std::string_view button, const FormState& before,
                                     const Effects& effects, const InputSources& sources = {});

/// A calculator's own chapter as a chapter of the book: its page header and the lines to sign on.
book::Document OwnChapter(const book::ChapterContent& content);

/// The buttons of a window that compute something (their action is a handler).
std::vector<const Button*> CalculatingButtons(const Window& window);

}  // namespace velmora::book
