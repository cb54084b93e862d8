// SPDX-License-Identifier: GPL-3.0-or-later
// A book written as PDF and as Word and read back the way another program would read it.
#include <gtest/gtest.h>

#ifdef VELMORA_BOOK_FIGURES
#include <QApplication>
#else
#include <QGuiApplication>
#endif
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "chain/links.h"
#include "chain/recalculate.h"
#include "chain/scour_summary.h"
#include "common/format_pattern.h"
#include "common/registry.h"
#include "compose/book_figures.h"
#include "compose/press_chapter.h"
#include "compose/project_book.h"
#include "render/book_file.h"
#include "render/book_files.h"
#include "render/book_layout.h"

namespace velmora::render {
namespace {

namespace fs = std::filesystem;
using book::Markup;
using testing::Output;
using testing::Quoted;
using testing::Unzip;

// Two chapters after a cover; the second starts on a page of its own, after a long table, so
// that the contents must say a page other than the first.
book::Document SampleBook() {
  book::Document d;
  d.title = "桥墩冲刷计算书";
  d.page_header = "清水河大桥 <K12+300> & 桥位";
  d.table_of_contents = true;
  d.blocks.push_back(book::Heading{2, "工程名称：清水河大桥"});
  d.blocks.push_back(book::PageBreak{});
  d.blocks.push_back(book::Heading{1, "1 河槽桥墩冲刷"});
  d.blocks.push_back(book::FormulaLine{Markup("h_{b}=K_{ξ}K_{η1}B_{1}^{0.6}(V_{0}−V_{0}′)")});
  book::Table steps{.header = {Markup("步骤"), Markup("项目"), Markup("结果"), Markup("单位")}};
  for (int i = 1; i <= 70; ++i) {
    steps.rows.push_back({Markup(std::to_string(i)), Markup("V_{0}′"),
                          Markup(std::to_string(i) + ".125"), Markup("m/s")});
  }
  steps.rows.push_back({Markup("71"), Markup("h_{p}"), Markup("1.2345"), Markup("m")});
  d.blocks.push_back(steps);
  d.blocks.push_back(book::Note{Markup("液性指数 I_{L}=1.62 超出 0.16～1.19")});
  d.blocks.push_back(book::PageBreak{});
  d.blocks.push_back(book::Heading{1, "2 桥台冲刷"});
  d.blocks.push_back(book::Paragraph{Markup("系数 R^{2/3} 取 0.9876。")});
  d.blocks.push_back(book::SignatureBlock{{{"计算", "张三"}, {"复核", "李四"}, {"审核", ""}}});
  return d;
}

// The frequency curve of a short series, as a project's book draws it.
book::Figure FrequencyFigure() {
  auto project = std::make_shared<Project>();
  for (const auto& [year, flood] : {std::pair{"1970", "2150"},
                                    {"1971", "1480"},
                                    {"1972", "3320"},
                                    {"1973", "8450"},
                                    {"1974", "960"},
                                    {"1975", "2710"}}) {
    project->frequency.rows.push_back({year, flood, "实测"});
  }
  project->frequency.calculated = true;
  return book::ProjectFigure(book::FigureKind::kFrequency, "频率曲线", 0.75, project);
}

// A cover, then `chapters` chapters on pages of their own, each with text that wraps, a formula,
// a table of `rows` rows (some wrapping in their cells) and a note; `figure_after` paragraphs
// into the first chapter, a figure.
book::Document LongBook(int chapters, int rows, int figure_after = -1) {
  book::Document d;
  d.title = "长计算书";
  d.table_of_contents = true;
  d.blocks.push_back(book::Heading{2, "清水河大桥计算书"});
  d.blocks.push_back(book::PageBreak{});
  const std::string words = "冲刷深度按河槽一般冲刷与局部冲刷之和计算，取各式之大值。";
  for (int c = 1; c <= chapters; ++c) {
    if (c > 1) d.blocks.push_back(book::PageBreak{});
    d.blocks.push_back(book::Heading{1, std::to_string(c) + "  第" + std::to_string(c) + "章"});
    for (int p = 0; p < (figure_after < 0 ? 1 : 40); ++p) {
      if (c == 1 && p == figure_after) d.blocks.push_back(FrequencyFigure());
      d.blocks.push_back(book::Paragraph{Markup(words + words + words)});
    }
    d.blocks.push_back(book::Heading{2, "计算过程"});
    d.blocks.push_back(book::FormulaLine{Markup("h_{p}=1.04(A_{d}Q_{2}/Q_{c})^{0.90}")});
    book::Table table{
        .header = {Markup("步骤"), Markup("项目"), Markup("代入数值"), Markup("结果")},
        .widths = {1, 2, 5, 2}};
    for (int r = 1; r <= rows; ++r) {
      const std::string terms = r % 7 == 0 ? "0.278×(28.364−18.355)×89×1.04×0.98×1.21" : "1.5";
      table.rows.push_back({Markup(std::to_string(r)), Markup("V_{0}′"), Markup(terms),
                            Markup(std::to_string(r) + ".125")});
    }
    d.blocks.push_back(table);
    d.blocks.push_back(book::Note{Markup(words)});
  }
  return d;
}

int PageCount(const fs::path& pdf) {
  std::smatch m;
  const std::string info = Output("pdfinfo " + Quoted(pdf));
  return std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(m[1]) : 0;
}

std::string PageText(const fs::path& pdf, int page) {
  const std::string p = std::to_string(page);
  return Output("pdftotext -layout -f " + p + " -l " + p + " " + Quoted(pdf) + " -");
}

// The contents (page 2) name, in order, pages after their own on which each chapter's heading
// (or each figure's caption) stands; the pages `counted` without a PDF, when given, are those.
void ExpectContentsPointAtChapters(const fs::path& pdf, const std::vector<std::string>& titles,
                                   const std::vector<int>& counted = {}) {
  const std::string contents = PageText(pdf, 2);
  int previous = 2;
  for (std::size_t i = 0; i < titles.size(); ++i) {
    const std::string& title = titles[i];
    // pdftotext sets its own spacing between words.
    const std::regex heading(std::regex_replace(title, std::regex(" +"), "\\s*"));
    std::smatch m;
    ASSERT_TRUE(std::regex_search(contents, m, heading)) << title;
    const std::string rest = m.suffix();
    ASSERT_TRUE(std::regex_search(rest, m, std::regex("^[ .]*(\\d+)"))) << title;
    const int page = std::stoi(m[1]);
    EXPECT_GT(page, previous) << title;
    EXPECT_TRUE(std::regex_search(PageText(pdf, page), heading)) << title << " on " << page;
    if (!counted.empty()) {
      EXPECT_EQ(counted.at(i), page) << title;
    }
    previous = page;
  }
}

// A paragraph three pages long, from the top of the first.
book::Document LongParagraph() {
  book::Document d;
  std::string text;
  for (int i = 0; i < 400; ++i) text += "冲刷深度按河槽一般冲刷与局部冲刷之和计算。";
  d.blocks.push_back(book::Paragraph{Markup(text)});
  return d;
}

// Sections of a heading and a paragraph of one to five sentences: some heading comes near the foot
// of a page.
book::Document ShortSections() {
  book::Document d;
  for (int k = 1; k <= 80; ++k) {
    d.blocks.push_back(book::Heading{2, "节 " + std::to_string(k)});
    std::string text;
    for (int i = 0; i <= k % 5; ++i)
      text += "冲刷深度按河槽一般冲刷与局部冲刷之和计算，取各式之大值。";
    d.blocks.push_back(book::Paragraph{Markup(text)});
  }
  return d;
}

// The paginator's placing, against the rules of the book: table rows, formulas, headings and
// figures whole and on their page; a table's heading row above its rows on every page they are
// on; a heading never last on its page; every block placed, in order; the contents' pages those
// on which the chapters and figures stand.
struct PaginatorCase {
  const char* name;
  book::Document document;
  int least_pages;
  int repeated_headings;  // at least
};

void PrintTo(const PaginatorCase& c, std::ostream* os) { *os << c.name; }

class PaginatorTest : public ::testing::TestWithParam<PaginatorCase> {};

TEST_P(PaginatorTest, PlacesEveryBlockByTheRules) {
  const book::Document& d = GetParam().document;
  const LaidOutBook laid = LayOut(d, kPdfDpi);
  ASSERT_GE(static_cast<int>(laid.pages.size()), GetParam().least_pages);
  std::map<std::pair<std::size_t, int>, int> placed;  // (block, row): times
  std::vector<int> chapter_pages;
  std::vector<int> figure_pages;
  std::pair<std::size_t, int> last{0, -1};
  int repeats = 0;
  for (std::size_t p = 0; p < laid.pages.size(); ++p) {
    const std::vector<Placement>& page = laid.pages[p];
    const int number = static_cast<int>(p) + 1;
    std::set<std::size_t> headed;
    for (const Placement& at : page) {
      EXPECT_LE(at.top + at.to - at.from, laid.body.height() + 1e-6) << "page " << number;
      if (at.row == 0) headed.insert(at.block);
      EXPECT_TRUE(at.row <= 0 || headed.count(at.block))
          << "block " << at.block << " page " << number;
      if (at.repeated) ++repeats;
      if (at.repeated || at.block == Placement::kContents) continue;
      const std::pair<std::size_t, int> key{at.block, at.row};
      EXPECT_GE(key, last) << "page " << number;
      last = key;
      ++placed[key];
      const book::Block& block = d.blocks[at.block];
      const auto* heading = std::get_if<book::Heading>(&block);
      const bool cover = at.block < ContentsPosition(d);
      if (heading && heading->level == 1 && !cover) chapter_pages.push_back(number);
      if (std::holds_alternative<book::Figure>(block)) figure_pages.push_back(number);
      if (heading != nullptr && !cover) {
        EXPECT_NE(&at, &page.back()) << heading->text << " alone";
      }
    }
  }
  for (const auto& [key, times] : placed) {
    const book::Block& block = d.blocks[key.first];
    const bool may_run_over =
        std::holds_alternative<book::Paragraph>(block) || std::holds_alternative<book::Note>(block);
    EXPECT_TRUE(times == 1 || may_run_over) << "block " << key.first << " row " << key.second;
  }
  for (std::size_t i = 0; i < d.blocks.size(); ++i) {
    if (std::holds_alternative<book::PageBreak>(d.blocks[i])) continue;
    const auto* table = std::get_if<book::Table>(&d.blocks[i]);
    for (int row = table ? 0 : -1; row <= (table ? static_cast<int>(table->rows.size()) : -1);
         ++row) {
      EXPECT_EQ(placed.count({i, row}), 1u) << "block " << i << " row " << row << " not placed";
    }
  }
  EXPECT_EQ(laid.chapter_pages, chapter_pages);
  EXPECT_EQ(laid.figure_pages, figure_pages);
  EXPECT_GE(repeats, GetParam().repeated_headings);
}

INSTANTIATE_TEST_SUITE_P(
    Books, PaginatorTest,
    ::testing::Values(PaginatorCase{"SixtyPages", LongBook(30, 45), 60, 25},
                      PaginatorCase{"OneLongTable", LongBook(1, 300), 8, 7},
                      // The figure does not fit below the page's paragraphs:
                      // it goes whole, with its caption, to the next page.
                      PaginatorCase{"FigureAfterAFullPage", LongBook(1, 5, 14), 3, 0},
                      PaginatorCase{"ParagraphOverPages", LongParagraph(), 3, 0},
                      PaginatorCase{"HeadingsNearTheFoot", ShortSections(), 4, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class BookFileTest : public ::testing::Test {
 protected:
  fs::path Path(const char* name) const { return fs::path(dir_.path().toStdString()) / name; }
  QTemporaryDir dir_;
};

TEST_F(BookFileTest, PdfHoldsTheNumbersHeaderFooterAndContentsWithFontsEmbedded) {
  const fs::path pdf = Path("书.pdf");
  ASSERT_EQ(WriteBook(SampleBook(), pdf), std::nullopt);
  const int pages = PageCount(pdf);
  ASSERT_GE(pages, 4);  // cover, contents, the long table, chapter 2

  const std::string all = Output("pdftotext " + Quoted(pdf) + " -");
  for (const char* expected :
       {"1.2345", "70.125", "0.9876", "张三", "李四", "注意：", "清水河大桥 <K12+300> & 桥位"}) {
    EXPECT_NE(all.find(expected), std::string::npos) << expected;
  }
  // Sub- and superscripts are typeset, never left as markup.
  EXPECT_EQ(all.find_first_of("^_{}"), std::string::npos);
  for (int page : {1, pages}) {
    // pdftotext drops the spaces between the Latin and the Chinese face.
    const std::string footer =
        "第\\s*" + std::to_string(page) + "\\s*页\\s*共\\s*" + std::to_string(pages) + "\\s*页";
    EXPECT_TRUE(std::regex_search(PageText(pdf, page), std::regex(footer))) << footer;
  }

  // The Word file's contents count their pages as the PDF has them, measuring without painting.
  ExpectContentsPointAtChapters(pdf, {"1 河槽桥墩冲刷", "2 桥台冲刷"},
                                LayOut(SampleBook(), kPdfDpi).chapter_pages);

  EXPECT_EQ(testing::FontsNotEmbedded(pdf), "");
  // The long table's heading row stands again above its rows on the pages after its first.
  int last_rows = 3;
  while (last_rows < pages && PageText(pdf, last_rows).find("70.125") == std::string::npos) {
    ++last_rows;
  }
  EXPECT_GT(last_rows, 3);
  EXPECT_NE(PageText(pdf, last_rows).find("步骤"), std::string::npos);
}

// A figure that does not fit below the page's text stands on the next page whole, drawn as
// vector paths, its caption below it; the contents list it with that page.
TEST_F(BookFileTest, FigureStandsWithItsCaptionAndIsListedInTheContents) {
  const book::Document d = LongBook(1, 5, 14);
  const fs::path pdf = Path("图.pdf");
  ASSERT_EQ(WriteBook(d, pdf), std::nullopt);
  ExpectContentsPointAtChapters(pdf, {"图 1 频率曲线"});
  const int page = LayOut(d, kPdfDpi).figure_pages.at(0);
  const std::string images = Output("pdfimages -list -f " + std::to_string(page) + " -l " +
                                    std::to_string(page) + " " + Quoted(pdf));
  EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 2) << images;  // the heading only
#ifdef VELMORA_BOOK_FIGURES
  EXPECT_NE(PageText(pdf, page).find("实测洪水"), std::string::npos);  // the plot's legend
#endif
}

// What the parts say, read with a real XML parser: the text of <w:t> and <w:instrText>, and the
// targets and names that must meet (relationships, bookmarks).
struct ReadPart {
  std::string text;    // of the runs
  std::string fields;  // the fields' instructions
  std::string error;
  std::vector<std::string> superscripts;  // text of the runs set as superscripts
  std::vector<std::string> attributes;    // Target, w:name of the bookmarks
};

ReadPart Read(const std::string& xml) {
  ReadPart part;
  QXmlStreamReader reader(QByteArray::fromStdString(xml));
  bool superscript = false;
  while (!reader.atEnd()) {
    reader.readNext();
    if (!reader.isStartElement()) continue;
    const QStringView name = reader.qualifiedName();
    if (name == QLatin1String("w:r")) superscript = false;
    if (name == QLatin1String("w:vertAlign")) {
      superscript =
          reader.attributes().value(QLatin1String("w:val")) == QLatin1String("superscript");
    }
    if (name == QLatin1String("Relationship")) {
      part.attributes.push_back(
          reader.attributes().value(QLatin1String("Target")).toString().toStdString());
    }
    if (name == QLatin1String("w:bookmarkStart")) {
      part.attributes.push_back(
          reader.attributes().value(QLatin1String("w:name")).toString().toStdString());
    }
    if (name == QLatin1String("w:instrText")) part.fields += reader.readElementText().toStdString();
    if (name == QLatin1String("w:t")) {
      const std::string text = reader.readElementText().toStdString();
      if (superscript) part.superscripts.push_back(text);
      part.text += text;
    }
  }
  if (reader.hasError()) part.error = reader.errorString().toStdString();
  return part;
}

TEST_F(BookFileTest, DocxIsAWellFormedPackageHoldingTheSameNumbers) {
  book::Document d = SampleBook();
  // Bytes that are not UTF-8 and a control character must not spoil the XML.
  d.blocks.push_back(book::Paragraph{{book::Run{"坏\xff\xfe字节\x01 <&>"}}});
  d.blocks.push_back(FrequencyFigure());
  const fs::path docx = Path("书.docx");
  ASSERT_EQ(WriteBook(d, docx), std::nullopt);
  const std::map<std::string, std::string> parts = Unzip(docx);
  for (const char* name : {"[Content_Types].xml", "_rels/.rels", "word/document.xml",
                           "word/styles.xml", "word/_rels/document.xml.rels", "docProps/core.xml",
                           "word/header1.xml", "word/footer1.xml"}) {
    EXPECT_EQ(parts.count(name), 1u) << name;
  }
  std::map<std::string, ReadPart> read;
  for (const auto& [name, xml] : parts) {
    if (name.starts_with("word/media/")) continue;
    read[name] = Read(xml);
    EXPECT_EQ(read[name].error, "") << name;
  }
  // Every relationship points at a part the package holds.
  for (const std::string& target : read["_rels/.rels"].attributes) {
    EXPECT_EQ(parts.count(target), 1u) << target;
  }
  for (const std::string& target : read["word/_rels/document.xml.rels"].attributes) {
    EXPECT_EQ(parts.count("word/" + target), 1u) << target;
  }

  const ReadPart& body = read["word/document.xml"];
  for (const char* expected : {"1.2345", "70.125", "0.9876", "张三", "注意：", "<&>"}) {
    EXPECT_NE(body.text.find(expected), std::string::npos) << expected;
  }
  EXPECT_EQ(body.text.find_first_of("^_{}"), std::string::npos);
  EXPECT_NE(std::find(body.superscripts.begin(), body.superscripts.end(), "0.6"),
            body.superscripts.end());
  // The contents refer to bookmarks on the chapters' headings.
  EXPECT_NE(std::find(body.attributes.begin(), body.attributes.end(), "_Chapter2"),
            body.attributes.end());
  EXPECT_NE(body.fields.find("PAGEREF _Chapter2"), std::string::npos);

  // The figure: a picture of 300 dpi across the text's width (165 mm), typed and related, inline
  // in the body at that size, its caption below and in the contents.
  const QImage png =
      QImage::fromData(QByteArray::fromStdString(parts.at("word/media/figure1.png")), "PNG");
  EXPECT_EQ(png.width(), 1949);
  EXPECT_EQ(png.height(), 1462);
  EXPECT_NEAR(png.dotsPerMeterX(), 300 / 0.0254, 1);
  EXPECT_NE(parts.at("[Content_Types].xml").find(R"(Extension="png" ContentType="image/png")"),
            std::string::npos);
  const std::string& rels = parts.at("word/_rels/document.xml.rels");
  const std::string& xml = parts.at("word/document.xml");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(
      rels, m, std::regex(R"re(Id="(\w+)" Type="[^"]+/image" Target="media/figure1\.png")re")));
  EXPECT_NE(xml.find("r:embed=\"" + m[1].str() + "\""), std::string::npos);
  EXPECT_NE(xml.find(R"(<wp:extent cx="5940000" cy="4455000"/>)"), std::string::npos);
  EXPECT_NE(body.text.find("图 1 频率曲线"), std::string::npos);
  EXPECT_NE(body.text.find("插    图图 1 频率曲线"), std::string::npos);  // listed, then captioned
  EXPECT_NE(body.fields.find("PAGEREF _Figure1"), std::string::npos);
#ifdef VELMORA_BOOK_FIGURES
  bool drawn = false;
  for (int y = 0; y < png.height() && !drawn; y += 7) {
    for (int x = 0; x < png.width() && !drawn; x += 7)
      drawn = png.pixel(x, y) != qRgb(255, 255, 255);
  }
  EXPECT_TRUE(drawn);
#endif

  EXPECT_EQ(read["word/header1.xml"].text, "清水河大桥 <K12+300> & 桥位");
  EXPECT_EQ(read["word/footer1.xml"].text, "第 1 页 共 1 页");
  EXPECT_EQ(read["word/footer1.xml"].fields, " PAGE  NUMPAGES ");
}

TEST_F(BookFileTest, ProjectBookHasItsCoverChaptersInOrderAndOneSignatureBlock) {
  FormState form31 = DefaultState(*FindWindow("Form31"));
  for (const auto& [control, text] :
       {std::pair{"Text1", "120"}, {"Text2", "850"}, {"Text3", "100"}, {"Text4", "0.6"}}) {
    form31.fields[control] = text;
  }
  const std::vector<book::Document> chapters{
      book::PressChapter(*FindWindow("Form31"), "Command1", form31),
      book::PressChapter(*FindWindow("form3"), "Command1", DefaultState(*FindWindow("form3")))};
  const book::CoverInfo info{.project_name = "清水河大桥工程",
                             .bridge_name = "清水河大桥",
                             .route = "G320 K12+300",
                             .design_unit = "某某设计院",
                             .date = "2026年12月10日",
                             .calculated_by = "张三",
                             .checked_by = "李四",
                             .approved_by = "王五"};
  const fs::path pdf = Path("工程.pdf");
  ASSERT_EQ(WriteBook(book::AssembleProjectBook(info, chapters), pdf), std::nullopt);

  const std::string cover = PageText(pdf, 1);
  for (const char* expected :
       {"清水河大桥计算书", "清水河大桥工程", "G320 K12+300", "某某设计院"}) {
    EXPECT_NE(cover.find(expected), std::string::npos) << expected;
  }
  ExpectContentsPointAtChapters(
      pdf, {"1  利用流域面积比拟法计算设计流量", "2  非粘性土河床桥墩冲刷计算（河槽）"});
  const std::string all = testing::PdfText(pdf);
  EXPECT_NE(all.find("948.261"), std::string::npos);
  // The chapters' own signature lines gave way to the project's.
  EXPECT_EQ(all.find("复核"), all.rfind("复核"));
  EXPECT_NE(PageText(pdf, PageCount(pdf)).find("王五"), std::string::npos);
}

// Notes of many pages are printed whole, each line a paragraph, none cut at a page's foot.
TEST_F(BookFileTest, LongProjectNotesRunOverPagesWhole) {
  Project project;
  project.info.bridge = "清水河大桥";
  for (int i = 1; i <= 60; ++i) {
    project.info.notes += "第" + std::to_string(i) + "段：桥位于河道弯曲段下游，左岸为阶地。" +
                          std::string(i % 2 ? "河床为砂卵石，" : "") + "段末" + std::to_string(i) +
                          "。\r\n";
  }
  const fs::path pdf = Path("备注.pdf");
  ASSERT_EQ(WriteBook(book::AssembleProjectBook({}, {*book::OverviewChapter(project)}), pdf),
            std::nullopt);
  ASSERT_GE(PageCount(pdf), 4);
  const std::string all = testing::PdfText(pdf);
  for (const char* line : {"段末1。", "段末30。", "段末60。"}) {
    EXPECT_NE(all.find(line), std::string::npos) << line;
  }
}

// The pier's chapter carries the chain's doubt about its grain size; the summary closes the book
// with the scour line and the embedment verdict the summary computed.
TEST_F(BookFileTest, ProjectBookNotesTheChainsFlagsAndClosesWithTheScourSummary) {
  Project project;
  EXPECT_EQ(book::ProjectBook(project), std::nullopt);  // nothing calculated
  project.info = {.name = "清水河大桥工程", .bridge = "清水河大桥", .date = "2026年12月10日"};
  WindowState pier{.form = DefaultState(*FindWindow("form3")), .pressed = "Command1"};
  pier.form.fields["Text3"] = "0.04";  // d in mm, below any sand
  project.windows["form3"] = pier;
  project.chain.summary.water_level = "100";
  project.chain.summary.foundations["form3"] = "80";

  const std::optional<book::Document> book = book::ProjectBook(project);
  ASSERT_TRUE(book.has_value());
  Project recalculated = project;
  RecalculateProject(recalculated);
  const chain::ScourSummary summary = chain::SummarizeScour(recalculated);
  ASSERT_EQ(summary.elements.size(), 1u);
  ASSERT_FALSE(summary.flags.empty());
  // Each flag stands among the pier chapter's notes, before the summary's chapter.
  std::vector<std::string> order;
  for (const book::Block& block : book->blocks) {
    if (const auto* h = std::get_if<book::Heading>(&block); h && h->level == 1) {
      order.push_back(h->text);
    } else if (const auto* note = std::get_if<book::Note>(&block)) {
      order.push_back(book::PlainText(note->runs));
    }
  }
  // After 工程概况 and the pier's chapter.
  ASSERT_EQ(order.back(), "3  冲刷汇总及最低冲刷线高程");
  for (const chain::Flag& flag : summary.flags) {
    const auto at = std::find(order.begin(), order.end(), flag.text);
    EXPECT_NE(at, order.end()) << flag.text;
    EXPECT_EQ(std::count(order.begin(), at, order.back()), 0) << flag.text;
  }

  const fs::path pdf = Path("工程.pdf");
  ASSERT_EQ(WriteBook(*book, pdf), std::nullopt);
  const chain::ScourElement& e = summary.elements[0];
  const std::string last = testing::PdfText(pdf);
  for (const std::string& expected :
       {FormatPattern(Real(*e.scour_line), "#####.###"),
        FormatPattern(Real(*e.embedment), "#####.###"), std::string(*e.passes ? "满足" : "不满足"),
        e.formulas[e.governing].name + "（控制）"}) {
    EXPECT_NE(last.find(expected), std::string::npos) << expected;
  }
  // Its figure writes numbers as the tables do: "80", never "80." or ".5".
  const std::regex bare(R"([0-9]\.([^0-9]|$)|(^|[^0-9])\.[0-9])");
  const std::vector<int> figure_pages = LayOut(*book, kPdfDpi).figure_pages;
  ASSERT_FALSE(figure_pages.empty());
  for (const int page : figure_pages) {
    EXPECT_FALSE(std::regex_search(PageText(pdf, page), bare)) << PageText(pdf, page);
  }
}

TEST_F(BookFileTest, AFailedWriteLeavesNoFileAndSaysWhy) {
  std::ofstream(Path("plain")) << "x";
  for (const fs::path& path :
       {Path("书.txt"), Path("plain") / "书.pdf", Path("plain") / "书.docx"}) {
    const std::optional<std::string> reason = WriteBook(SampleBook(), path);
    ASSERT_TRUE(reason.has_value()) << path;
    EXPECT_FALSE(reason->empty());
    EXPECT_FALSE(fs::exists(path)) << path;
  }
}

}  // namespace
}  // namespace velmora::render

int main(int argc, char** argv) {
  // Fonts need a QGuiApplication and the figures' plots a QApplication; no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef VELMORA_BOOK_FIGURES
  QApplication app(argc, argv);
#else
  QGuiApplication app(argc, argv);
#endif
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
