// SPDX-License-Identifier: GPL-3.0-or-later
// The frequency window's series table: each row's year, flow and kind as typed.
#pragma once

#include <QAbstractTableModel>
#include <array>
#include <string>
#include <vector>

namespace velmora {

class FloodSeriesModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  /// An edit of a cell; an unchanged text changes nothing.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  /// Blank rows.
  bool insertRows(int row, int count, const QModelIndex& parent = {}) override;
  bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

  /// The cells as typed, row by row.
  const std::vector<std::array<std::string, 3>>& Rows() const { return cells_; }
  void SetRows(const std::vector<std::array<std::string, 3>>& rows);
  /// Writes a block of cells from (top, left) on, adding the rows it needs; cells right of the
  /// third column are dropped. One dataChanged for the whole block.
  void SetCells(int top, int left, const std::vector<std::vector<std::string>>& block);

 private:
  std::vector<std::array<std::string, 3>> cells_;
};

}  // namespace velmora
