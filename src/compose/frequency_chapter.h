// SPDX-License-Identifier: GPL-3.0-or-later
// The frequency analysis's chapter of the calculation book.
#pragma once

#include "book/document.h"
#include "frequency/frequency_texts.h"

namespace velmora::book {

/// The chapter of the analysis as the project holds it: the basis, the series ranked with its
/// empirical frequencies, the moment estimates, the criterion with the fitted curve (and the one
/// set by hand, when it was), the design table with its confidence limits, and the design
/// discharge chosen, with lines to sign on. A series that does not analyse gives a note saying
/// why. The probability-paper figure is the project book's to place: it is drawn from the
/// project (see compose/book_figures.h).
book::Document FrequencyChapter(const FrequencyTexts& texts);

}  // namespace velmora::book
