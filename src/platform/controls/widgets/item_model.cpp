/*
 * Keeps the lines of a list as bytes and decodes one only when a Qt view asks for it. Insertions,
 * removals and resets change items_ between Qt's begin and end calls, which keep the views in
 * step.
 */
#include "platform/controls/widgets/item_model.h"

#include <algorithm>

namespace kelm {
namespace {

bool sortsBefore(std::string_view first, std::string_view second) {
    return std::ranges::lexicographical_compare(first, second, {}, sortingRank, sortingRank);
}

}  // namespace

int sortingRank(char character) {
    constexpr int afterPunctuation = 0x80;
    const int code = static_cast<unsigned char>(character);
    // Letters rank alike in both cases: 'a' and 'A' give 0x41 + 0x80 = 193. '_' keeps its 95 and
    // so comes before '0' at 176, though its plain code is higher.
    if (code >= 'a' && code <= 'z') return sortingRank(static_cast<char>(code - 'a' + 'A'));
    const bool alphanumeric = (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z');
    return alphanumeric || code >= afterPunctuation ? code + afterPunctuation : code;
}

int ItemModel::add(std::string_view text) {
    // upper_bound() puts a line after those that rank equal to it, so equals stay in the order
    // they were added.
    const auto place =
        sorted_ ? std::upper_bound(items_.begin(), items_.end(), text, sortsBefore) : items_.end();
    const int row = static_cast<int>(place - items_.begin());
    beginInsertRows({}, row, row);
    items_.emplace(place, text);
    endInsertRows();
    return row;
}

void ItemModel::replace(int row, std::string_view text) {
    if (!has(row)) return;
    items_[row] = text;
    emit dataChanged(index(row), index(row));
}

void ItemModel::remove(int row) {
    if (!has(row)) return;
    beginRemoveRows({}, row, row);
    items_.erase(items_.begin() + row);
    endRemoveRows();
}

void ItemModel::clear() {
    beginResetModel();
    items_.clear();
    endResetModel();
}

int ItemModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: only the invalid root index has rows.
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant ItemModel::data(const QModelIndex& index, int role) const {
    if (!has(index.row()) || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return decoder_(items_[index.row()]);
}

}  // namespace kelm
