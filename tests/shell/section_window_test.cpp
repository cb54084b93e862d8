// SPDX-License-Identifier: GPL-3.0-or-later
// The surveyed-section window: pasting, the plot following edits, the hand-over into Form2.
#include <qcustomplot.h>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "../section/river_section.h"
#include "common/menu.h"
#include "figures/section_figure.h"
#include "shell/fonts.h"
#include "shell/form_window.h"
#include "shell/project_session.h"
#include "shell/section_window.h"
#include "shell/window_manager.h"
#include "shell_fixture.h"

using velmora::SectionWindow;
using velmora::testing::Click;
using velmora::testing::Edit;
using velmora::testing::ModalAnswerer;
using velmora::testing::TemporaryReportFolder;

namespace {

QCustomPlot* Plot(QWidget* window, const char* name) {
  return window->findChild<QCustomPlot*>(QLatin1String(name));
}

// The points of a plot's curve by its legend name; none while the plot has no such curve. Looked
// up anew each time: the plot is drawn afresh on every edit.
QList<QPointF> Curve(QWidget* window, const char* plot, const char* name) {
  QList<QPointF> points;
  QCustomPlot* drawn = Plot(window, plot);
  for (int i = 0; i < drawn->plottableCount(); ++i) {
    auto* curve = qobject_cast<QCPCurve*>(drawn->plottable(i));
    if (curve == nullptr || curve->name() != QString::fromUtf8(name)) continue;
    for (const QCPCurveData& d : *curve->data()) points.append({d.key, d.value});
  }
  return points;
}

QList<QPointF> PlotSeries(QWidget* window, const char* name) {
  return Curve(window, "SectionChart", name);
}

QString Cell(QTableView* table, int row, int column) {
  return table->model()->index(row, column).data().toString();
}

void SetCell(QTableView* table, int row, int column, const QString& text) {
  table->model()->setData(table->model()->index(row, column), text);
}

}  // namespace

class SectionWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { velmora::InstallFonts(); }

  void init() {
    manager_ = new velmora::WindowManager;
    // Opened the way the user opens it: from the 设计水位估算 menu.
    QWidget* main = manager_->Open("Form6");
    main->findChild<QAction*>(QStringLiteral("实测断面水位计算"))->trigger();
    window_ = qobject_cast<SectionWindow*>(manager_->Find(velmora::kSectionForm));
    QVERIFY(window_ != nullptr && window_->isVisible());
    table_ = window_->findChild<QTableView*>(QStringLiteral("Points"));
  }

  void cleanup() { VELMORA_SHELL_CLEANUP(manager_, answerer_); }

  void ctrlVPastesABlockWithItsHeaderLeftOut() {
    QGuiApplication::clipboard()->setText(
        QStringLiteral("起点距\t高程\r\n0\t5\r\n10\t1\r\n20\t5\r\n"));
    table_->setFocus();
    QTest::keyClick(table_, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(table_->model()->rowCount(), 3);
    QCOMPARE(Cell(table_, 1, 0), QStringLiteral("10"));
    QCOMPARE(Cell(table_, 2, 1), QStringLiteral("5"));
    // A comma-separated block pasted into the elevation column of the second row: one column
    // only, and the table grows by the row the block needs.
    table_->setCurrentIndex(table_->model()->index(1, 1));
    window_->Paste(QStringLiteral("0.5,99\n4.5\n3\n"));
    QCOMPARE(table_->model()->rowCount(), 4);
    QCOMPARE(Cell(table_, 1, 0), QStringLiteral("10"));
    QCOMPARE(Cell(table_, 1, 1), QStringLiteral("0.5"));
    QCOMPARE(Cell(table_, 3, 1), QStringLiteral("3"));
    QCOMPARE(Cell(table_, 3, 0), QString());
  }

  void plotFollowsAnEdit() {
    window_->SetInput(velmora::RiverSection(false));
    QTRY_COMPARE(PlotSeries(window_, velmora::kGroundName).size(), 17);
    const int before = window_->redraws();
    // Typed into the cell, as the engineer does.
    table_->setCurrentIndex(table_->model()->index(8, 1));
    table_->edit(table_->currentIndex());
    auto* editor = table_->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor != nullptr);
    editor->setText(QStringLiteral("96.5"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(Cell(table_, 8, 1), QStringLiteral("96.5"));
    QTRY_COMPARE(PlotSeries(window_, velmora::kGroundName).value(8).y(), 96.5);
    QVERIFY(window_->redraws() > before);
    // A point beyond the old extremes widens the axis.
    QCustomPlot* plot = Plot(window_, "SectionChart");
    SetCell(table_, 16, 0, QStringLiteral("400"));
    QTRY_VERIFY(plot->xAxis->range().upper >= 400);
    SetCell(table_, 16, 0, QStringLiteral("280"));

    // With a level asked for, the water follows the edit too.
    Edit(window_, "Qp")->setText(QStringLiteral("800"));
    Edit(window_, "NChannel")->setText(QStringLiteral("0.03"));
    Edit(window_, "SlopeChannel")->setText(QStringLiteral("0.5"));
    Click(window_, "Solve");
    QList<QPointF> surface = PlotSeries(window_, velmora::kWaterSurfaceName);
    QCOMPARE(surface.size(), 2);
    const double level = surface[0].y();
    QVERIFY(!PlotSeries(window_, velmora::kWetAreaName).isEmpty());
    // The rating's curve holds its table's rows, the design point the level.
    Click(window_, "Rating");
    const auto* rating = window_->findChild<QTableWidget*>(QStringLiteral("RatingTable"));
    QCOMPARE(Curve(window_, "RatingChart", velmora::kRatingName).size(), rating->rowCount());
    const QList<QPointF> design = Curve(window_, "RatingChart", velmora::kDesignPointName);
    QCOMPARE(design.size(), 1);
    QCOMPARE(design[0].y(), level);
    SetCell(table_, 8, 1, QStringLiteral("95.5"));  // a deeper channel carries 800 lower
    QTRY_VERIFY(PlotSeries(window_, velmora::kWaterSurfaceName).size() == 2 &&
                PlotSeries(window_, velmora::kWaterSurfaceName)[0].y() < level);
    QCOMPARE(Curve(window_, "RatingChart", velmora::kDesignPointName).value(0).y(),
             PlotSeries(window_, velmora::kWaterSurfaceName)[0].y());

    // The window goes with a cell still being typed, as when the program quits.
    table_->edit(table_->model()->index(2, 1));
    table_->viewport()->findChild<QLineEdit*>()->setText(QStringLiteral("97"));
  }

  // 添加行 and 插入行 add a blank row; 删除行 takes every selected row, in any number of ranges,
  // or else the current row. Each marks the project.
  void rowButtonsEditTheTable_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<QList<int>>>("selected");  // ranges of rows, first and last
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("stations");  // the rows after, blank ones as ""
    QTest::newRow("add") << "AddRow" << QList<QList<int>>{} << 1 << "0,10,20,30,40,50,";
    QTest::newRow("insert") << "InsertRow" << QList<QList<int>>{} << 1 << "0,,10,20,30,40,50";
    QTest::newRow("delete current") << "DeleteRows" << QList<QList<int>>{} << 2 << "0,10,30,40,50";
    QTest::newRow("delete two ranges")
        << "DeleteRows" << QList<QList<int>>{{1, 2}, {4, 4}} << 4 << "0,30,50";
    QTest::newRow("delete touching ranges")
        << "DeleteRows" << QList<QList<int>>{{3, 4}, {1, 2}} << 1 << "0,50";
    QTest::newRow("delete overlapping ranges")
        << "DeleteRows" << QList<QList<int>>{{0, 2}, {1, 3}} << 0 << "40,50";
    QTest::newRow("delete all") << "DeleteRows" << QList<QList<int>>{{0, 5}} << 0 << "";
  }

  void rowButtonsEditTheTable() {
    QFETCH(QString, button);
    QFETCH(QList<QList<int>>, selected);
    QFETCH(int, current);
    QFETCH(QString, stations);
    window_->Paste(QStringLiteral("0\t5\n10\t1\n20\t0\n30\t1\n40\t3\n50\t5\n"));
    QAbstractItemModel* model = table_->model();
    table_->setCurrentIndex(model->index(current, 0));
    QItemSelection selection;
    for (const QList<int>& rows : selected) {
      selection.select(model->index(rows[0], 0), model->index(rows[1], 1));
    }
    table_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    QSignalSpy changed(&manager_->project(), &velmora::ProjectSession::Touched);
    Click(window_, button.toLatin1().constData());
    QStringList column;
    for (int row = 0; row < model->rowCount(); ++row) column << Cell(table_, row, 0);
    QCOMPARE(column.join(QLatin1Char(',')), stations);
    // What the rows read as moved with them.
    QStringList points;
    for (const velmora::SectionPoint& p : window_->Input().points) {
      points << QString::number(p.station);
    }
    column.removeAll(QString());
    QCOMPARE(points, column);
    QVERIFY(!changed.isEmpty());
  }

  // A long table is drawn to the plot's width, every pixel column's lowest and highest point
  // kept, and drawn again when the plot is made narrower.
  void longTableIsDrawnToThePlotsWidth() {
    velmora::SectionInput input;
    for (int i = 0; i < 100'000; ++i) {
      const double x = 0.01 * i;
      input.points.push_back({x, 100 + 5 * std::cos(x / 160) + 0.3 * std::sin(i * 0.9)});
    }
    window_->SetInput(input);
    QCustomPlot* plot = Plot(window_, "SectionChart");
    const auto ground = [&] { return PlotSeries(window_, velmora::kGroundName); };
    const auto drawn_within = [&] {
      const double columns = plot->axisRect()->width() * plot->devicePixelRatioF();
      const qsizetype count = ground().size();
      return count > 2 && count <= 4 * std::ceil(columns);
    };
    QTRY_VERIFY(drawn_within());
    const auto [low, high] =
        std::minmax_element(input.points.begin(), input.points.end(),
                            [](const auto& a, const auto& b) { return a.elevation < b.elevation; });
    double drawn_low = HUGE_VAL, drawn_high = -HUGE_VAL;
    const QList<QPointF> drawn = ground();
    for (const QPointF& p : drawn) {
      drawn_low = std::min(drawn_low, p.y());
      drawn_high = std::max(drawn_high, p.y());
    }
    QCOMPARE(drawn_low, low->elevation);
    QCOMPARE(drawn_high, high->elevation);
    QCOMPARE(drawn.back().x(), input.points.back().station);
    const qsizetype wide = drawn.size();
    window_->resize(window_->width() - 300, window_->height());
    QTRY_VERIFY(ground().size() < wide && drawn_within());
  }

  void handOverOpensForm2FilledAndItsTrialIsAccepted() {
    TemporaryReportFolder folder;
    // Form2 already holds a design discharge: the window takes it.
    manager_->Instance("Form2");
    manager_->SetField("Form2", "Text13", QStringLiteral("900"));
    window_->close();
    velmora::testing::Settle();
    manager_->Open(velmora::kSectionForm);
    window_ = qobject_cast<SectionWindow*>(manager_->Find(velmora::kSectionForm));
    QCOMPARE(Edit(window_, "Qp")->text(), QStringLiteral("900"));

    velmora::SectionInput input = velmora::RiverSection(true);
    input.qp = 900;
    window_->SetInput(input);
    Click(window_, "HandOver");
    auto* form2 = qobject_cast<velmora::FormWindow*>(manager_->Find("Form2"));
    QVERIFY(form2 && form2->isVisible());
    QVERIFY(form2->findChild<QRadioButton*>(QStringLiteral("Option2"))->isChecked());
    const velmora::SectionFlow flow(input);
    const velmora::Form2HandOver h = HandOverToForm2(flow, flow.Solve(900), 900);
    for (const auto& [control, text] : h.fields) {
      QCOMPARE(form2->FieldText(control), QString::fromStdString(text));
    }
    answerer_.Expect(QStringLiteral("^_^ 提示"), QStringLiteral("恭喜！估算成功"));
    Click(form2, "Command1");
    VELMORA_CHECK_BOXES(answerer_);
  }

  void badTableRowIsNamed() {
    window_->Paste(QStringLiteral("0\t5\n10\tx\n20\t5\n"));
    answerer_.Expect(QStringLiteral("实测断面水位计算"), QStringLiteral("第2行不是两个数"));
    Click(window_, "Solve");
    VELMORA_CHECK_BOXES(answerer_);
  }

 private:
  velmora::WindowManager* manager_ = nullptr;
  SectionWindow* window_ = nullptr;
  QTableView* table_ = nullptr;
  ModalAnswerer answerer_;
};

QTEST_MAIN(SectionWindowTest)
#include "section_window_test.moc"
