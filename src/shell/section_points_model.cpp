// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/section_points_model.h"

#include <algorithm>

#include "shell/text.h"

namespace velmora {

int SectionPointsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(cells_.size());
}

int SectionPointsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 2;
}

QVariant SectionPointsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return Q(cells_[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())]);
}

bool SectionPointsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  const auto row = static_cast<std::size_t>(index.row());
  std::string text = U(value.toString());
  std::string& cell = cells_[row][static_cast<std::size_t>(index.column())];
  if (cell == text) return true;
  cell = std::move(text);
  readings_[row] = ReadSectionRow(cells_[row][0], cells_[row][1]);
  emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
  return true;
}

Qt::ItemFlags SectionPointsModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

QVariant SectionPointsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
    return section == 0 ? Q("起点距 (m)") : Q("高程 (m)");
  }
  return QAbstractTableModel::headerData(section, orientation, role);
}

bool SectionPointsModel::insertRows(int row, int count, const QModelIndex& parent) {
  if (parent.isValid() || row < 0 || row > rowCount() || count <= 0) return false;
  beginInsertRows({}, row, row + count - 1);
  cells_.insert(cells_.begin() + row, static_cast<std::size_t>(count), {});
  readings_.insert(readings_.begin() + row, static_cast<std::size_t>(count), {});
  endInsertRows();
  return true;
}

bool SectionPointsModel::removeRows(int row, int count, const QModelIndex& parent) {
  if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount()) return false;
  beginRemoveRows({}, row, row + count - 1);
  cells_.erase(cells_.begin() + row, cells_.begin() + row + count);
  readings_.erase(readings_.begin() + row, readings_.begin() + row + count);
  endRemoveRows();
  return true;
}

std::vector<std::array<std::string, 2>> SectionPointsModel::Rows() const { return cells_; }

void SectionPointsModel::SetRows(const std::vector<std::array<std::string, 2>>& rows) {
  beginResetModel();
  cells_ = rows;
  readings_.clear();
  readings_.reserve(rows.size());
  for (const auto& [station, elevation] : rows) {
    readings_.push_back(ReadSectionRow(station, elevation));
  }
  endResetModel();
}

void SectionPointsModel::SetPoints(const std::vector<SectionPoint>& points) {
  beginResetModel();
  cells_.clear();
  cells_.reserve(points.size());
  readings_.clear();
  readings_.reserve(points.size());
  // The texts read back as the very numbers: no need to read them.
  for (const SectionPoint& p : points) {
    cells_.push_back(RowTextsOf(p));
    readings_.push_back({SectionRowReading::kPoint, p});
  }
  endResetModel();
}

void SectionPointsModel::SetCells(int top, int left,
                                  const std::vector<std::vector<std::string>>& block) {
  if (block.empty() || left > 1) return;
  const int bottom = top + static_cast<int>(block.size()) - 1;
  if (bottom >= rowCount()) insertRows(rowCount(), bottom + 1 - rowCount());
  int right = left;
  for (std::size_t i = 0; i < block.size(); ++i) {
    const std::size_t row = static_cast<std::size_t>(top) + i;
    const std::size_t n = std::min(block[i].size(), std::size_t{2} - std::size_t(left));
    for (std::size_t j = 0; j < n; ++j) cells_[row][std::size_t(left) + j] = block[i][j];
    if (n > 0) readings_[row] = ReadSectionRow(cells_[row][0], cells_[row][1]);
    right = std::max(right, left + static_cast<int>(n) - 1);
  }
  emit dataChanged(index(top, left), index(bottom, right), {Qt::DisplayRole, Qt::EditRole});
}

std::vector<SectionPoint> SectionPointsModel::Points() const {
  std::vector<SectionPoint> points;
  points.reserve(readings_.size());
  for (std::size_t i = 0; i < readings_.size(); ++i) {
    const SectionRowReading& r = readings_[i];
    if (r.kind == SectionRowReading::kPoint) {
      points.push_back(r.point);
    } else if (r.kind == SectionRowReading::kBad) {
      throw BadSectionRow(i);
    }
  }
  return points;
}

}  // namespace velmora
