#pragma once

#include "shared/twips.hpp"

#include <QAbstractListModel>
#include <QListView>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessera {

// The lines of a station file as the rows of a list, kept as the UTF-8 texts the file gave; a
// row becomes a display text only when the list draws it, so a list of a million stations costs
// little more than its lines.
class StationListModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    // Adds the lines after those already in the list, in their order.
    void Append(std::vector<std::string> lines);
    // Removes every line and gives their memory back.
    void Clear();

    const std::string& Line(int row) const { return lines_[static_cast<std::size_t>(row)]; }
    // The length of the longest line, in characters.
    int WidestLine() const { return widest_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<std::string> lines_;
    int widest_ = 0;
};

// A list box of station lines: one line selected at a time, rows of one height, the lines in a
// fixed-pitch font so that their columns stand under each other. Its model is its own.
class StationList : public QListView {
    Q_OBJECT

public:
    explicit StationList(QWidget& parent);

    StationListModel& Lines() { return model_; }
    const StationListModel& Lines() const { return model_; }
    // The text of the selected line, if one is selected.
    std::optional<std::string> SelectedLine() const;

signals:
    // The selection moved to another line, by a click or a key. Emptying the list emits nothing.
    void SelectedLineChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    StationListModel model_;
};

struct StationListSpec {
    const char* name;
    std::string_view holds; // what its lines are ("Local stations"), for screen readers
    ui::TwipsRect rect;
    std::uint32_t backColor;
};
StationList& AddStationList(QWidget& parent, const StationListSpec& design);

} // namespace tessera
