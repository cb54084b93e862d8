// SPDX-License-Identifier: GPL-3.0-or-later
#include "chain/quantities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

namespace velmora::chain {
namespace {

using enum Quantity;
constexpr QuantityRole kSource = QuantityRole::kProduces;
constexpr QuantityRole kLink = QuantityRole::kFollows;
constexpr QuantityRole kHeld = QuantityRole::kHolds;

struct TaggedRow {
  QuantityRole role;
  const char* form;
  const char* control;
  Quantity quantity;
  const char* unit;
  const char* caption = "";  // a source's, as tooltips show it
  bool full_digits = false;
};

// Every field the chain knew when its tables were written by hand, and the layout's and the
// deck's since; the windows' tags must give these and no others.
const TaggedRow kRows[] = {
    {kSource, "Form2", "Text13", kQp, "m³/s", "设计水位估算 设计流量Qp"},
    {kSource, "Form2", "Text14", kQc, "m³/s", "设计水位估算 河槽流量Qc"},
    {kSource, "Form2", "Text18", kQt, "m³/s", "设计水位估算 河滩流量Qt"},
    {kSource, "Form2", "Text3", kBc, "m", "设计水位估算 河槽过水断面宽度Bc"},
    {kSource, "Form2", "Text8", kBt, "m", "设计水位估算 河滩过水断面宽度Bt"},
    {kSource, "Form2", "Text15", kVc, "m/s", "设计水位估算 河槽平均流速Vc"},
    {kSource, "Form2", "Text19", kVt, "m/s", "设计水位估算 河滩平均流速Vt"},
    {kSource, "Form2", "Text16", kHcm, "m", "设计水位估算 河槽最大水深hcm"},
    {kSource, "Form2", "Text17", kHcq, "m", "设计水位估算 河槽平均水深hcj"},
    {kSource, "Form2", "Text20", kHtm, "m", "设计水位估算 河滩最大水深htm"},
    {kSource, "Form2", "Text21", kHtq, "m", "设计水位估算 河滩平均水深htj"},
    {kSource, "ScourSummary", "H", kH, "m", "冲刷汇总及最低冲刷线高程 设计水位标高H"},
    {kSource, "form3", "Text3", kD, "mm", "非粘性土河床桥墩冲刷计算（河槽） 河床平均粒径d"},
    {kSource, "FormLayout", "Text8", kBcg, "m", "桥孔布置 河槽宽度Bcg"},
    {kSource, "FormLayout", "Text22", kBcj, "m", "桥孔布置 河槽桥孔过水净宽Bcj"},
    {kSource, "FormLayout", "Text24", kBtj, "m", "桥孔布置 河滩桥孔过水净宽Btj"},
    {kSource, "FormLayout", "Text3", kB1, "m", "桥孔布置 桥墩宽度b"},
    {kSource, "FormLayout", "Text20", kVq, "m/s", "桥孔布置 桥下平均流速Vq"},
    {kSource, "FormLayout", "Text21", kMu, "", "桥孔布置 桥墩水流侧向压缩系数μ"},
    {kSource, "FormLayout", "Text23", kBtg, "m", "桥孔布置 桥长范围内河滩宽度Btg"},
    {kSource, "FormLayout", "Text25", kLambda, "", "桥孔布置 桥墩阻水面积比λ"},
    {kSource, "FormDeck", "Text29", kHmin, "m", "桥面最低高程 桥面最低高程Hmin"},
    {kSource, "Form35", "Text6", kLj, "m", "桥孔长度的计算—河槽宽度公式 桥孔最小净长"},
    {kSource, "Form36", "Text5", kLj, "m", "桥孔长度的计算—单宽流量公式 桥孔最小净长度"},
    {kSource, "Form45", "Text6", kLj, "m", "桥孔长度的计算—输沙平衡公式 桥孔最小净长度Lj"},
    {kLink, "form3", "Text4", kBcg, "m"},
    {kLink, "form3", "Text5", kBcj, "m"},
    {kLink, "form3", "Text6", kLambda, ""},
    {kLink, "form3", "Text7", kMu, ""},
    {kLink, "form3", "Text12", kB1, "m"},
    {kLink, "Form19", "Text4", kBtj, "m"},
    {kLink, "Form19", "Text23", kMu, ""},
    {kLink, "Form19", "Text13", kB1, "m"},
    {kLink, "form1", "Text4", kBcj, "m"},
    {kLink, "form1", "Text5", kMu, ""},
    {kLink, "form1", "Text9", kB1, "m"},
    {kLink, "form1", "Text13", kBtj, "m"},
    {kLink, "form1", "Text14", kMu, ""},
    {kLink, "form1", "Text18", kB1, "m"},
    {kLink, "FormLayout", "Text7", kLj, "m"},
    {kLink, "FormDeck", "Text3", kVq, "m/s"},
    {kLink, "form3", "Text25", kQp, "m³/s"},
    {kLink, "form3", "Text24", kQt, "m³/s"},
    {kLink, "form3", "Text26", kBc, "m"},
    {kLink, "Form19", "Text1", kQp, "m³/s"},
    {kLink, "Form19", "Text2", kQt, "m³/s"},
    {kLink, "Form19", "Text3", kQc, "m³/s"},
    {kLink, "Form19", "Text5", kHtm, "m"},
    {kLink, "Form19", "Text6", kHtq, "m"},
    {kLink, "Form35", "Text1", kQp, "m³/s"},
    {kLink, "Form35", "Text2", kQc, "m³/s"},
    {kLink, "Form35", "Text3", kBc, "m"},
    {kLink, "Form36", "Text1", kQp, "m³/s"},
    {kLink, "Form36", "Text2", kQc, "m³/s"},
    {kLink, "Form36", "Text3", kQt, "m³/s"},
    {kLink, "Form45", "Text1", kQp, "m³/s"},
    {kLink, "Form45", "Text4", kD, "m", "", true},
    {kLink, "Form29", "Text11", kH, "m"},
    {kLink, "FormLayout", "Text5", kH, "m"},
    {kLink, "FormLayout", "Text6", kQp, "m³/s"},
    {kLink, "FormDeck", "Text1", kH, "m"},
    {kLink, "FormDeck", "Text2", kVc, "m/s"},
    {kLink, "FormDeck", "Text4", kD, "mm"},
    {kLink, "Form30", "Text7", kH, "m"},
    {kHeld, "form3", "Text1", kQc, "m³/s"},
    {kHeld, "form3", "Text2", kVc, "m/s"},
    {kHeld, "form3", "Text8", kHcm, "m"},
    {kHeld, "form3", "Text9", kHcq, "m"},
    {kHeld, "Form19", "Text8", kD, "mm"},
    {kHeld, "form1", "Text1", kQc, "m³/s"},
    {kHeld, "form1", "Text2", kHcm, "m"},
    {kHeld, "form1", "Text3", kHcq, "m"},
    {kHeld, "form1", "Text10", kQt, "m³/s"},
    {kHeld, "form1", "Text11", kHtm, "m"},
    {kHeld, "form1", "Text12", kHtq, "m"},
    {kHeld, "Form29", "Text8", kD, "m"},
};

class TaggedFieldTest : public testing::TestWithParam<TaggedRow> {};

TEST_P(TaggedFieldTest, DerivedFromTheWindowsTags) {
  const TaggedRow& row = GetParam();
  const auto at = [&](const QuantityField& f) {
    return f.form == row.form && f.control == row.control;
  };
  const QuantityField* field = nullptr;
  if (row.role == kSource) {
    const auto s = std::find_if(Sources().begin(), Sources().end(),
                                [&](const Source& s) { return at(s.field); });
    ASSERT_NE(s, Sources().end());
    EXPECT_EQ(s->caption, row.caption);
    field = &s->field;
  } else if (row.role == kLink) {
    const Link* link = LinkAt(row.form, row.control);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->full_digits, row.full_digits);
    field = &link->field;
  } else {
    const auto h = std::find_if(HeldFields().begin(), HeldFields().end(), at);
    ASSERT_NE(h, HeldFields().end());
    field = &*h;
  }
  EXPECT_EQ(field->quantity, row.quantity);
  EXPECT_EQ(field->unit, row.unit);
}

INSTANTIATE_TEST_SUITE_P(Chain, TaggedFieldTest, testing::ValuesIn(kRows), [](const auto& info) {
  const char* role = info.param.role == kSource ? "Produces"
                     : info.param.role == kLink ? "Follows"
                                                : "Holds";
  return std::string(role) + info.param.form + info.param.control;
});

// With every row found above, equal counts leave no tagged field beyond the rows.
TEST(QuantityTagsTest, NoFieldBeyondTheRows) {
  const auto rows = [](QuantityRole role) {
    return static_cast<std::size_t>(
        std::count_if(std::begin(kRows), std::end(kRows), [&](auto& r) { return r.role == role; }));
  };
  EXPECT_EQ(Sources().size(), rows(kSource));
  EXPECT_EQ(Links().size(), rows(kLink));
  EXPECT_EQ(HeldFields().size(), rows(kHeld));
}

// A follower takes its producer's value, converted into its own unit; only Lj has several
// producers, one per opening window, any of which the layout may take.
TEST(QuantityTagsTest, EveryFollowerHasAProducerInAConvertibleUnit) {
  std::map<Quantity, int> producers;
  for (const Source& s : Sources()) ++producers[s.field.quantity];
  for (const auto& [quantity, count] : producers) {
    EXPECT_EQ(count, quantity == kLj ? 3 : 1) << int(quantity);
  }
  for (const Link& link : Links()) {
    const std::vector<const Source*> sources = SourcesOf(link.field.quantity);
    EXPECT_FALSE(sources.empty()) << link.field.form << "." << link.field.control;
    for (const Source* source : sources) {
      EXPECT_TRUE(UnitFactor(source->field.unit, link.field.unit))
          << link.field.form << "." << link.field.control << ": " << source->field.unit << " → "
          << link.field.unit;
    }
  }
}

struct UnitCase {
  const char* name;
  const char* from;
  const char* to;
  std::optional<double> factor;
};
class UnitFactorTest : public testing::TestWithParam<UnitCase> {};

// Exact: the grain size link's digits depend on 0.001 being the one double nearest it.
TEST_P(UnitFactorTest, LengthsConvertOtherUnitsOnlyIntoThemselves) {
  EXPECT_EQ(UnitFactor(GetParam().from, GetParam().to), GetParam().factor);
}

INSTANTIATE_TEST_SUITE_P(Units, UnitFactorTest,
                         testing::Values(UnitCase{"MillimetresToMetres", "mm", "m", 0.001},
                                         UnitCase{"MetresToMillimetres", "m", "mm", 1000.0},
                                         UnitCase{"DischargeToItself", "m³/s", "m³/s", 1.0},
                                         UnitCase{"DischargeToLength", "m³/s", "m", std::nullopt},
                                         UnitCase{"LengthToVelocity", "m", "m/s", std::nullopt},
                                         UnitCase{"MillimetresToDischarge", "mm", "m³/s",
                                                  std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::chain
