// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/book_layout.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <climits>
#include <variant>

#ifdef VELMORA_BOOK_FIGURES
#include <QApplication>

#include "figures/book_figure.h"
#endif

namespace velmora::render {

// Something measured once: `before` and `after` are its room above and below, `cuts` the depths
// (from its top, between 0 and `height`) at which it may run over onto the next page.
class Box {
 public:
  virtual ~Box() = default;
  virtual void Paint(QPainter& painter, const LaidOutBook& book) const = 0;

  double before = 0;
  double height = 0;
  double after = 0;
  std::vector<double> cuts;
};

namespace {

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Lengths and fonts at the device's resolution.
class Units {
 public:
  explicit Units(const QPaintDevice& device) : device_(&device), dpi_(device.logicalDpiY()) {}
  double Pt(double points) const { return points * dpi_ / 72.0; }
  // A table rule: a pixel of a 96 dpi screen, as thin as a rule can be and still be seen.
  double Rule() const { return dpi_ / 96.0; }
  QFont Font(double points) const {
    QFont font(TextFamilies());
    font.setPointSizeF(points);
    return {font, device_};
  }
  const QPaintDevice* device() const { return device_; }

 private:
  const QPaintDevice* device_;
  double dpi_;
};

// A paragraph's text set in lines at 120 % of their height.
struct SetText {
  std::unique_ptr<QTextLayout> layout;
  double height = 0;
  std::vector<double> cuts;  // below each line but the last

  void Draw(QPainter& painter, QPointF at) const { layout->draw(&painter, at); }
};

SetText Set(const book::Runs& runs, const QFont& font, const Units& units, double width,
            Qt::Alignment align, double indent = 0) {
  QString text;
  QList<QTextLayout::FormatRange> formats;
  for (const book::Run& run : runs) {
    const qsizetype start = text.size();
    text += Q(run.text);
    if (run.style == book::RunStyle::kPlain && !run.italic) continue;
    QTextCharFormat format;
    if (run.style == book::RunStyle::kSubscript) {
      format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    } else if (run.style == book::RunStyle::kSuperscript) {
      format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    }
    if (run.italic) format.setFontItalic(true);
    formats.append({static_cast<int>(start), static_cast<int>(text.size() - start), format});
  }
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  SetText set;
  set.layout = std::make_unique<QTextLayout>(text, font, units.device());
  QTextOption option(align);
  // Chinese breaks between any two characters; a long number in a narrow cell must break too.
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  set.layout->setTextOption(option);
  set.layout->setFormats(formats);
  set.layout->setCacheEnabled(true);  // painting reuses the shaping
  set.layout->beginLayout();
  double y = 0;
  for (QTextLine line = set.layout->createLine(); line.isValid(); line = set.layout->createLine()) {
    const double x = y == 0 ? indent : 0;
    line.setLineWidth(std::max(1.0, width - x));
    line.setPosition(QPointF(x, y));
    y += line.height() * 1.2;
    set.cuts.push_back(y);
  }
  set.layout->endLayout();
  if (!set.cuts.empty()) set.cuts.pop_back();
  set.height = y;
  return set;
}

// A paragraph, a heading, a formula line or a note: one text, set in from the left by `left`.
class TextBox final : public Box {
 public:
  // `cut`: a paragraph or a note may run over a page between its lines.
  TextBox(SetText text, double left, bool cut) : text_(std::move(text)), left_(left) {
    height = text_.height;
    if (cut) cuts = text_.cuts;
  }
  void Paint(QPainter& painter, const LaidOutBook&) const override {
    text_.Draw(painter, QPointF(left_, 0));
  }

 private:
  SetText text_;
  double left_;
};

// One row of a table: its cells side by side, each padded, all as tall as the tallest.
class RowBox final : public Box {
 public:
  struct Cell {
    SetText text;
    double x = 0;
    double width = 0;
    double pad_right = 0;
    bool line_below = false;  // a line to sign on
  };

  RowBox(std::vector<Cell> cells, double padding, double rule, bool ruled, bool tinted)
      : cells_(std::move(cells)), padding_(padding), rule_(rule), ruled_(ruled), tinted_(tinted) {
    double tallest = 0;
    for (const Cell& cell : cells_) tallest = std::max(tallest, cell.text.height);
    height = tallest + 2 * padding_;
  }

  void Paint(QPainter& painter, const LaidOutBook&) const override {
    for (const Cell& cell : cells_) {
      if (tinted_) painter.fillRect(QRectF(cell.x, 0, cell.width, height), QColor(230, 230, 230));
      cell.text.Draw(painter, QPointF(cell.x + padding_, padding_));
    }
    painter.save();
    painter.setPen(QPen(Qt::black, rule_, Qt::SolidLine, Qt::FlatCap));
    if (ruled_ && !cells_.empty()) {
      const double right = cells_.back().x + cells_.back().width;
      painter.drawLine(QPointF(0, 0), QPointF(right, 0));
      painter.drawLine(QPointF(0, height), QPointF(right, height));
      painter.drawLine(QPointF(0, 0), QPointF(0, height));
      for (const Cell& cell : cells_) {
        painter.drawLine(QPointF(cell.x + cell.width, 0), QPointF(cell.x + cell.width, height));
      }
    }
    for (const Cell& cell : cells_) {
      if (cell.line_below) {
        painter.drawLine(QPointF(cell.x, height), QPointF(cell.x + cell.width, height));
      }
    }
    painter.restore();
  }

 private:
  std::vector<Cell> cells_;
  double padding_;
  double rule_;
  bool ruled_;
  bool tinted_;
};

// A line of the contents: a chapter's title or a figure's caption, and its page, which is known
// only once the book is placed; the number never needs a line of its own.
class ContentsBox final : public Box {
 public:
  ContentsBox(SetText title, const QFont& font, double width, double padding, bool figure,
              std::size_t index)
      : title_(std::move(title)),
        font_(font),
        width_(width),
        padding_(padding),
        figure_(figure),
        index_(index) {
    height = title_.height + 2 * padding_;
  }

  void Paint(QPainter& painter, const LaidOutBook& book) const override {
    title_.Draw(painter, QPointF(padding_, padding_));
    const std::vector<int>& pages = figure_ ? book.figure_pages : book.chapter_pages;
    if (index_ >= pages.size()) return;
    painter.setFont(font_);
    painter.drawText(QRectF(0, padding_, width_ - padding_, height), Qt::AlignRight | Qt::AlignTop,
                     QString::number(pages[index_]));
  }

 private:
  SetText title_;
  QFont font_;
  double width_;
  double padding_;
  bool figure_;
  std::size_t index_;
};

// A figure across the text's width at its aspect, its caption centred below.
class FigureBox final : public Box {
 public:
  FigureBox(book::Figure figure, QRectF area, SetText caption, double gap)
      : figure_(std::move(figure)), area_(area), caption_(std::move(caption)), gap_(gap) {
    height = area_.bottom() + gap_ + caption_.height;
  }

  void Paint(QPainter& painter, const LaidOutBook&) const override {
    painter.save();
    DrawFigure(figure_, painter, area_);
    painter.restore();
    caption_.Draw(painter, QPointF(0, area_.bottom() + gap_));
  }

 private:
  book::Figure figure_;
  QRectF area_;
  SetText caption_;
  double gap_;
};

// What the paginator places: a box and what it belongs to.
struct Item {
  Box* box = nullptr;
  std::size_t block = Placement::kContents;
  int row = -1;
  bool keep_with_next = false;  // a heading, a table's heading row
  bool break_before = false;
  std::size_t heading_row = 0;  // for a table's row: the item of the table's heading row
  int chapter = -1;             // the level-1 heading's index
  int figure = -1;
};

// Turns the blocks into measured boxes, each on its own.
class Measurer {
 public:
  Measurer(const QPaintDevice& device, double width, double page_height,
           std::vector<std::unique_ptr<Box>>& boxes)
      : units_(device),
        width_(width),
        page_height_(page_height),
        boxes_(boxes),
        body_(units_.Font(kBodyPoints)) {}

  void Add(const book::Block& block, std::size_t index, bool cover) {
    cover_ = cover;
    block_ = index;
    std::visit([this](const auto& b) { AddBlock(b); }, block);
  }

  void AddContents(const std::vector<std::string>& chapters,
                   const std::vector<std::string>& figures) {
    block_ = Placement::kContents;
    const QFont title = units_.Font(kHeadingPoints[0]);
    Push(Text(book::Runs{{std::string(kContentsTitle)}}, title, Qt::AlignCenter), 0, Pt(12))
        .keep_with_next = true;
    for (std::size_t i = 0; i < chapters.size(); ++i) PushContentsLine(chapters[i], false, i);
    if (!figures.empty()) {
      Push(Text(book::Runs{{std::string(kFiguresTitle)}}, units_.Font(kHeadingPoints[1]),
                Qt::AlignCenter),
           Pt(12), Pt(6));
      items_.back().keep_with_next = true;
      for (std::size_t i = 0; i < figures.size(); ++i) PushContentsLine(figures[i], true, i);
    }
    AddBlock(book::PageBreak{});
  }

  std::vector<Item> Take() { return std::move(items_); }

 private:
  double Pt(double points) const { return units_.Pt(points); }

  SetText Text(const book::Runs& runs, const QFont& font, Qt::Alignment align, double left = 0,
               double indent = 0) const {
    return Set(runs, font, units_, width_ - left, align, indent);
  }

  Item& Push(SetText text, double before, double after, double left = 0, bool cut = false) {
    return Push(std::make_unique<TextBox>(std::move(text), left, cut), before, after);
  }

  Item& Push(std::unique_ptr<Box> box, double before, double after) {
    box->before = before;
    box->after = after;
    Item item{.box = box.get(), .block = block_, .break_before = break_before_};
    break_before_ = false;
    boxes_.push_back(std::move(box));
    items_.push_back(item);
    return items_.back();
  }

  void PushContentsLine(const std::string& title, bool figure, std::size_t index) {
    const double padding = Pt(2.5);
    const double title_width = 0.9 * width_;
    // A caption may hold sub- and superscripts; a heading is plain text.
    SetText text = Set(figure ? book::Markup(title) : book::Runs{{title}}, body_, units_,
                       title_width - 2 * padding, Qt::AlignLeft);
    Push(std::make_unique<ContentsBox>(std::move(text), body_, width_, padding, figure, index), 0,
         0);
  }

  void AddBlock(const book::Heading& heading) {
    if (cover_) {
      Push(Text(book::Runs{{heading.text}}, units_.Font(kCoverTitlePoints), Qt::AlignCenter),
           Pt(kCoverTitlePoints * 5), Pt(kCoverTitlePoints * 3));
      return;
    }
    const int level = std::clamp(heading.level, 1, 3);
    Item& item = Push(Text(book::Runs{{heading.text}}, units_.Font(kHeadingPoints[level - 1]),
                           level == 1 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignAbsolute),
                      Pt(level == 1 ? 6 : 9), Pt(6));
    item.keep_with_next = true;
    if (level == 1) item.chapter = chapters_++;
  }

  void AddBlock(const book::Paragraph& paragraph) {
    if (cover_) {
      Push(Text(paragraph.runs, units_.Font(kCoverLinePoints), Qt::AlignLeft | Qt::AlignAbsolute,
                Pt(kCoverIndentPoints)),
           0, Pt(kCoverLinePoints), Pt(kCoverIndentPoints));
      return;
    }
    // Indented by two characters, as Chinese text is set.
    Push(Text(paragraph.runs, body_, Qt::AlignLeft | Qt::AlignAbsolute, 0, Pt(2 * kBodyPoints)), 0,
         Pt(3), 0, true);
  }

  void AddBlock(const book::FormulaLine& formula) {
    Push(Text(formula.runs, body_, Qt::AlignCenter), Pt(3), Pt(3));
  }

  void AddBlock(const book::Note& note) {
    book::Runs runs = note.runs;
    if (!book::PlainText(runs).starts_with(kNotePrefix)) {
      runs.insert(runs.begin(), book::Run{std::string(kNotePrefix)});
    }
    const double left = Pt(2 * kBodyPoints);
    Push(Text(runs, body_, Qt::AlignLeft | Qt::AlignAbsolute, left), Pt(2), Pt(2), left, true);
  }

  // Column widths from relative shares; equal columns when they are missing or do not add up.
  std::vector<double> Columns(std::size_t count, const std::vector<double>& shares) const {
    std::vector<double> widths(count, width_ / static_cast<double>(count));
    double total = 0;
    if (shares.size() == count) {
      for (double w : shares) total += std::max(w, 0.0);
    }
    if (total > 0) {
      for (std::size_t i = 0; i < count; ++i) widths[i] = width_ * std::max(shares[i], 0.0) / total;
    }
    return widths;
  }

  void AddBlock(const book::Table& table) {
    const std::size_t columns = table.header.size();
    if (columns == 0) return;
    const std::vector<double> widths = Columns(columns, table.widths);
    const double padding = Pt(2.5);
    const std::size_t heading_row = items_.size();
    for (std::size_t row = 0; row <= table.rows.size(); ++row) {
      const std::vector<book::Runs>& cells = row == 0 ? table.header : table.rows[row - 1];
      std::vector<RowBox::Cell> set;
      double x = 0;
      for (std::size_t column = 0; column < columns; ++column) {
        book::Runs runs;
        if (column < cells.size()) {
          runs = row == 0 ? cells[column] : book::BreakableBetweenTerms(cells[column]);
        }
        set.push_back(
            {.text = Set(runs, body_, units_, widths[column] - 2 * padding, Qt::AlignCenter),
             .x = x,
             .width = widths[column]});
        x += widths[column];
      }
      auto box = std::make_unique<RowBox>(std::move(set), padding, units_.Rule(), true, row == 0);
      Item& item = Push(std::move(box), row == 0 ? Pt(3) : 0, row == table.rows.size() ? Pt(3) : 0);
      item.row = static_cast<int>(row);
      item.heading_row = heading_row;
      item.keep_with_next = row == 0;  // never a heading row alone at a page's foot
    }
  }

  void AddBlock(const book::SignatureBlock& signatures) {
    const std::size_t roles = signatures.roles.size();
    if (roles == 0) return;
    const double share = width_ / static_cast<double>(roles);
    const double padding = Pt(2.5);
    std::vector<RowBox::Cell> cells;
    for (std::size_t i = 0; i < roles; ++i) {
      const auto& [role, name] = signatures.roles[i];
      const double x = share * static_cast<double>(i);
      const double label = 0.35 * share;
      cells.push_back({.text = Set(book::Runs{{role + "："}}, body_, units_, label - 2 * padding,
                                   Qt::AlignRight | Qt::AlignAbsolute),
                       .x = x,
                       .width = label});
      // The name stands on the line to sign on.
      const double line = share - label;
      cells.push_back({.text = Set(book::Runs{{name}}, body_, units_,
                                   line - padding - std::max(padding, Pt(12)), Qt::AlignCenter),
                       .x = x + label,
                       .width = line,
                       .line_below = true});
    }
    Push(std::make_unique<RowBox>(std::move(cells), padding, units_.Rule(), false, false), Pt(24),
         Pt(3));
  }

  void AddBlock(const book::Figure& figure) {
    const int number = ++figures_;
    SetText caption = Text(book::Markup("图 " + std::to_string(number) + " " + figure.caption),
                           body_, Qt::AlignCenter);
    const double gap = Pt(3);
    // A figure taller than a page is narrowed to the page, keeping its aspect.
    const double room = page_height_ - Pt(6) - Pt(6) - gap - caption.height;
    const double aspect = figure.aspect > 0 ? figure.aspect : 0.5;
    double width = width_;
    double height = width * aspect;
    if (height > room && room > 0) {
      height = room;
      width = height / aspect;
    }
    Item& item =
        Push(std::make_unique<FigureBox>(figure, QRectF((width_ - width) / 2, 0, width, height),
                                         std::move(caption), gap),
             Pt(6), Pt(6));
    item.figure = number - 1;
  }

  void AddBlock(const book::PageBreak&) { break_before_ = true; }

  Units units_;
  double width_;
  double page_height_;
  std::vector<std::unique_ptr<Box>>& boxes_;
  QFont body_;
  std::vector<Item> items_;
  std::size_t block_ = 0;
  bool cover_ = false;
  bool break_before_ = false;
  int chapters_ = 0;
  int figures_ = 0;
};

// Places the items page after page: each where the last one ended, on the next page when it
// does not fit, a paragraph cut between its lines, a table's heading row again above its rows on
// every page they run onto.
class Paginator {
 public:
  Paginator(const std::vector<Item>& items, double page_height, LaidOutBook& book)
      : items_(items), page_height_(page_height), book_(book) {
    book_.pages.emplace_back();
  }

  void Run() {
    for (std::size_t i = 0; i < items_.size(); ++i) Place(i);
  }

 private:
  std::vector<Placement>& Page() { return book_.pages.back(); }

  void NewPage() {
    book_.pages.emplace_back();
    y_ = 0;
  }

  // The least room item `i` needs on a page, with what it must not be parted from.
  double Least(std::size_t i, int depth = 0) const {
    if (i >= items_.size() || items_[i].break_before || depth > 8) return 0;
    const Box& box = *items_[i].box;
    const double own = box.before + (box.cuts.empty() ? box.height : box.cuts.front());
    return own + (items_[i].keep_with_next ? box.after + Least(i + 1, depth + 1) : 0);
  }

  void Put(const Item& item, double top, double from, double to, bool repeated = false) {
    Page().push_back(Placement{.box = item.box,
                               .block = item.block,
                               .row = item.row,
                               .repeated = repeated,
                               .top = top,
                               .from = from,
                               .to = to});
  }

  void Place(std::size_t i) {
    const Item& item = items_[i];
    const Box& box = *item.box;
    if (item.break_before && !Page().empty()) NewPage();
    const double need =
        box.before + box.height + (item.keep_with_next ? box.after + Least(i + 1) : 0);
    double from = 0;
    if (y_ + need > page_height_) {
      from = Cut(item);
      if (from == 0 && !Page().empty()) {
        NewPage();
        from = Cut(item);  // a paragraph taller than a whole page
      }
    }
    // A table's rows carried onto a new page have their heading row above them.
    if (item.row > 0 && Page().empty()) {
      const Item& heading = items_[item.heading_row];
      Put(heading, 0, 0, heading.box->height, true);
      y_ = heading.box->height;
    }
    const double top = from > 0 ? 0 : y_ + box.before;
    Put(item, top, from, box.height);
    y_ = top + (box.height - from) + box.after;
    if (item.chapter >= 0) book_.chapter_pages.push_back(static_cast<int>(book_.pages.size()));
    if (item.figure >= 0) book_.figure_pages.push_back(static_cast<int>(book_.pages.size()));
  }

  // Places as many of a paragraph's lines as fit here and on whole pages after; returns where
  // the rest starts on the new page, 0 when no line fits here.
  double Cut(const Item& item) {
    const Box& box = *item.box;
    double from = 0;
    double top = y_ + box.before;
    while (top + (box.height - from) > page_height_) {
      double cut = 0;
      for (double c : box.cuts) {
        if (c > from && c - from <= page_height_ - top) cut = c;
      }
      if (cut == 0) break;
      Put(item, top, from, cut);
      NewPage();
      from = cut;
      top = 0;
    }
    return from;
  }

  const std::vector<Item>& items_;
  double page_height_;
  LaidOutBook& book_;
  double y_ = 0;
};

// A device that only tells its resolution: fonts measured for it as for a PDF of that resolution.
class MetricsDevice final : public QPaintDevice {
 public:
  explicit MetricsDevice(int dots_per_inch) : dpi_(dots_per_inch) {}
  QPaintEngine* paintEngine() const override { return nullptr; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return static_cast<int>(kPageWidthMm * dpi_ / 25.4);
      case PdmHeight:
        return static_cast<int>(kPageHeightMm * dpi_ / 25.4);
      case PdmWidthMM:
        return static_cast<int>(kPageWidthMm);
      case PdmHeightMM:
        return static_cast<int>(kPageHeightMm);
      case PdmNumColors:
        return INT_MAX;
      case PdmDepth:
        return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return dpi_;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
  }

 private:
  int dpi_;
};

}  // namespace

LaidOutBook::LaidOutBook() = default;
LaidOutBook::LaidOutBook(LaidOutBook&&) noexcept = default;
LaidOutBook& LaidOutBook::operator=(LaidOutBook&&) noexcept = default;
LaidOutBook::~LaidOutBook() = default;

QStringList TextFamilies() {
  return {QStringLiteral("DejaVu Serif"), QStringLiteral("AR PL UMing CN"),
          QStringLiteral("Noto Serif CJK SC")};
}

std::string FooterText(int page, int pages) {
  return "第 " + std::to_string(page) + " 页 共 " + std::to_string(pages) + " 页";
}

std::vector<std::string> ChapterTitles(const book::Document& document) {
  std::vector<std::string> titles;
  for (const book::Block& block : document.blocks) {
    const auto* heading = std::get_if<book::Heading>(&block);
    if (heading != nullptr && heading->level <= 1) titles.push_back(heading->text);
  }
  return titles;
}

std::vector<std::string> FigureCaptions(const book::Document& document) {
  std::vector<std::string> captions;
  for (const book::Block& block : document.blocks) {
    if (const auto* figure = std::get_if<book::Figure>(&block)) {
      captions.push_back("图 " + std::to_string(captions.size() + 1) + " " + figure->caption);
    }
  }
  return captions;
}

std::size_t ContentsPosition(const book::Document& document) {
  for (std::size_t i = 0; i < document.blocks.size(); ++i) {
    const book::Block& block = document.blocks[i];
    const auto* heading = std::get_if<book::Heading>(&block);
    if (heading != nullptr && heading->level <= 1) return 0;
    if (std::holds_alternative<book::PageBreak>(block)) return i + 1;
  }
  return 0;
}

bool DrawFigure(const book::Figure& figure, QPainter& painter, const QRectF& area) {
#ifdef VELMORA_BOOK_FIGURES
  // The plots are widgets: without a QApplication they would abort the program, not just the
  // figure.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return false;
  return PaintBookFigure(figure, painter, area);
#else
  static_cast<void>(figure);
  static_cast<void>(painter);
  static_cast<void>(area);
  return false;
#endif
}

LaidOutBook LayOut(const book::Document& document, QPaintDevice& device) {
  LaidOutBook book;
  book.dots_per_mm = device.logicalDpiY() / 25.4;
  book.body = QSizeF((kPageWidthMm - kLeftMm - kRightMm) * book.dots_per_mm,
                     (kPageHeightMm - kTopMm - kBottomMm) * book.dots_per_mm);

  Measurer measurer(device, book.body.width(), book.body.height(), book.boxes);
  const std::size_t contents_at =
      document.table_of_contents ? ContentsPosition(document) : document.blocks.size() + 1;
  // The contents' lines are measured before any page is known: their numbers never wrap.
  const auto add_contents = [&] {
    measurer.AddContents(ChapterTitles(document), FigureCaptions(document));
  };
  for (std::size_t i = 0; i < document.blocks.size(); ++i) {
    if (i == contents_at) add_contents();
    measurer.Add(document.blocks[i], i, i < contents_at && contents_at <= document.blocks.size());
  }
  if (contents_at == document.blocks.size()) add_contents();

  const std::vector<Item> items = measurer.Take();
  Paginator(items, book.body.height(), book).Run();
  return book;
}

LaidOutBook LayOut(const book::Document& document, int dots_per_inch) {
  MetricsDevice device(dots_per_inch);
  return LayOut(document, device);
}

void PaintPage(const LaidOutBook& book, int page, QPainter& painter) {
  if (page < 0 || page >= static_cast<int>(book.pages.size())) return;
  const double left = kLeftMm * book.dots_per_mm;
  const double top = kTopMm * book.dots_per_mm;
  for (const Placement& placed : book.pages[static_cast<std::size_t>(page)]) {
    painter.save();
    painter.translate(left, top + placed.top - placed.from);
    if (placed.from > 0 || placed.to < placed.box->height) {
      // A paragraph's lines on this page, not those before or after.
      painter.setClipRect(
          QRectF(-left, placed.from, book.body.width() + 2 * left, placed.to - placed.from));
    }
    painter.setPen(Qt::black);
    placed.box->Paint(painter, book);
    painter.restore();
  }
}

}  // namespace velmora::render
