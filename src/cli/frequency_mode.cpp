// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/frequency_mode.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "cli/json.h"
#include "cli/utf8.h"
#include "frequency/frequency_analysis.h"
#include "frequency/frequency_texts.h"
#include "section/section_points.h"

namespace velmora {
namespace {

constexpr std::string_view kFrequencyUsage =
    "usage: velmora-calc --frequency FILE.csv [--period N] [--sample unified|independent]\n"
    "                    [--criterion squares|absolute|relative] [--ratio K] [--p 0.33,1,2,5]\n"
    "                    [--confidence 90|95]\n";

// Options that the runner refuses (exit status 2), as against faults of the series.
struct OptionError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Shortest text that reads back as the same double; JSON has no infinity or NaN.
std::string Number(double value) {
  if (!std::isfinite(value)) return "null";
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string ResultJson(const FrequencyResult& r) {
  const EmpiricalSeries& s = r.series;
  std::string out = "{\"n\":" + std::to_string(s.n) + ",\"N\":" + std::to_string(s.N) +
                    ",\"a\":" + std::to_string(s.a) + ",\"l\":" + std::to_string(s.l) +
                    ",\"points\":[";
  for (std::size_t i = 0; i < s.points.size(); ++i) {
    const PlottedFlood& p = s.points[i];
    out += (i == 0 ? "{\"year\":" : ",{\"year\":") + std::to_string(p.flood.year) +
           ",\"q\":" + Number(p.flood.q) + ",\"kind\":" + json::Quote(FloodKindKey(p.flood.kind)) +
           ",\"p\":" + Number(p.p_percent) + "}";
  }
  const Moments& m = s.moments;
  out += "],\"moments\":{\"mean\":" + Number(m.mean) + ",\"cv\":" + Number(m.cv) +
         ",\"cs\":" + Number(m.cs) + "},\"fit\":{\"mean\":" + Number(r.curve.mean) +
         ",\"cv\":" + Number(r.curve.cv) + ",\"cs\":" + Number(r.curve.cs) +
         ",\"criterion\":" + json::Quote(CriterionKey(r.criterion)) +
         ",\"value\":" + Number(r.criterion_value) + "},\"design\":[";
  for (std::size_t i = 0; i < r.design.size(); ++i) {
    const DesignRow& d = r.design[i];
    out += (i == 0 ? "{\"p\":" : ",{\"p\":") + Number(d.p_percent) + ",\"phi\":" + Number(d.phi) +
           ",\"kp\":" + Number(d.kp) + ",\"q\":" + Number(d.q) + ",\"lower\":" + Number(d.lower) +
           ",\"upper\":" + Number(d.upper) + "}";
  }
  return out + "]}";
}

double ParseNumber(const std::string& option, std::string_view text) {
  if (const std::optional<double> value = CellNumber(text)) return *value;
  throw OptionError(option + " 需要一个数，得到：" + std::string(text));
}

FrequencyInput ReadInput(const std::map<std::string, std::string>& options) {
  FrequencyInput input;
  const std::string& file_name = options.at("--frequency");
  std::ifstream file(file_name, std::ios::binary);
  if (!file) throw OptionError("无法打开洪水系列文件：" + file_name);
  if (const std::optional<std::string> large = TooLargeTableFile(file_name)) {
    throw OptionError(file_name + "：" + *large);
  }
  std::ostringstream bytes;
  bytes << file.rdbuf();
  input.floods = ParseFloodSeries(TextFileUtf8(bytes.str()));

  const auto given = [&](const char* option) -> const std::string* {
    const auto it = options.find(option);
    return it == options.end() ? nullptr : &it->second;
  };
  if (const std::string* period = given("--period")) {
    const double n = ParseNumber("--period", *period);
    if (n != std::floor(n) || n < 1 || n > 1e6) {
      throw OptionError("--period 需要一个正整数（年），得到：" + *period);
    }
    input.period = static_cast<int>(n);
  }
  if (const std::string* sample = given("--sample")) {
    const std::optional<SampleMethod> method = SampleOfKey(*sample);
    if (!method) throw OptionError("--sample 应为 unified 或 independent，得到：" + *sample);
    input.sample = *method;
  }
  if (const std::string* criterion = given("--criterion")) {
    const std::optional<FitCriterion> chosen = CriterionOfKey(*criterion);
    if (!chosen) {
      throw OptionError("--criterion 应为 squares、absolute 或 relative，得到：" + *criterion);
    }
    input.criterion = *chosen;
  }
  if (const std::string* ratio = given("--ratio")) input.ratio = ParseNumber("--ratio", *ratio);
  if (const std::string* p = given("--p")) {
    input.design_p.clear();
    std::string_view rest = *p;
    while (true) {
      const std::size_t comma = rest.find(',');
      input.design_p.push_back(ParseNumber("--p", rest.substr(0, comma)));
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
  }
  if (const std::string* confidence = given("--confidence")) {
    if (*confidence != "90" && *confidence != "95") {
      throw OptionError("--confidence 应为 90 或 95，得到：" + *confidence);
    }
    input.confidence = *confidence == "90" ? 0.90 : 0.95;
  }
  return input;
}

}  // namespace

int RunFrequencyMode(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  static const char* const kKnown[] = {"--frequency", "--period", "--sample",    "--criterion",
                                       "--ratio",     "--p",      "--confidence"};
  try {
    std::map<std::string, std::string> options;
    for (std::size_t i = 0; i < args.size(); i += 2) {
      if (std::find(std::begin(kKnown), std::end(kKnown), args[i]) == std::end(kKnown)) {
        throw OptionError("未知的选项：" + args[i]);
      }
      if (i + 1 >= args.size()) throw OptionError(args[i] + " 后缺少值");
      if (!options.emplace(args[i], args[i + 1]).second) throw OptionError(args[i] + " 给了两次");
    }
    out << ResultJson(AnalyseFrequency(ReadInput(options))) << '\n';
    return 0;
  } catch (const OptionError& e) {
    err << "velmora-calc: " << e.what() << '\n' << kFrequencyUsage;
  } catch (const FrequencyError& e) {
    err << "velmora-calc: " << e.what() << '\n';
  }
  return 2;
}

}  // namespace velmora
