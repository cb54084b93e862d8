// SPDX-License-Identifier: GPL-3.0-or-later
// Page geometry and typefaces shared by the PDF, the printout and the Word file, so that they
// agree on what a page holds, and the paginator that places the book on its pages.
#pragma once

#include <QSizeF>
#include <QStringList>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "book/document.h"

class QPaintDevice;
class QPainter;
class QRectF;

namespace velmora::render {

// A4 with the margins usual for Chinese engineering documents (binding edge on the left).
inline constexpr double kPageWidthMm = 210.0;
inline constexpr double kPageHeightMm = 297.0;
inline constexpr double kTopMm = 25.0;
inline constexpr double kBottomMm = 20.0;
inline constexpr double kLeftMm = 25.0;
inline constexpr double kRightMm = 20.0;
// Where the page header and the footer stand, measured from the paper's top and bottom edges.
inline constexpr double kHeaderMm = 15.0;
inline constexpr double kFooterMm = 10.0;

// The PDF's resolution; the Word file's contents are counted at it too.
inline constexpr int kPdfDpi = 600;

// Type sizes in points: 五号 for the text, 三号 / 四号 / 小四 for the three heading levels.
inline constexpr double kBodyPoints = 10.5;
inline constexpr double kHeadingPoints[] = {16.0, 14.0, 12.0};
inline constexpr double kSmallPoints = 9.0;
// The cover of a book with contents: its title (二号) and its lines (四号), set in from the left.
inline constexpr double kCoverTitlePoints = 22.0;
inline constexpr double kCoverLinePoints = 14.0;
inline constexpr double kCoverIndentPoints = 100.0;

/// Families for the text, in order of preference: a serif face for Latin, Greek and digits, then
/// a Song (Ming) face for Chinese. Both are TrueType, which a PDF embeds as a subset whose text
/// copies out as written; Noto CJK (OpenType) is only the last resort, since its shared glyphs
/// copy out as Kangxi radicals (水 as ⽔).
QStringList TextFamilies();

/// The contents' title, the title of its list of figures and the prefix of a note.
inline constexpr std::string_view kContentsTitle = "目    录";
inline constexpr std::string_view kFiguresTitle = "插    图";
inline constexpr std::string_view kNotePrefix = "注意：";

/// The footer of page `page` of `pages`: "第 x 页 共 y 页".
std::string FooterText(int page, int pages);

/// The level-1 headings that the contents list, in order.
std::vector<std::string> ChapterTitles(const book::Document& document);

/// The figures' captions with their numbers, in order: "图 1 频率曲线" (markup as the caption's).
std::vector<std::string> FigureCaptions(const book::Document& document);

/// Where the contents go: the index of the block before which they stand (after the cover, which
/// is whatever precedes the first page break that comes before the first chapter). The cover's
/// headings are set as its title and its paragraphs as its lines.
std::size_t ContentsPosition(const book::Document& document);

/// Something measured once and placed whole (a table row, a formula, a figure with its caption)
/// or cut between its lines (a paragraph); defined where the book is laid out.
class Box;

/// Where a part of the book stands on its page.
struct Placement {
  static constexpr std::size_t kContents = static_cast<std::size_t>(-1);
  const Box* box = nullptr;
  std::size_t block = kContents;  // the block of the document, or kContents
  int row = -1;                   // a table's row, 0 its heading row; -1 for other blocks
  bool repeated = false;          // a table's heading row again at the top of a page
  double top = 0;                 // in the page's body, device units
  double from = 0;                // the part of the box shown: all of it unless a paragraph
  double to = 0;                  // runs over a page
};

/// A book laid out on A4 pages: every block measured on its own and placed by the paginator,
/// with the pages of the chapters and of the figures that the contents show.
struct LaidOutBook {
  LaidOutBook();
  LaidOutBook(LaidOutBook&&) noexcept;
  LaidOutBook& operator=(LaidOutBook&&) noexcept;
  ~LaidOutBook();

  double dots_per_mm = 0.0;
  QSizeF body;  // the text's area of a page, device units
  std::vector<std::vector<Placement>> pages;
  std::vector<int> chapter_pages;  // one-based, of each level-1 heading
  std::vector<int> figure_pages;   // one-based, of each figure
  std::vector<std::unique_ptr<Box>> boxes;
};

/// Lays the book out against the metrics of `device` (its resolution decides the units).
LaidOutBook LayOut(const book::Document& document, QPaintDevice& device);

/// The same against the metrics of a device of `dots_per_inch` that paints nothing: the Word
/// file's contents numbered as the PDF of that resolution would be.
LaidOutBook LayOut(const book::Document& document, int dots_per_inch);

/// Draws `figure` into `area` with the figures' own function; false when there is nothing to
/// draw (the program was built without the figures, runs without a QApplication, or the figure's
/// model is empty): the book then leaves the area blank above its caption.
bool DrawFigure(const book::Figure& figure, QPainter& painter, const QRectF& area);

/// Paints the body of page `page` (zero-based): the painter's origin is the paper's corner.
void PaintPage(const LaidOutBook& book, int page, QPainter& painter);

}  // namespace velmora::render
