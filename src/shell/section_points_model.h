// SPDX-License-Identifier: GPL-3.0-or-later
// The surveyed section's points table: each row's two cells as typed, with what they read as kept
// beside them, so that the plot, the level and the rating never parse a cell again.
#pragma once

#include <QAbstractTableModel>
#include <array>
#include <string>
#include <vector>

#include "section/section_texts.h"

namespace velmora {

class SectionPointsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  /// An edit of a cell: the row is read again; an unchanged text changes nothing.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  /// Blank rows.
  bool insertRows(int row, int count, const QModelIndex& parent = {}) override;
  bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

  /// The cells as typed, row by row.
  std::vector<std::array<std::string, 2>> Rows() const;
  void SetRows(const std::vector<std::array<std::string, 2>>& rows);
  /// One row per point, each number the shortest text that reads back the same.
  void SetPoints(const std::vector<SectionPoint>& points);
  /// Writes a block of cells from (top, left) on, adding the rows it needs; cells right of the
  /// second column are dropped. One dataChanged for the whole block.
  void SetCells(int top, int left, const std::vector<std::vector<std::string>>& block);

  /// The points of the filled rows, blank rows skipped. Throws SectionError naming the first row
  /// that is not two numbers.
  std::vector<SectionPoint> Points() const;

 private:
  // Apart, so that reading the points runs over the readings alone.
  std::vector<std::array<std::string, 2>> cells_;
  std::vector<SectionRowReading> readings_;
};

}  // namespace velmora
