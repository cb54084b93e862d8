// SPDX-License-Identifier: GPL-3.0-or-later
// The runner's JSON for the design-discharge windows, byte for byte.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/runner.h"

namespace velmora {
namespace {

std::string Out(std::vector<std::string> args) {
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunCli(args, in, out, err), 0) << err.str();
  return out.str();
}

// The defaults are the worked example: the largest result goes to the water level window.
TEST(DischargeGolden, Form5DefaultsWriteTheDesignDischarge) {
  EXPECT_EQ(Out({"Form5", "Command1"}),
            R"({"form":"Form5","button":"Command1","fields":{"Text1":"89","Text2":"45",)"
            R"("Text3":"0.75","Text4":"0.84","Text5":"21.32","Text6":"16","Text7":"0.62",)"
            R"("Text8":"0.71","Text9":"0.65","Text10":"0.14","Text11":"1.08","Text12":"0.96",)"
            R"("Text13":"0.025","Text14":"1.4","Text15":"0.95","Text16":"247.647",)"
            R"("Text17":"360.748","Text18":"366.74"},"messages":[],"fault":null,)"
            R"("writes":{"Form2.Text13":"366.74"},"report":null})"
            "\n");
}

// μ above Sp: a fault, and no write into either window.
TEST(DischargeGolden, Form5LossAboveRainWritesNothing) {
  const std::string out = Out({"Form5", "Command1", "Text3=50"});
  EXPECT_NE(out.find(R"("Text16":"","Text17":"","Text18":""},"messages":[],)"
                     R"("fault":{"kind":"invalid_argument",)"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(R"("writes":{},"report":null})"), std::string::npos) << out;
}

// The runoff-depth formula's worked example; it writes into no other window.
TEST(DischargeGolden, FormRunoffDefaults) {
  EXPECT_EQ(Out({"FormRunoff", "Command1"}),
            R"({"form":"FormRunoff","button":"Command1","fields":{"Text1":"0.1","Text2":"44",)"
            R"("Text3":"10","Text4":"3.94","Text5":"1","Text6":"1","Text7":"1","Text8":"59.377"},)"
            R"("messages":[],"fault":null,"writes":{},"report":null})"
            "\n");
}

// More retained than runs off: a fault, the result left as it was.
TEST(DischargeGolden, FormRunoffRetainedBeyondRunoff) {
  const std::string out = Out({"FormRunoff", "Command1", "Text3=50"});
  EXPECT_NE(out.find(R"("Text8":""},"messages":[],"fault":{"kind":"invalid_argument",)"),
            std::string::npos)
      << out;
}

// --list names each field's symbol and unit, as the book typesets them.
TEST(DischargeGolden, FormRunoffListsSymbolsAndUnits) {
  std::istringstream lines(Out({"--list"}));
  std::string runoff;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(R"({"form":"FormRunoff")")) runoff = line;
  }
  ASSERT_FALSE(runoff.empty());
  const char* const fields[][3] = {
      {"Text1", "φ", ""}, {"Text2", "h", "mm"}, {"Text3", "z", "mm"}, {"Text4", "F", "km²"},
      {"Text5", "β", ""}, {"Text6", "γ", ""},   {"Text7", "δ", ""},   {"Text8", "Q_p", "m³/s"}};
  for (const auto& [control, symbol, unit] : fields) {
    const std::string at = R"({"control":")" + std::string(control) + '"';
    const std::size_t start = runoff.find(at);
    ASSERT_NE(start, std::string::npos) << control;
    const std::string field = runoff.substr(start, runoff.find('}', start) - start);
    EXPECT_NE(field.find(R"("symbol":")" + std::string(symbol) + R"(","unit":")" + unit + '"'),
              std::string::npos)
        << field;
  }
}

}  // namespace
}  // namespace velmora
