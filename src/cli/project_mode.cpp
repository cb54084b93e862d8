// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/project_mode.h"

#include <algorithm>
#include <charconv>
#include <ostream>

#include "chain/dependencies.h"
#include "chain/recalculate.h"
#include "chain/scour_summary.h"
#include "cli/book_mode.h"
#include "cli/json.h"
#include "cli/press_json.h"
#include "common/file_write.h"
#include "common/menu.h"
#include "compose/project_book.h"
#include "project/project.h"
#include "render/book_file.h"

namespace velmora {

namespace {

// ,"writes":{"Form.Control":"text",...}: the fields of other windows a step wrote.
void AppendWrites(std::string& line, const Effects& effects) {
  line += ",\"writes\":{";
  bool first = true;
  for (const Effect& e : effects) {
    const auto* other = std::get_if<effect::SetOtherField>(&e);
    if (other == nullptr) continue;
    if (!first) line += ',';
    first = false;
    json::AppendQuoted(line, other->form + "." + other->control);
    line += ':';
    json::AppendQuoted(line, other->text);
  }
  line += '}';
}

// The frequency analysis's step, a line of its own before the presses: the design frequency
// and discharge at full precision, and what it wrote; or why it wrote nothing.
std::string FrequencyLine(const chain::FrequencyPress& press) {
  std::string line = "{\"form\":";
  json::AppendQuoted(line, kFrequencyForm);
  if (!press.design) {
    line += ",\"error\":";
    json::AppendQuoted(line, press.error);
    return line + "}";
  }
  const auto number = [&line](double value) {
    char buffer[32];
    line.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
  };
  line += ",\"p\":";
  number(press.design->p_percent);
  line += ",\"q\":";
  number(press.design->q);
  line += press.by_hand ? ",\"by_hand\":true" : ",\"by_hand\":false";
  AppendWrites(line, press.effects);
  return line + "}";
}

// The adopted design discharge's step, between the discharge windows and the trial: the value
// at full precision and what it wrote; or why it wrote nothing.
std::string AdoptionLine(const chain::AdoptPress& press) {
  std::string line = "{\"form\":";
  json::AppendQuoted(line, kAdoptForm);
  if (!press.value) {
    line += ",\"error\":";
    json::AppendQuoted(line, press.error);
    return line + "}";
  }
  char buffer[32];
  line += ",\"q\":";
  line.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, *press.value).ptr);
  AppendWrites(line, press.effects);
  return line + "}";
}

// Whether the step comes after the adoption in the chain's order.
bool AfterAdoption(std::string_view form) {
  const std::vector<std::string_view>& order = chain::ChainOrder();
  return std::find(order.begin(), order.end(), form) >
         std::find(order.begin(), order.end(), kAdoptForm);
}

}  // namespace

int RunProjectMode(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::vector<std::string> rest(args.begin(), args.end());
  const auto summary_flag = std::find(rest.begin(), rest.end(), "--summary");
  const bool summary = summary_flag != rest.end();
  if (summary) rest.erase(summary_flag);
  std::string book;
  bool book_named = true;
  if (const auto book_flag = std::find(rest.begin(), rest.end(), "--book");
      book_flag != rest.end()) {
    book_named = book_flag + 1 != rest.end() && !(book_flag + 1)->empty();
    if (book_named) book = *(book_flag + 1);
    rest.erase(book_flag, book_named ? book_flag + 2 : book_flag + 1);
  }
  const bool saves = rest.size() == 4 && rest[2] == "--save";
  if ((rest.size() != 2 && !saves) || !book_named) {
    err << "velmora-calc: usage: velmora-calc --project FILE.velmora [--summary] "
           "[--save OUT.velmora] [--book OUT.pdf|OUT.docx]\n";
    return 2;
  }
  if (!book.empty() && !render::FormatOf(PathFromUtf8(book))) {
    err << "velmora-calc: " << book << ": 计算书只能保存为 .pdf 或 .docx 文件\n";
    return 2;
  }
  const std::string& file = rest[1];
  ProjectRead read = ReadProjectFile(PathFromUtf8(file));
  if (!read.project) {
    err << "velmora-calc: " << file << ": " << read.error << '\n';
    return 2;
  }
  for (const std::string& part : read.skipped) {
    err << "velmora-calc: " << file << ": skipped " << part << '\n';
  }
  const Recalculation recalculation = Recalculate(*read.project);
  const std::vector<ProjectPress>& presses = recalculation.presses;
  std::optional<book::Document> document;
  if (!book.empty()) document = book::ProjectBook(*read.project, presses);
  // The book first: a book that cannot be written prints nothing, as for a press's book.
  if (!book.empty()) {
    if (!document) {
      err << "velmora-calc: " << file << ": 工程中还没有计算过的窗口，没有计算书可写\n";
      return kBookNotWritten;
    }
    if (const int status = WriteBookFile(*document, book, err); status != 0) return status;
  }
  // Written before anything is printed: a reader that stops early cannot lose it.
  if (saves) {
    if (const auto failure = SaveProjectFile(PathFromUtf8(rest[3]), *read.project)) {
      err << "velmora-calc: cannot write " << rest[3] << ": " << failure->Reason() << '\n';
      return 3;
    }
  }
  if (summary) {
    out << chain::SummaryJson(chain::SummarizeScour(*read.project)) << '\n';
  } else {
    if (recalculation.frequency) out << FrequencyLine(*recalculation.frequency) << '\n';
    std::optional<chain::AdoptPress> adoption = recalculation.adoption;
    const auto print_adoption = [&] {
      if (adoption) out << AdoptionLine(*adoption) << '\n';
      adoption.reset();
    };
    for (const ProjectPress& press : presses) {
      if (AfterAdoption(press.window->form)) print_adoption();
      if (press.stale.empty()) {
        out << PressResultJson(*press.window, press.button, press.before, press.effects) << '\n';
        continue;
      }
      // Not pressed: a stale step is a result of the chain, not an error.
      std::string line = "{\"form\":";
      json::AppendQuoted(line, press.window->form);
      line += ",\"button\":";
      json::AppendQuoted(line, press.button);
      line += ",\"stale\":";
      json::AppendQuoted(line, press.stale);
      out << line << "}\n";
    }
    print_adoption();
  }
  out.flush();
  return 0;
}

}  // namespace velmora
