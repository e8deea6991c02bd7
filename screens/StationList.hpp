#pragma once

#include "locator/station_file_lines.hpp"
#include "shared/twips.hpp"

#include <QAbstractListModel>
#include <QListView>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessera {

// The lines of station files as the rows of a list, kept in the blocks the files were read into:
// a row becomes a display text only when the list draws it, so a list of a million stations
// costs little more than its file, and emptying it gives a few blocks back at once.
class StationListModel : public QAbstractListModel {
    Q_OBJECT

public:
    // A row shows at most this many characters of its line, then an ellipsis: no station line is
    // that long, and a line of millions of characters would take seconds to lay out and draw.
    static constexpr int ShownCharacters = 1000;

    using QAbstractListModel::QAbstractListModel;

    // Adds the lines after those already in the list, in their order, as far as a list can count
    // its rows.
    void Append(StationFileLines lines);
    // Removes every line and gives their memory back.
    void Clear();

    // The whole line, however much of it a row shows.
    std::string_view Line(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<StationFileLines> files_;
    // The row of each file's first line.
    std::vector<int> firstRows_;
    int rows_ = 0;
};

// A list box of station lines: one line selected at a time, rows of one height, the lines in a
// fixed-pitch font so that their columns stand under each other. It shows whole rows only and no
// horizontal scroll bar: a line longer than the list is cut at its right edge, and its tooltip
// shows it whole. Its model is its own.
class StationList : public QListView {
    Q_OBJECT

public:
    explicit StationList(QWidget& parent);

    StationListModel& Lines() { return model_; }
    const StationListModel& Lines() const { return model_; }
    // The text of the selected line, if one is selected.
    std::optional<std::string> SelectedLine() const;

    // The height of every row, in pixels.
    int RowHeight() const;
    // Whether the row shows less than its whole text.
    bool Cut(const QModelIndex& index) const;

signals:
    // The selection moved to another line, by a click or a key. Emptying the list emits nothing.
    void SelectedLineChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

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
