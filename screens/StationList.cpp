#include "screens/StationList.hpp"

#include "shared/color.hpp"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QStringList>
#include <iterator>
#include <utility>

namespace tessera {

void StationListModel::Append(std::vector<std::string> lines) {
    if (lines.empty()) {
        return;
    }
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(lines.size()) - 1);
    if (lines_.empty()) {
        lines_ = std::move(lines); // the usual case: no line is copied
    } else {
        lines_.insert(lines_.end(), std::make_move_iterator(lines.begin()),
                      std::make_move_iterator(lines.end()));
    }
    endInsertRows();
}

void StationListModel::Clear() {
    beginResetModel();
    std::vector<std::string>().swap(lines_);
    endResetModel();
}

int StationListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant StationListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) {
        return {};
    }
    const std::string& line = Line(index.row());
    return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
}

StationList::StationList(QWidget& parent) : QListView(&parent), model_(this) {
    setModel(&model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One row height for all: the view then lays out a million lines without measuring each.
    setUniformItemSizes(true);
    QFont font;
    font.setFamilies({"Courier New", "Liberation Mono", "DejaVu Sans Mono"});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setBold(false);
    font.setPointSizeF(7.5); // a line of 54 characters fits the list's width
    setFont(font);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (selectionModel()->hasSelection()) {
            emit SelectedLineChanged();
        }
    });
}

std::optional<std::string> StationList::SelectedLine() const {
    const QModelIndexList selected = selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        return std::nullopt;
    }
    return model_.Line(selected.first().row());
}

void StationList::keyPressEvent(QKeyEvent* event) {
    // Tabbing into the list marks its first line without selecting it; an arrow key then selects
    // the marked line rather than pass over it, so that a one-line list can be picked from too.
    const bool arrow = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up;
    const QModelIndex current = currentIndex();
    if (arrow && event->modifiers() == Qt::NoModifier && current.isValid() &&
        !selectionModel()->isSelected(current)) {
        selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
        return;
    }
    QListView::keyPressEvent(event);
}

StationList& AddStationList(QWidget& parent, const StationListSpec& design) {
    auto* list = new StationList(parent);
    list->setObjectName(design.name);
    list->setAccessibleName(
        QString::fromUtf8(design.holds.data(), static_cast<qsizetype>(design.holds.size())));
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, ui::ColorOf(design.backColor));
    list->setPalette(palette);
    ui::PlaceTwips(*list, design.rect);
    return *list;
}

} // namespace tessera
