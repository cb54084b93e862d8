// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded property test over every button of every window: random field texts of every kind
// (numbers of every size and sign, "-0", "1e308", "1,733", full-width digits, blanks, control
// characters, long junk) must never crash the program, never show nan, inf or an exponent in a
// field, and a press either faults with its fields untouched or writes only what it should.
//
//   press_property [--seconds N] [--seed S]      (prints the presses per window)
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "common/press.h"
#include "common/registry.h"

namespace velmora {
namespace {

// The one window that writes before it can fault: its general scour stands when the local
// scour fails.
const std::map<std::string, std::set<std::string>> kEarlyWrites{
    {"Form19/Command2", {"Text14", "Text15", "Text16"}}};

class TextMaker {
 public:
  explicit TextMaker(unsigned seed) : rng_(seed) {}

  std::string Make(std::string_view default_text) {
    switch (Pick(12)) {
      case 0:
        return "";
      case 1:
        return Perturbed(default_text);
      case 2:
        return Number();
      case 3:
        return Pick(2) ? Integer() : "-" + Integer();
      case 4: {
        static const char* const kSpecial[] = {
            "-0",         "0",    "1e308", "-1e308", "1e-320", "1,733", "１２",
            "12.5m",      ".",    "-.",    "+",      "e5",     "1e",    "1d2",
            "  7 ",       "0.0",  "1E+38", "3.5e38", "65535",  "32768", "-32769",
            "2147483648", "\t\n", "－5",   "１．５", "NaN",    "inf"};
        return kSpecial[Pick(sizeof kSpecial / sizeof *kSpecial)];
      }
      case 5:
        return Junk(1 + Pick(300));
      case 6:
        return Number() + Junk(1 + Pick(5));
      default:
        return Small();
    }
  }

  std::size_t Pick(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
  }
  double Uniform() { return std::uniform_real_distribution<double>(0, 1)(rng_); }

 private:
  std::string Format(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
  }

  // A value near the window's own example, where the deep branches are.
  std::string Perturbed(std::string_view default_text) {
    const double base = default_text.empty() ? 1.0 : std::atof(std::string(default_text).c_str());
    const double factor = std::exp(std::normal_distribution<double>(0, 1.5)(rng_));
    return Format("%.6g", (Pick(8) == 0 ? -1 : 1) * base * factor);
  }

  std::string Small() { return Format("%.4g", std::normal_distribution<double>(1, 3)(rng_)); }

  std::string Number() {
    const double mantissa = std::uniform_real_distribution<double>(-10, 10)(rng_);
    const int exponent = static_cast<int>(Pick(641)) - 320;
    const char* formats[] = {"%g", "%.17g", "%e", "%f", "%.3f"};
    std::string text = Format(formats[Pick(5)], mantissa * std::pow(10.0, exponent));
    if (Pick(4) == 0) text.insert(Pick(text.size() + 1), 1, ' ');
    return text;
  }

  std::string Integer() {
    return std::to_string(std::uniform_int_distribution<long long>(0, 1LL << 40)(rng_) >> Pick(40));
  }

  std::string Junk(std::size_t length) {
    static const char* const kPieces[] = {"中", "米", "。", "，", "１", "－", "．", "\x01", "\x7f",
                                          "\r", "\n", "\t", " ",  "e",  "E",  "d",  "+",    "-",
                                          ".",  ",",  "0",  "9",  "%",  "\"", "\\", "\xff"};
    std::string text;
    while (text.size() < length) text += kPieces[Pick(sizeof kPieces / sizeof *kPieces)];
    return text;
  }

  std::mt19937_64 rng_;
};

const std::regex kResultText(R"(^-?[0-9]*\.[0-9]{0,3}$)");

bool HasNanOrInf(const std::string& text) {
  std::string lower = text;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

bool NumberText(const std::string& text) {
  return text == "0" || std::regex_match(text, kResultText);
}

// A result as its field's kind allows: one number, numbers in a row, or words without nan or inf.
bool SoundResult(const Field& field, const std::string& text) {
  switch (field.text) {
    case FieldText::kNumber:
      return NumberText(text);
    case FieldText::kList: {
      const std::string comma = "，";
      for (std::size_t at = 0;;) {
        const std::size_t end = text.find(comma, at);
        if (!NumberText(text.substr(at, end - at))) return false;
        if (end == std::string::npos) return true;
        at = end + comma.size();
      }
    }
    case FieldText::kWords:
      return !HasNanOrInf(text);
  }
  return false;
}

struct Counts {
  long presses = 0;
  long faults = 0;
};

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  using namespace velmora;
  double seconds = 10;
  unsigned seed = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::atof(argv[i + 1]);
    if (std::strcmp(argv[i], "--seed") == 0) seed = static_cast<unsigned>(std::atol(argv[i + 1]));
  }
  TextMaker maker(seed);

  struct Target {
    const Window* window;
    const Button* button;
  };
  std::vector<Target> targets;
  for (const Window* window : AllWindows()) {
    for (const Button* button : Buttons(*window)) targets.push_back({window, button});
  }

  std::map<std::string, Counts> counts;
  long failures = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < deadline && failures < 20) {
    for (int batch = 0; batch < 200; ++batch) {
      const Target& t = targets[maker.Pick(targets.size())];
      FormState state = DefaultState(*t.window);
      const double replace = maker.Uniform();
      for (auto [control, text] : state.fields) {
        const Field* field = FindField(*t.window, control);
        if (maker.Uniform() < replace) text = maker.Make(field->default_text);
      }
      const std::vector<const Option*> options = Options(*t.window);
      if (!options.empty() && maker.Pick(4) != 0) {
        state.selected_option = std::string(options[maker.Pick(options.size())]->control);
      }
      state.trial_succeeded = maker.Pick(2) == 0;

      const std::string key = std::string(t.window->form) + "/" + std::string(t.button->control);
      std::vector<std::string> problems;
      Effects effects;
      try {
        effects = PressButton(*t.window, t.button->control, state);
      } catch (const std::exception& e) {
        problems.push_back(std::string("exception: ") + e.what());
      }
      const bool clears = std::holds_alternative<ClearAction>(t.button->action);
      const effect::Fault* fault = FaultOf(effects);
      const auto early = kEarlyWrites.find(key);
      for (const Effect& e : effects) {
        if (const auto* set = std::get_if<effect::SetField>(&e)) {
          const Field* field = FindField(*t.window, set->control);
          if (field == nullptr) {
            problems.push_back("write into unknown field " + set->control);
          } else if (clears || set->text.empty()) {
            if (!set->text.empty()) problems.push_back("clear wrote text");
          } else if (field->role != FieldRole::kResult) {
            problems.push_back("wrote input field " + set->control);
          } else if (!SoundResult(*field, set->text)) {
            problems.push_back("bad result text " + set->control + "=" + set->text);
          }
          if (fault != nullptr && !set->text.empty() &&
              (early == kEarlyWrites.end() || !early->second.contains(set->control))) {
            problems.push_back("wrote " + set->control + " and then faulted");
          }
        } else if (const auto* other = std::get_if<effect::SetOtherField>(&e)) {
          if (fault != nullptr) problems.push_back("wrote another window and then faulted");
          // A number, or the empty text that clears an input no longer valid (form1's floodplain
          // after a non-separable trial).
          if (!other->text.empty() && !std::regex_match(other->text, kResultText)) {
            problems.push_back("bad text for " + other->form + "." + other->control + "=" +
                               other->text);
          }
          const Window* target = FindWindow(other->form);
          if (target != nullptr && FindField(*target, other->control) == nullptr) {
            problems.push_back("write into unknown field " + other->form + "." + other->control);
          }
        } else if (const auto* message = std::get_if<effect::Message>(&e)) {
          if (HasNanOrInf(message->text)) problems.push_back("message with nan/inf");
        } else if (const auto* report = std::get_if<effect::WriteReport>(&e)) {
          if (fault != nullptr) problems.push_back("report and then faulted");
          for (const std::string& line : report->lines) {
            if (HasNanOrInf(line)) problems.push_back("report line with nan/inf: " + line);
          }
        }
      }
      Counts& c = counts[key];
      ++c.presses;
      if (fault != nullptr) ++c.faults;
      if (!problems.empty()) {
        ++failures;
        std::printf("FAIL %s:", key.c_str());
        for (const auto& [control, text] : state.fields) {
          std::printf(" %s=\"%s\"", std::string(control).c_str(), text.c_str());
        }
        std::printf(" option=%s\n", state.selected_option.c_str());
        for (const std::string& p : problems) std::printf("  %s\n", p.c_str());
      }
    }
  }

  long total = 0;
  long faults = 0;
  for (const auto& [key, c] : counts) {
    std::printf("%-22s %9ld presses %9ld faults\n", key.c_str(), c.presses, c.faults);
    total += c.presses;
    faults += c.faults;
  }
  std::printf("%ld presses, %ld faults, %ld failures (seed %u)\n", total, faults, failures, seed);
  return failures == 0 ? 0 : 1;
}
