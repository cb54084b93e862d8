// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/table.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velmora {
namespace {

// The value a field takes from a cell, as the reference tables hold their cells.
struct CellValueCase {
  const char* name;
  TableCell cell;
  std::optional<std::string> value;
};

void PrintTo(const CellValueCase& c, std::ostream* os) { *os << c.name; }

TableCell Text(const char* text, CellRole role = CellRole::kData) {
  return {.role = role, .text = text};
}

class CellValueTest : public testing::TestWithParam<CellValueCase> {};

TEST_P(CellValueTest, WhatAFieldTakes) { EXPECT_EQ(CellValue(GetParam().cell), GetParam().value); }

INSTANTIATE_TEST_SUITE_P(
    Table, CellValueTest,
    testing::Values(
        // A number cell as it shows: μ's table holds 0.96 with two decimals.
        CellValueCase{"Number", {.number = 0.96, .decimals = 2}, "0.96"},
        CellValueCase{"NumberTrimmed", {.number = 1.5, .decimals = 3, .trim_zeros = true}, "1.5"},
        CellValueCase{"NumberText", Text("0.62"), "0.62"},
        // The roughness tables: 1/n with its range in brackets.
        CellValueCase{"TypicalBeforeItsRange", Text("55（45~65）"), "55"},
        CellValueCase{"TypicalBeforeAnAsciiRange", Text("12 (10~14)"), "12"},
        CellValueCase{"PowerOfTen", Text("1.2×10－4"), "1.2E-4"},
        CellValueCase{"PositivePowerOfTen", Text("3×102"), "3E2"},
        // No one value: the engineer chooses within the range or beyond the bound.
        CellValueCase{"Range", Text("0.40～0.50"), std::nullopt},
        CellValueCase{"AsciiRange", Text("10~13"), std::nullopt},
        CellValueCase{"Bound", Text(">800"), std::nullopt},
        CellValueCase{"Fraction", Text("1/300"), std::nullopt},
        CellValueCase{"TimesADepth", Text("0.73hs"), std::nullopt},
        CellValueCase{"Words", Text("平顺的土岸或人工提防"), std::nullopt},
        CellValueCase{"Empty", Text(""), std::nullopt},
        // Headings, titles and notes fill nothing, numbers among them.
        CellValueCase{"Heading", Text("1/n", CellRole::kHeading), std::nullopt},
        CellValueCase{"NumberHeading",
                      {.role = CellRole::kHeading, .number = 0.5, .decimals = 1},
                      std::nullopt},
        CellValueCase{"Title", Text("河槽部分", CellRole::kTitle), std::nullopt},
        CellValueCase{"Note", Text("0.5", CellRole::kNote), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
