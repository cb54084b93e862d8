// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/form_window.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "chain/recalculate.h"
#include "common/fault_explanation.h"
#include "common/format_pattern.h"
#include "common/range_warnings.h"
#include "common/registry.h"
#include "common/texts.h"
#include "common/value_of_text.h"
#include "compose/book_texts.h"
#include "compose/press_chapter.h"
#include "shell/book_preview.h"
#include "shell/chain_view.h"
#include "shell/clickable_label.h"
#include "shell/fonts.h"
#include "shell/message_box.h"
#include "shell/pictures.h"
#include "shell/project_session.h"
#include "shell/report_file.h"
#include "shell/screen_fit.h"
#include "shell/table_view.h"
#include "shell/text.h"
#include "shell/window_manager.h"

namespace velmora {
namespace {

constexpr int kFieldWidth = 110;
// A list of numbers ("6×25", the piers' stations) shows a whole bridge's worth.
constexpr int kListFieldWidth = 300;

const QString kResultStyle = QStringLiteral("QLineEdit { background-color: rgb(255, 192, 128); }");
// A pale yellow that says "look again" without looking like an error or a result.
const QString kNotANumberStyle =
    QStringLiteral("QLineEdit { background-color: rgb(255, 244, 196); }");

// Tints an input whose text is not wholly a number and says in a tooltip which value the
// calculation will use; the computation itself reads the leading number regardless.
void ShowReading(QLineEdit* edit) {
  const std::string text = U(edit->text());
  const double value = ValueOfText(text);
  if (!std::isfinite(value)) {
    edit->setStyleSheet(kNotANumberStyle);
    edit->setToolTip(Q(texts::kOutOfRange));
  } else if (IsPlainNumber(text)) {
    if (edit->property(kChainStyledProperty).toBool()) return;
    edit->setStyleSheet(QString());
    edit->setToolTip(QString());
  } else {
    edit->setStyleSheet(kNotANumberStyle);
    edit->setToolTip(Q(texts::kReadAs).arg(Q(GeneralText(Real(value)))));
  }
}

// A pale rose for an input outside the range its window's notes or tables advise.
const QString kOutsideAdviceStyle =
    QStringLiteral("QLineEdit { background-color: rgb(255, 226, 226); }");

// Tints an input whose number lies outside the advised range and gives the advice in the
// tooltip. Advice only: the press computes with the value. Text that is not wholly a number
// keeps ShowReading's hint, which matters more.
void ShowRangeAdvice(QLineEdit* edit, const Field& field) {
  const std::string text = U(edit->text());
  if (!IsPlainNumber(text)) return;
  if (const std::optional<RangeWarning> warning = RangeWarningOf(field, text)) {
    edit->setStyleSheet(kOutsideAdviceStyle);
    edit->setToolTip(Q(warning->message));
  }
}

// A Chinese input method types full-width digits and signs ("８５０", "１．５"); the calculation
// reads ASCII ones, so they are turned into those as they are typed.
QString HalfWidthNumber(QString text) {
  for (QChar& c : text) {
    const char16_t u = c.unicode();
    if (u >= u'０' && u <= u'９') {
      c = QChar(static_cast<char16_t>(u'0' + (u - u'０')));
    } else if (u == u'．') {
      c = QLatin1Char('.');
    } else if (u == u'－') {
      c = QLatin1Char('-');
    } else if (u == u'＋') {
      c = QLatin1Char('+');
    }
  }
  return text;
}

}  // namespace

FormWindow::FormWindow(const Window& description, WindowManager& manager)
    : description_(description), manager_(manager) {
  setWindowTitle(Q(description.caption));
  auto* grid = new QGridLayout(this);
  grid->setSpacing(10);
  grid->setContentsMargins(12, 12, 12, 12);
  // A calculator gets "计算书" after its own buttons, in the block that holds the last of them.
  const Block* last_button_block = nullptr;
  if (description.kind == WindowKind::kCalculator) {
    for (const Block& block : description.blocks) {
      for (const Item& item : block.items) {
        if (std::holds_alternative<Button>(item)) last_button_block = &block;
      }
    }
  }
  for (const Block& block : description.blocks) {
    grid->addWidget(BuildBlock(block, &block == last_button_block), block.place.row,
                    block.place.column, block.place.row_span, block.place.column_span);
  }
  if (description.kind == WindowKind::kCalculator) {
    // Why the results shown are not current, under everything else; hidden while they are.
    chain_status_ = new QLabel;
    chain_status_->setObjectName(QStringLiteral("ChainStatus"));
    chain_status_->setWordWrap(true);
    chain_status_->setStyleSheet(QStringLiteral(
        "QLabel { background-color: rgb(255, 236, 200); color: rgb(150, 60, 0); padding: 4px; }"));
    chain_status_->hide();
    grid->addWidget(chain_status_, grid->rowCount(), 0, 1, grid->columnCount());
  } else if (const QList<TableView*> tables = findChildren<TableView*>(); !tables.isEmpty()) {
    // Which field a chosen value goes into, once the window is opened from one.
    fill_status_ = new QLabel;
    fill_status_->setObjectName(QStringLiteral("FillStatus"));
    fill_status_->setWordWrap(true);
    fill_status_->hide();
    grid->addWidget(fill_status_, grid->rowCount(), 0, 1, grid->columnCount());
    for (TableView* table : tables) {
      connect(table, &TableView::CellChosen, this, [this](const QString& value) { Fill(value); });
    }
  }
  // Tab goes through the inputs in reading order before it reaches a button: a Space on "退出"
  // would close the window with the entries in it.
  QWidget* previous = nullptr;
  for (const auto* chain : {&tab_inputs_, &tab_buttons_}) {
    for (QWidget* widget : *chain) {
      if (previous != nullptr) setTabOrder(previous, widget);
      previous = widget;
    }
  }

  // Calculators, choice and information windows keep the size their controls need; tables and
  // documents may be resized.
  const bool fixed = description.kind != WindowKind::kReference;
  if (fixed) {
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // A small screen, or a large scale, gets the same controls closer together.
    if (sizeHint().height() > ScreenRoom(this).height()) {
      grid->setSpacing(4);
      grid->setContentsMargins(6, 6, 6, 6);
      for (QGridLayout* inner : findChildren<QGridLayout*>()) {
        if (inner != grid) inner->setVerticalSpacing(1);
      }
    }
  } else {
    // Open showing the whole content where the screen allows; a larger table scrolls.
    const QSize room = ScreenRoom(this);
    QSize size = sizeHint();
    // A table taller than the screen gets a vertical scroll bar: leave room for it beside the
    // columns, or a horizontal one would follow.
    if (size.height() > room.height())
      size.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    resize(size.boundedTo(room));
  }
}

QWidget* FormWindow::BuildBlock(const Block& block, bool holds_last_button) {
  QWidget* box = nullptr;
  if (block.framed) {
    box = new QGroupBox(Q(block.caption));
  } else {
    box = new QWidget;
  }
  if (!block.control.empty()) box->setObjectName(Q(block.control));

  QPushButton* book = nullptr;
  if (holds_last_button) {
    book = new QPushButton(Q(book_texts::kBookButton));
    book->setObjectName(QStringLiteral("Book"));
    book->setMinimumWidth(90);
    connect(book, &QPushButton::clicked, this, [this] { ShowBook(); });
  }

  if (block.arrangement == Arrangement::kRow) {
    auto* row = new QHBoxLayout(box);
    if (!block.framed) row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    for (const Item& item : block.items) {
      auto* cell = new QGridLayout;
      AddItem(item, cell, 0, 0);
      row->addLayout(cell);
      row->addStretch(1);
    }
    if (book != nullptr) {
      row->addWidget(book);
      row->addStretch(1);
    }
    return box;
  }

  auto* grid = new QGridLayout(box);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(6);
  if (!block.framed) grid->setContentsMargins(0, 0, 0, 0);
  const int columns = std::max(1, block.columns);
  const int per_column =
      (static_cast<int>(block.items.size()) + columns - 1) / columns;  // items in each column
  for (int i = 0; i < static_cast<int>(block.items.size()); ++i) {
    AddItem(block.items[static_cast<std::size_t>(i)], grid, i % per_column, i / per_column);
  }
  int stretch_row = per_column;
  if (book != nullptr) {
    // Below a single column; otherwise the place the next item of the description would take.
    const int next = static_cast<int>(block.items.size());
    if (columns == 1) {
      grid->addWidget(book, next, 0, 1, 2);
      stretch_row = next + 1;
    } else {
      grid->addWidget(book, next % per_column, (next / per_column) * 2, 1, 2);
    }
  }
  // Items keep to the top when a neighbouring block makes this one taller.
  grid->setRowStretch(stretch_row, 1);
  return box;
}

void FormWindow::AddItem(const Item& item, QGridLayout* grid, int row, int column) {
  const int left = column * 2;
  auto wide = [&](QWidget* widget) { grid->addWidget(widget, row, left, 1, 2); };

  if (const auto* field = std::get_if<Field>(&item)) {
    QWidget* label = BuildLabel(field->label);
    static_cast<QLabel*>(label)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* edit = new QLineEdit;
    edit->setObjectName(Q(field->control));
    const bool list = field->text == FieldText::kList;
    edit->setMinimumWidth(list ? kListFieldWidth : kFieldWidth);
    if (field->role == FieldRole::kResult) {
      edit->setStyleSheet(kResultStyle);
      // A result can be selected and copied, but Tab passes it by.
      edit->setFocusPolicy(Qt::ClickFocus);
    } else {
      edit->setText(Q(field->default_text));
      // A list is not one number: the press names an item it cannot read.
      if (!list) connect(edit, &QLineEdit::textChanged, edit, [edit] { ShowReading(edit); });
      if (field->range) {
        connect(edit, &QLineEdit::textChanged, edit,
                [edit, field] { ShowRangeAdvice(edit, *field); });
        ShowRangeAdvice(edit, *field);
      }
      connect(edit, &QLineEdit::textEdited, this,
              [this, edit, field](const QString& text) { Typed(field->control, edit, text); });
      tab_inputs_.push_back(edit);
    }
    // What the program writes into the field (a test, a tool) is the project's too.
    connect(edit, &QLineEdit::textChanged, this,
            [this, field](const QString& text) { Written(field->control, text); });
    edit->setFont(FontFor(field->text_font, edit->font()));
    if (auto* buddy = qobject_cast<QLabel*>(label)) buddy->setBuddy(edit);
    fields_[std::string(field->control)] = edit;
    grid->addWidget(label, row, left);
    grid->addWidget(edit, row, left + 1);
  } else if (const auto* label = std::get_if<Label>(&item)) {
    wide(BuildLabel(*label));
  } else if (const auto* button = std::get_if<Button>(&item)) {
    auto* push = new QPushButton(Q(button->caption));
    push->setObjectName(Q(button->control));
    push->setMinimumWidth(90);
    // A choice window is nothing but its buttons: give their captions room.
    if (description_.kind == WindowKind::kChoice) {
      push->setMinimumSize(push->sizeHint() + QSize(48, 10));
    }
    const std::string control(button->control);
    connect(push, &QPushButton::clicked, this, [this, control] { PressButton(control); });
    tab_buttons_.push_back(push);
    wide(push);
  } else if (const auto* option = std::get_if<Option>(&item)) {
    auto* radio = new QRadioButton(Q(option->caption));
    radio->setObjectName(Q(option->control));
    options_[std::string(option->control)] = radio;
    connect(radio, &QRadioButton::toggled, this, [this, option](bool on) {
      if (on && Keeps()) {
        manager_.project().Publish(
            manager_.project().live().Select(description_.form, option->control));
      }
    });
    tab_inputs_.push_back(radio);
    wide(radio);
  } else if (std::holds_alternative<Rule>(item)) {
    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    wide(rule);
  } else if (const auto* table = std::get_if<TableItem>(&item)) {
    QWidget* view = CreateTableView(table->content());
    tab_inputs_.push_back(view);
    wide(view);
  } else if (const auto* document = std::get_if<DocumentItem>(&item)) {
    QWidget* view = CreateDocumentView(document->rich_text);
    tab_inputs_.push_back(view);
    wide(view);
  } else if (const auto* picture = std::get_if<PictureItem>(&item)) {
    wide(CreatePicture(picture->name));
  } else if (const auto* list = std::get_if<ListItem>(&item)) {
    auto* box = new QListWidget;
    box->setObjectName(Q(list->control));
    for (std::string_view entry : list->entries) box->addItem(Q(entry));
    // Every entry shows whole, without scrolling.
    box->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setMinimumWidth(box->sizeHintForColumn(0) + 2 * box->frameWidth() + 12);
    tab_inputs_.push_back(box);
    wide(box);
  }
}

QWidget* FormWindow::BuildLabel(const Label& label) {
  QLabel* widget = nullptr;
  const bool reacts =
      label.event != LabelEvent::kNone && !std::holds_alternative<std::monostate>(label.action);
  if (reacts) {
    auto* clickable = new ClickableLabel(Q(label.caption));
    const auto signal = label.event == LabelEvent::kClick ? &ClickableLabel::clicked
                                                          : &ClickableLabel::doubleClicked;
    connect(clickable, signal, this, [this, &label] { RunLabelAction(label); });
    clickable->setCursor(Qt::PointingHandCursor);
    const bool opens = std::holds_alternative<OpenAction>(label.action);
    const std::string_view tip =
        label.event == LabelEvent::kClick
            ? (opens ? texts::kClickOpens : texts::kClickExplains)
            : (opens ? texts::kDoubleClickOpens : texts::kDoubleClickExplains);
    clickable->setToolTip(Q(tip));
    widget = clickable;
  } else {
    widget = new QLabel(Q(label.caption));
  }
  if (!label.control.empty()) widget->setObjectName(Q(label.control));
  widget->setFont(FontFor(label.font, widget->font()));
  if (label.align == Align::kCenter) widget->setAlignment(Qt::AlignCenter);
  return widget;
}

void FormWindow::RunLabelAction(const Label& label) {
  if (const auto* open = std::get_if<OpenAction>(&label.action)) {
    QWidget* opened = manager_.Open(open->form);
    auto* reference = qobject_cast<FormWindow*>(opened);
    if (reference == nullptr) return;
    // A table opened from an input's label fills that input.
    const Field* field = nullptr;
    for (const Field* f : Fields(description_)) {
      if (&f->label == &label && f->role == FieldRole::kInput && Keeps()) field = f;
    }
    reference->SetFillTarget(description_.form, field != nullptr ? field->control : "");
  } else if (const auto* hint = std::get_if<HintAction>(&label.action)) {
    ShowHint(this, hint->title, hint->text);
  }
}

bool FormWindow::Keeps() const { return KeepsState(description_); }

FormState FormWindow::State() const {
  if (Keeps()) return manager_.project().live().StateOf(description_).form;
  FormState state = DefaultState(description_);
  for (const auto& [control, edit] : fields_) state.fields.Set(control, U(edit->text()));
  for (const auto& [control, radio] : options_) {
    if (radio->isChecked()) state.selected_option = control;
  }
  return state;
}

void FormWindow::Typed(std::string_view control, QLineEdit* edit, const QString& text) {
  // A Chinese input method types full-width digits and signs; the calculation reads ASCII ones.
  const QString half = HalfWidthNumber(text);
  if (half != text) {
    const int cursor = edit->cursorPosition();
    edit->setText(half);
    edit->setCursorPosition(cursor);
  }
  if (!Keeps()) return;
  ProjectSession& session = manager_.project();
  session.Publish(session.live().Edit(description_.form, control, U(half)));
}

void FormWindow::Written(std::string_view control, const QString& text) {
  if (!Keeps()) return;
  // A change the field has since overtaken (a typed full-width digit made ASCII inside the
  // same edit) is not the field's text any more.
  if (const auto it = fields_.find(control); it == fields_.end() || it->second->text() != text)
    return;
  ProjectSession& session = manager_.project();
  if (session.live().Text(description_.form, control) == U(text)) return;
  session.Publish(session.live().Write(description_.form, control, U(text)));
}

void FormWindow::SetFillTarget(std::string_view form, std::string_view control) {
  fill_form_ = control.empty() ? std::string() : std::string(form);
  fill_control_ = control;
  if (fill_status_ == nullptr) return;
  const Window* window = FindWindow(fill_form_);
  const Field* field = window != nullptr ? FindField(*window, fill_control_) : nullptr;
  if (field == nullptr) {
    fill_status_->hide();
    return;
  }
  fill_status_->setText(Q(texts::kFillHint).arg(Q(window->caption), Q(FieldTitle(*field))));
  if (!fill_status_->isHidden()) return;
  fill_status_->show();
  // The line below the table takes room of its own: the table keeps what it had.
  const int added = fill_status_->sizeHint().height() + layout()->spacing();
  resize(QSize(width(), height() + added).boundedTo(ScreenRoom(this)));
}

void FormWindow::Fill(const QString& value) {
  const Window* window = FindWindow(fill_form_);
  const Field* field = window != nullptr ? FindField(*window, fill_control_) : nullptr;
  if (field == nullptr || fill_status_ == nullptr) return;
  const QString caption = Q(window->caption);
  const QString title = Q(FieldTitle(*field));
  if (value.isEmpty()) {
    fill_status_->setText(Q(texts::kNothingToFill).arg(caption, title));
    return;
  }
  QLineEdit* edit = nullptr;
  if (auto* target = qobject_cast<FormWindow*>(manager_.Find(fill_form_))) {
    const auto it = target->fields_.find(fill_control_);
    if (it != target->fields_.end()) edit = it->second;
  }
  if (edit != nullptr) {
    // As though typed over the whole text: the field's own undo takes it back, and the edit
    // reaches the project as the engineer's.
    edit->selectAll();
    edit->insert(value);
  } else {
    ProjectSession& session = manager_.project();
    session.Publish(session.live().Edit(fill_form_, fill_control_, U(value)));
  }
  fill_status_->setText(Q(texts::kFilled).arg(caption, title, value));
}

void FormWindow::SetFieldText(std::string_view control, const QString& text) {
  const auto it = fields_.find(control);
  if (it != fields_.end()) it->second->setText(text);
}

QString FormWindow::FieldText(std::string_view control) const {
  const auto it = fields_.find(control);
  return it == fields_.end() ? QString() : it->second->text();
}

void FormWindow::SelectOption(std::string_view control) {
  const auto it = options_.find(control);
  if (it != options_.end()) it->second->setChecked(true);
}

void FormWindow::ShowState(const WindowState& state) {
  for (const auto& [control, text] : state.form.fields) ShowField(control, Q(text));
  ShowOption(state.form.selected_option);
}

void FormWindow::ShowField(std::string_view control, const QString& text) {
  const auto it = fields_.find(control);
  if (it != fields_.end() && it->second->text() != text) it->second->setText(text);
}

void FormWindow::ShowOption(std::string_view control) {
  for (const auto& [name, radio] : options_) {
    if (radio->isChecked() == (name == control)) continue;
    // Exclusive buttons cannot all be turned off one by one.
    radio->setAutoExclusive(false);
    radio->setChecked(name == control);
    radio->setAutoExclusive(true);
  }
}

void FormWindow::AddFigure(QWidget* figure) {
  auto* grid = static_cast<QGridLayout*>(layout());
  grid->addWidget(figure, grid->rowCount(), 0, 1, grid->columnCount());
}

void FormWindow::SetChainStatus(const QString& text) {
  if (chain_status_ == nullptr) return;
  chain_status_->setText(text);
  chain_status_->setVisible(!text.isEmpty());
}

void FormWindow::PressButton(std::string_view control) {
  ProjectSession& session = manager_.project();  // the window may be gone after its effects
  LivePress press;
  if (Keeps()) {
    press = session.live().Press(description_.form, control);
  } else {
    press.before = State();
    press.effects = velmora::PressButton(description_, control, press.before);
  }
  const bool calculated =
      std::any_of(press.effects.begin(), press.effects.end(), [](const Effect& e) {
        return std::holds_alternative<effect::SetField>(e) ||
               std::holds_alternative<effect::Fault>(e);
      });
  if (calculated)
    last_calculation_ = CalculatedPress{std::string(control), press.before, press.effects};
  std::string detail;
  if (FaultOf(press.effects) != nullptr) {
    if (const auto explanation = ExplainFault(description_, control, press.before)) {
      detail = DescribeFault(description_, press.before, *explanation);
    }
  }
  // The project has the press's results already; the window shows them in the press's order,
  // its boxes among them.
  RunEffects(press.effects, detail);
  session.Publish(press.change);
}

void FormWindow::ShowBook() {
  if (!last_calculation_) {
    ShowHint(this, book_texts::kBookButton, book_texts::kCalculateFirst);
    return;
  }
  // The book shows the calculation made; inputs typed since would disagree with it. Inputs the
  // press wrote itself (the layout's widths over a section) are as it left them.
  const FormState now = State();
  const FormState after = ApplyEffects(last_calculation_->before, last_calculation_->effects);
  const FieldTexts& before = after.fields;
  const std::span<const Field* const> fields = FieldList(description_);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i]->role != FieldRole::kInput) continue;
    const bool same = i < before.size() && i < now.fields.size() && before[i] == now.fields[i];
    if (!same || now.selected_option != last_calculation_->before.selected_option) {
      ShowHint(this, book_texts::kBookButton, book_texts::kInputsChanged);
      return;
    }
  }
  const CalculatedPress& made = *last_calculation_;
  auto* preview = new BookPreview(
      Keeps() ? book::PressChapterInProject(manager_.project().project(), description_, made.button,
                                            made.before, made.effects)
              : book::PressChapter(description_, made.button, made.before, made.effects),
      this);
  preview->setAttribute(Qt::WA_DeleteOnClose);
  preview->show();
}

std::string FormWindow::EnterButton() const {
  std::vector<std::string> computes;
  for (const Button* button : Buttons(description_)) {
    if (std::holds_alternative<Handler>(button->action)) computes.emplace_back(button->control);
  }
  if (computes.empty()) return {};
  std::string focused;
  for (const auto& [control, edit] : fields_) {
    if (edit == focusWidget()) focused = control;
  }
  if (focused.empty() || computes.size() == 1) return computes.front();
  // The section the focus is in is the computation that reads the focused field; pressing is a
  // pure function, so asking each costs nothing but the arithmetic.
  const FormState state = State();
  for (const std::string& button : computes) {
    const std::vector<std::string> read =
        PressButtonTraced(description_, button, state).fields_read;
    if (std::find(read.begin(), read.end(), focused) != read.end()) return button;
  }
  return computes.front();
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  // Keys the focused control leaves alone come here.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enter || event->modifiers() & ~Qt::KeypadModifier ||
      description_.kind != WindowKind::kCalculator) {
    QWidget::keyPressEvent(event);
    return;
  }
  // A button with the focus takes Enter itself, as in a dialog.
  if (auto* push = qobject_cast<QPushButton*>(focusWidget())) {
    push->click();
  } else if (const std::string button = EnterButton(); !button.empty()) {
    PressButton(button);
  }
  event->accept();
}

void FormWindow::RunEffects(const Effects& effects, std::string_view fault_detail) {
  // A modal box runs the event loop; the window may be closed meanwhile.
  QPointer<FormWindow> self(this);
  for (const Effect& e : effects) {
    if (!self) return;
    if (const auto* set = std::get_if<effect::SetField>(&e)) {
      ShowField(set->control, Q(set->text));
    } else if (const auto* message = std::get_if<effect::Message>(&e)) {
      if (message->ok_cancel) {
        ShowOkCancel(this, message->title, message->text);
      } else {
        ShowHint(this, message->title, message->text);
      }
    } else if (const auto* open = std::get_if<effect::Open>(&e)) {
      QWidget* opened = manager_.Open(open->form);
      // A choice of tables passes on the field it was opened from.
      if (auto* next = qobject_cast<FormWindow*>(opened); next != nullptr && !fill_form_.empty()) {
        next->SetFillTarget(fill_form_, fill_control_);
      }
    } else if (std::holds_alternative<effect::Close>(e)) {
      close();
      return;
    } else if (const auto* other = std::get_if<effect::SetOtherField>(&e)) {
      if (!Keeps()) {
        manager_.SetField(other->form, other->control, Q(other->text));
      } else if (auto* target = qobject_cast<FormWindow*>(manager_.Find(other->form))) {
        // The project has carried the write out, or let it give way to an adopted design
        // discharge: the field shows what the project holds.
        target->ShowField(other->control,
                          Q(manager_.project().live().Text(other->form, other->control)));
      }
    } else if (const auto* report = std::get_if<effect::WriteReport>(&e)) {
      WriteReportFile(this, report->lines);
    } else if (std::holds_alternative<effect::ShowReport>(e)) {
      ShowReportFile(manager_, this);
    } else if (const auto* fault = std::get_if<effect::Fault>(&e)) {
      ShowFault(this, fault->text, fault_detail);
    }
  }
}

}  // namespace velmora
