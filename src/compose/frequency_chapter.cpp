// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/frequency_chapter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "book/chapter.h"
#include "common/format_pattern.h"
#include "compose/book_texts.h"

namespace velmora::book {
namespace {

constexpr std::string_view kTitle = "频率分析";

Runs Plain(std::string text) { return {Run{std::move(text)}}; }
Runs Math(std::string_view markup) { return Markup(markup); }

std::string N(double value) { return StepNumber(value); }

// A discharge in the digits the design water level window is handed (a single, three
// decimals), without the pattern's bare point after a whole number.
std::string Discharge(double q) {
  std::string text = FormatPattern(ToSingle(Real(q)), "#####.###");
  if (text.ends_with('.')) text.pop_back();
  if (text.starts_with('.')) text.insert(0, "0");
  if (text.starts_with("-.")) text.insert(1, "0");
  return text;
}

std::string Percent(double p) { return GeneralText(Real(p)); }

void Series(const EmpiricalSeries& s, SampleMethod sample, std::vector<Block>& blocks) {
  blocks.push_back(Heading{2, "洪水系列及经验频率"});
  if (s.a == 0) {
    blocks.push_back(Paragraph{
        Plain("连续系列，实测 n = " + std::to_string(s.n) + " 年；经验频率按数学期望公式：")});
    blocks.push_back(FormulaLine{Math("P_{m} = m/(n + 1)")});
  } else {
    blocks.push_back(Paragraph{Plain("不连续系列：实测期 n = " + std::to_string(s.n) +
                                     " 年，调查考证期 N = " + std::to_string(s.N) +
                                     " 年，特大洪水 a = " + std::to_string(s.a) +
                                     " 次，其中在实测期内 l = " + std::to_string(s.l) +
                                     " 次。经验频率按数学期望公式，特大洪水在 N 年中排位：")});
    blocks.push_back(FormulaLine{Math("P_{M} = M/(N + 1)")});
    if (sample == SampleMethod::kUnified) {
      const double pa = double(s.a) / (s.N + 1);
      blocks.push_back(Paragraph{Plain("其余实测洪水按统一样本法：")});
      blocks.push_back(
          FormulaLine{Math("P_{m} = P_{a} + (1 − P_{a})(m − l)/(n − l + 1)，P_{a} = "
                           "a/(N + 1) = " +
                           N(pa))});
    } else {
      blocks.push_back(Paragraph{Plain("其余实测洪水按独立样本法：")});
      blocks.push_back(FormulaLine{Math("P_{m} = m/(n + 1)")});
    }
  }
  // Ranked as the frequencies were given: the extraordinary floods, then the rest.
  std::vector<std::size_t> order(s.points.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
    const PlottedFlood& a = s.points[x];
    const PlottedFlood& b = s.points[y];
    if (a.extraordinary != b.extraordinary) return a.extraordinary;
    return a.rank < b.rank;
  });
  Table table{.header = {Plain("序号"), Plain("年份"), Math("流量Q（m^{3}/s）"), Plain("类别"),
                         Plain("序位"), Plain("经验频率P（%）")},
              .widths = {0.8, 1, 1.4, 1.2, 1, 1.4}};
  int number = 0;
  for (const std::size_t i : order) {
    const PlottedFlood& p = s.points[i];
    const std::string kind =
        p.flood.kind == FloodKind::kHistorical ? (p.extraordinary ? "历史/特大" : "历史") : "实测";
    table.rows.push_back({Plain(std::to_string(++number)), Plain(std::to_string(p.flood.year)),
                          Plain(GeneralText(Real(p.flood.q))), Plain(kind),
                          Plain((p.extraordinary ? "M = " : "m = ") + std::to_string(p.rank)),
                          Plain(N(p.p_percent))});
  }
  blocks.push_back(std::move(table));
}

void MomentFormulas(const EmpiricalSeries& s, std::vector<Block>& blocks) {
  blocks.push_back(Heading{2, "统计参数"});
  if (s.a == 0) {
    blocks.push_back(Paragraph{Plain("矩法初估：")});
    blocks.push_back(FormulaLine{Math("Q̄ = ΣQ_{i}/n")});
    blocks.push_back(FormulaLine{Math("C_{v} = √[Σ(Q_{i} − Q̄)^{2}/(n − 1)]/Q̄")});
    blocks.push_back(FormulaLine{Math("C_{s} = nΣ(Q_{i} − Q̄)^{3}/[(n − 1)(n − 2)Q̄^{3}C_{v}^{3}]")});
  } else {
    blocks.push_back(Paragraph{Plain("矩法初估（不连续系列，j 为特大洪水，i 为其余实测洪水）：")});
    blocks.push_back(FormulaLine{Math("Q̄ = [ΣQ_{j} + (N − a)/(n − l)·ΣQ_{i}]/N")});
    blocks.push_back(FormulaLine{
        Math("C_{v} = √{[Σ(Q_{j} − Q̄)^{2} + (N − a)/(n − l)·Σ(Q_{i} − Q̄)^{2}]/(N − 1)}/Q̄")});
    blocks.push_back(
        FormulaLine{Math("C_{s} = N[Σ(Q_{j} − Q̄)^{3} + (N − a)/(n − l)·Σ(Q_{i} − "
                         "Q̄)^{3}]/[(N − 1)(N − 2)Q̄^{3}C_{v}^{3}]")});
  }
}

void Fit(const FrequencyResult& fitted, const FrequencyResult& adopted,
         std::vector<Block>& blocks) {
  const char* criterion_formula = "min Σ(Q_{P,i} − Q_{i})^{2}";
  if (fitted.criterion == FitCriterion::kAbsolute) criterion_formula = "min Σ|Q_{P,i} − Q_{i}|";
  if (fitted.criterion == FitCriterion::kRelative) {
    criterion_formula = "min Σ[(Q_{P,i} − Q_{i})/Q_{i}]^{2}";
  }
  blocks.push_back(Paragraph{Plain(
      "适线：频率曲线为皮尔逊III型，Q̄ 取矩法估计值，Cv 与 Cs 按" +
      std::string(CriterionName(fitted.criterion)) + "准则在全部点据上选定（" +
      (fitted.ratio ? "取 Cs = " + N(*fitted.ratio) + "Cv" : std::string("Cs 与 Cv 均由适线确定")) +
      "）：")});
  blocks.push_back(FormulaLine{Math("Q_{P} = Q̄(1 + Φ(P, C_{s})·C_{v}) = Q̄K_{P}")});
  blocks.push_back(FormulaLine{Math(criterion_formula)});

  const Moments& m = fitted.series.moments;
  const CurveParameters moments{m.mean, m.cv, m.cs};
  const double at_moments = CriterionValue(fitted.series, moments, fitted.criterion);
  std::vector<Runs> header{Plain("参数"), Plain("矩法初估"), Plain("适线结果")};
  if (adopted.by_hand) header.push_back(Plain("手动调整（采用）"));
  Table table{.header = std::move(header)};
  const auto row = [&](Runs name, double moment, double fit, double hand) {
    std::vector<Runs> cells{std::move(name), Plain(N(moment)), Plain(N(fit))};
    if (adopted.by_hand) cells.push_back(Plain(N(hand)));
    table.rows.push_back(std::move(cells));
  };
  const CurveParameters& f = fitted.curve;
  const CurveParameters& a = adopted.curve;
  row(Math("Q̄（m^{3}/s）"), m.mean, f.mean, a.mean);
  row(Math("C_{v}"), m.cv, f.cv, a.cv);
  row(Math("C_{s}"), m.cs, f.cs, a.cs);
  row(Math("C_{s}/C_{v}"), m.cs / m.cv, f.cs / f.cv, a.cs / a.cv);
  row(Plain("准则值"), at_moments, fitted.criterion_value, adopted.criterion_value);
  blocks.push_back(std::move(table));
  blocks.push_back(
      Paragraph{Plain(adopted.by_hand ? "采用手动调整的 Cv 与 Cs/Cv。" : "采用适线结果。")});
}

void Design(const FrequencyResult& r, std::optional<double> chosen_p, std::vector<Block>& blocks) {
  blocks.push_back(Heading{2, "设计值"});
  const int level = static_cast<int>(std::lround(r.confidence * 100.0));
  const double z = ConfidenceZ(r.confidence);
  const int years = r.series.RecordYears();
  blocks.push_back(Paragraph{Plain(
      "置信限（双侧 " + std::to_string(level) + "%，即 " + Percent((100.0 - level) / 2.0) +
      "% 与 " + Percent(100.0 - (100.0 - level) / 2.0) +
      "%），按非中心 t 分布的近似式，z = " + N(z) + "，n = " + std::to_string(years) + " 年：")});
  blocks.push_back(FormulaLine{
      Math("K_{U,L} = [Φ ± √(Φ^{2} − ab)]/a，a = 1 − z^{2}/[2(n − 1)]，b = Φ^{2} − z^{2}/n，Q = "
           "Q̄(1 + K·C_{v})")});
  Table table{.header = {Plain("P（%）"), Plain("Φ"), Math("K_{P}"), Math("Q_{P}（m^{3}/s）"),
                         Math("下限（m^{3}/s）"), Math("上限（m^{3}/s）")}};
  const DesignRow* chosen = ChosenRow(r, chosen_p);
  for (const DesignRow& row : r.design) {
    const std::string p = Percent(row.p_percent) + (&row == chosen ? "（采用）" : "");
    table.rows.push_back({Plain(p), Plain(N(row.phi)), Plain(N(row.kp)), Plain(Discharge(row.q)),
                          Plain(Discharge(row.lower)), Plain(Discharge(row.upper))});
  }
  blocks.push_back(std::move(table));
  if (chosen == nullptr) {
    blocks.push_back(Note{Plain("未选定设计频率，设计流量未填入设计水位估算。")});
    return;
  }
  blocks.push_back(Paragraph{Math("采用设计频率 P = " + Percent(chosen->p_percent) +
                                  "%，设计流量 Q_{P} = " + Discharge(chosen->q) +
                                  " m^{3}/s，填入设计水位估算。")});
}

}  // namespace

book::Document FrequencyChapter(const FrequencyTexts& texts) {
  book::Document chapter;
  chapter.title = std::string(kTitle);
  chapter.page_header = chapter.title + std::string(book_texts::kBookSuffix);
  std::vector<Block>& blocks = chapter.blocks;
  blocks.push_back(Heading{1, chapter.title});
  blocks.push_back(Heading{2, "计算依据"});
  blocks.push_back(
      Paragraph{Plain("《公路桥位勘测设计规范》JTJ "
                      "062-91：由实测年最大洪峰流量系列并加入调查历史洪水，按皮尔逊III型"
                      "曲线进行频率分析，以适线法确定统计参数，推求设计流量。")});
  try {
    FrequencyTexts fitted_texts = texts;
    fitted_texts.by_hand.reset();
    const FrequencyResult fitted = AnalyseFrequency(fitted_texts);
    // Fitted and adopted are one analysis unless the curve was set by hand.
    const FrequencyResult adopted = texts.by_hand ? AnalyseFrequency(texts) : fitted;
    Series(adopted.series, texts.sample, blocks);
    MomentFormulas(adopted.series, blocks);
    Fit(fitted, adopted, blocks);
    Design(adopted, texts.chosen_p, blocks);
  } catch (const FrequencyError& e) {
    blocks.push_back(Note{Plain("未能进行频率分析：" + std::string(e.what()))});
  }
  blocks.push_back(SignatureBlock{
      {{std::string(book_texts::kCalculatedBy), ""}, {std::string(book_texts::kCheckedBy), ""}}});
  return chapter;
}

}  // namespace velmora::book
