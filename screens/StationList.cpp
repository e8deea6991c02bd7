#include "screens/StationList.hpp"

#include "locator/utf8.hpp"
#include "shared/color.hpp"
#include "shared/twips.hpp"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QStringList>
#include <QStyledItemDelegate>
#include <algorithm>
#include <limits>
#include <utility>

namespace tessera {

namespace {

// The characters a row shows of a line: all of them, or the first ShownCharacters and the
// ellipsis after them. Returns the bytes of the line shown, and how many characters the row
// shows, the ellipsis included.
std::pair<std::size_t, int> ShownPart(std::string_view line) {
    int characters = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (!IsUtf8Continuation(static_cast<unsigned char>(line[at]))) {
            if (characters == StationListModel::ShownCharacters) {
                return {at, characters + 1};
            }
            ++characters;
        }
    }
    return {line.size(), characters};
}

// Rows as wide as the longest line, so that the list scrolls sideways to a line longer than it is
// wide rather than cut it short; the list has rows of one size, taken from one of its lines.
class StationLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const auto& lines = static_cast<const StationListModel&>(*index.model());
        const int text = option.fontMetrics.horizontalAdvance(index.data().toString());
        const int widest =
            option.fontMetrics.horizontalAdvance(QString(lines.WidestLine(), QChar('0')));
        size.rwidth() += std::max(0, widest - text);
        return size;
    }
};

} // namespace

void StationListModel::Append(StationFileLines lines) {
    const int added = static_cast<int>(
        std::min(lines.size(), static_cast<std::size_t>(std::numeric_limits<int>::max() - rows_)));
    if (added == 0) {
        return;
    }
    for (const std::string_view line : lines) {
        // A line has no more characters than bytes, so most lines need no counting.
        if (static_cast<std::size_t>(widest_) < line.size()) {
            widest_ = std::max(widest_, ShownPart(line).second);
        }
    }
    beginInsertRows({}, rows_, rows_ + added - 1);
    files_.push_back(std::move(lines));
    firstRows_.push_back(rows_);
    rows_ += added;
    endInsertRows();
}

void StationListModel::Clear() {
    beginResetModel();
    std::vector<StationFileLines>().swap(files_);
    firstRows_.clear();
    rows_ = 0;
    widest_ = 0;
    endResetModel();
}

std::string_view StationListModel::Line(int row) const {
    const auto file = std::upper_bound(firstRows_.begin(), firstRows_.end(), row) - 1;
    return files_[static_cast<std::size_t>(file - firstRows_.begin())]
                 [static_cast<std::size_t>(row - *file)];
}

int StationListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

QVariant StationListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) {
        return {};
    }
    const std::string_view line = Line(index.row());
    const std::size_t shown = ShownPart(line).first;
    QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(shown));
    if (shown < line.size()) {
        text += QChar(0x2026); // the ellipsis after a line cut short
    }
    return text;
}

StationList::StationList(QWidget& parent) : QListView(&parent), model_(this) {
    setModel(&model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One row height for all: the view then lays out a million lines without measuring each.
    setUniformItemSizes(true);
    setItemDelegate(new StationLineDelegate(this));
    QFont font;
    font.setFamilies({"Courier New", "Liberation Mono", "DejaVu Sans Mono"});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setBold(false);
    // A line of 54 characters fits the list's width at 7.5 points. A size in points is a whole
    // number of pixels only at some resolutions, and Qt rounds the others to the nearest pixel:
    // at 120 DPI 12.5 pixels would become 13 and a line no longer fit. Rounded down instead, a
    // line takes no more of the width than it does at 96 DPI.
    font.setPixelSize(static_cast<int>(7.5 * ui::LogicalDpi(*this) / 72));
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
    return std::string(model_.Line(selected.first().row()));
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
