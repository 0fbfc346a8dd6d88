#pragma once

#include <QAbstractListModel>
#include <string>
#include <string_view>
#include <vector>

namespace kelm {

/// The items of a list or a combo box, kept as the bytes that they were given in.
class ItemModel : public QAbstractListModel {
public:
    using Decoder = QString (*)(std::string_view);

    ItemModel(Decoder decoder, bool sorted, QObject* parent)
        : QAbstractListModel(parent), decoder_(decoder), sorted_(sorted) {}

    const std::vector<std::string>& items() const { return items_; }
    bool has(int row) const { return row >= 0 && row < rowCount(); }

    int add(std::string_view text);
    void replace(int row, std::string_view text);
    void remove(int row);
    void clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    Decoder decoder_;
    bool sorted_;
    std::vector<std::string> items_;
};

/// Where a byte sorts: punctuation, then digits, then letters regardless of their case.
int sortingRank(char character);

}  // namespace kelm
