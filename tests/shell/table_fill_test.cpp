// SPDX-License-Identifier: GPL-3.0-or-later
// Reference tables fill the field they were opened from: a value cell double-clicked or chosen
// with Enter goes into the calculator's field as the engineer's edit, the status line says
// where, and Ctrl+Z in the field takes it back. Headings fill nothing.
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "shell/fonts.h"
#include "shell/form_window.h"
#include "shell/project_session.h"
#include "shell/table_view.h"
#include "shell/window_manager.h"
#include "shell_fixture.h"

using velmora::FormWindow;
using velmora::TableView;
using velmora::WindowManager;
using velmora::testing::Edit;
using velmora::testing::LabelOf;
using velmora::testing::ModalAnswerer;

namespace {

QModelIndex CellShowing(TableView* table, const QString& text) {
  QAbstractItemModel* model = table->model();
  for (int r = 0; r < model->rowCount(); ++r) {
    for (int c = 0; c < model->columnCount(); ++c) {
      if (model->index(r, c).data().toString() == text) return model->index(r, c);
    }
  }
  return {};
}

// The view takes a double-click on the cell it was pressed on, as a real one is.
void DoubleClick(TableView* table, const QModelIndex& index) {
  table->scrollTo(index, QAbstractItemView::PositionAtCenter);
  const QPoint at = table->visualRect(index).center();
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
}

void ChooseWithEnter(TableView* table, const QModelIndex& index) {
  table->setFocus();
  table->setCurrentIndex(index);
  QTest::keyClick(table, Qt::Key_Return);
}

}  // namespace

class TableFillTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { velmora::InstallFonts(); }
  void init() { manager_ = new WindowManager; }
  void cleanup() { VELMORA_SHELL_CLEANUP(manager_, answerer_); }

  void roughnessFillsTheFieldItWasOpenedFrom_data() {
    QTest::addColumn<bool>("enter");
    QTest::newRow("double-click") << false;
    QTest::newRow("Enter") << true;
  }

  void roughnessFillsTheFieldItWasOpenedFrom() {
    QFETCH(bool, enter);
    QWidget* form2 = manager_->Open("Form2");
    QLineEdit* roughness = Edit(form2, "Text4");
    const QString before = roughness->text();
    QTest::mouseDClick(LabelOf(form2, "Label4"), Qt::LeftButton);
    QWidget* form42 = manager_->Find("Form42");
    QVERIFY(form42 != nullptr && form42->isVisible());
    auto* status = form42->findChild<QLabel*>(QStringLiteral("FillStatus"));
    QVERIFY(status->isVisible());
    QVERIFY2(status->text().contains(QStringLiteral("设计水位估算")), qPrintable(status->text()));
    auto* table = form42->findChild<TableView*>(QStringLiteral("Table"));

    // A heading fills nothing.
    DoubleClick(table, CellShowing(table, QStringLiteral("岸壁及植被情况")));
    QCOMPARE(roughness->text(), before);

    const QModelIndex value = CellShowing(table, QStringLiteral("55（45~65）"));
    QVERIFY(value.isValid());
    if (enter) {
      ChooseWithEnter(table, value);
    } else {
      DoubleClick(table, value);
    }
    QCOMPARE(roughness->text(), QStringLiteral("55"));
    QCOMPARE(manager_->project().live().Text("Form2", "Text4"), std::string("55"));
    QVERIFY2(status->text().startsWith(QStringLiteral("已将 55 填入“设计水位估算”")),
             qPrintable(status->text()));

    // Ctrl+Z in the field takes the value back, in the project too.
    roughness->setFocus();
    QTest::keyClick(roughness, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(roughness->text(), before);
    QCOMPARE(manager_->project().live().Text("Form2", "Text4"), before.toStdString());
    VELMORA_CHECK_BOXES(answerer_);
  }

  // A range holds no one value: nothing is filled and the line says so; from the menu, a table
  // fills nothing at all.
  void rangeFillsNothingAndMenuTablesFillNoField() {
    QWidget* form2 = manager_->Open("Form2");
    QLineEdit* floodplain = Edit(form2, "Text9");
    QTest::mouseDClick(LabelOf(form2, "Label6"), Qt::LeftButton);
    QWidget* form43 = manager_->Find("Form43");
    auto* table = form43->findChild<TableView*>(QStringLiteral("Table"));
    DoubleClick(table, CellShowing(table, QStringLiteral("10~13")));
    QCOMPARE(floodplain->text(), QString());
    auto* status = form43->findChild<QLabel*>(QStringLiteral("FillStatus"));
    QVERIFY2(status->text().startsWith(QStringLiteral("此格没有可直接填入的单一数值")),
             qPrintable(status->text()));

    qobject_cast<FormWindow*>(form43)->SetFillTarget({}, {});
    QVERIFY(!status->isVisible());
    DoubleClick(table, CellShowing(table, QStringLiteral("25（20~30）")));
    QCOMPARE(floodplain->text(), QString());
  }

 private:
  WindowManager* manager_ = nullptr;
  ModalAnswerer answerer_;
};

QTEST_MAIN(TableFillTest)
#include "table_fill_test.moc"
