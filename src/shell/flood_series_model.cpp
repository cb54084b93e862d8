// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/flood_series_model.h"

#include <algorithm>

#include "shell/text.h"

namespace velmora {

namespace {
constexpr int kColumns = 3;
}  // namespace

int FloodSeriesModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(cells_.size());
}

int FloodSeriesModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns;
}

QVariant FloodSeriesModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return Q(cells_[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())]);
}

bool FloodSeriesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  std::string text = U(value.toString());
  std::string& cell =
      cells_[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
  if (cell == text) return true;
  cell = std::move(text);
  emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
  return true;
}

Qt::ItemFlags FloodSeriesModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

QVariant FloodSeriesModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
    switch (section) {
      case 0:
        return Q("年份");
      case 1:
        return Q("流量（m³/s）");
      default:
        return Q("类别");
    }
  }
  if (orientation == Qt::Horizontal && role == Qt::ToolTipRole && section == 2) {
    return Q("实测，或历史（特大）洪水；空着为实测");
  }
  return QAbstractTableModel::headerData(section, orientation, role);
}

bool FloodSeriesModel::insertRows(int row, int count, const QModelIndex& parent) {
  if (parent.isValid() || row < 0 || row > rowCount() || count <= 0) return false;
  beginInsertRows({}, row, row + count - 1);
  cells_.insert(cells_.begin() + row, static_cast<std::size_t>(count), {});
  endInsertRows();
  return true;
}

bool FloodSeriesModel::removeRows(int row, int count, const QModelIndex& parent) {
  if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount()) return false;
  beginRemoveRows({}, row, row + count - 1);
  cells_.erase(cells_.begin() + row, cells_.begin() + row + count);
  endRemoveRows();
  return true;
}

void FloodSeriesModel::SetRows(const std::vector<std::array<std::string, 3>>& rows) {
  beginResetModel();
  cells_ = rows;
  endResetModel();
}

void FloodSeriesModel::SetCells(int top, int left,
                                const std::vector<std::vector<std::string>>& block) {
  if (block.empty() || left >= kColumns) return;
  const int bottom = top + static_cast<int>(block.size()) - 1;
  if (bottom >= rowCount()) insertRows(rowCount(), bottom + 1 - rowCount());
  int right = left;
  for (std::size_t i = 0; i < block.size(); ++i) {
    const std::size_t row = static_cast<std::size_t>(top) + i;
    const std::size_t n = std::min(block[i].size(), std::size_t(kColumns - left));
    for (std::size_t j = 0; j < n; ++j) cells_[row][std::size_t(left) + j] = block[i][j];
    right = std::max(right, left + static_cast<int>(n) - 1);
  }
  emit dataChanged(index(top, left), index(bottom, right), {Qt::DisplayRole, Qt::EditRole});
}

}  // namespace velmora
