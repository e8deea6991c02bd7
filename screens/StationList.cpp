#include "screens/StationList.hpp"

#include "locator/utf8.hpp"
#include "shared/color.hpp"
#include "shared/layout.hpp"
#include "shared/twips.hpp"

#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>
#include <limits>
#include <utility>

namespace tessera {

namespace {

// The bytes of a line that its row shows: all of them, or those of its first ShownCharacters
// characters, after which the row shows an ellipsis.
std::size_t ShownBytes(std::string_view line) {
    int characters = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (!IsUtf8Continuation(static_cast<unsigned char>(line[at]))) {
            if (characters == StationListModel::ShownCharacters) {
                return at;
            }
            ++characters;
        }
    }
    return line.size();
}

// Rows of one height, the height of a line of plain digits whatever a line holds, and no wider
// than the list: a line longer than the list is cut at its right edge, as the classic list box
// cuts it, and shows whole as the row's tooltip.
class StationLineDelegate : public QStyledItemDelegate {
public:
    explicit StationLineDelegate(StationList& list) : QStyledItemDelegate(&list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {0, list_.RowHeight()};
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event->type() != QEvent::ToolTip || !index.isValid()) {
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        }
        const QString text = index.data().toString();
        if (list_.Cut(index)) {
            QToolTip::showText(event->globalPos(), text, view->viewport(), option.rect);
        } else {
            QToolTip::hideText();
        }
        return true;
    }

private:
    StationList& list_;
};

} // namespace

void StationListModel::Append(StationFileLines lines) {
    const int added = static_cast<int>(
        std::min(lines.size(), static_cast<std::size_t>(std::numeric_limits<int>::max() - rows_)));
    if (added == 0) {
        return;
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
    const std::size_t shown = ShownBytes(line);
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
    setItemDelegate(new StationLineDelegate(*this));
    // The rows are as wide as the list, so there is nothing to scroll to sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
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

int StationList::RowHeight() const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("0");
    return style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, {}, this).height();
}

bool StationList::Cut(const QModelIndex& index) const {
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    return fontMetrics().horizontalAdvance(index.data().toString()) + margins >
           visualRect(index).width();
}

bool StationList::event(QEvent* event) {
    if (event->type() != QEvent::Resize) {
        return QListView::event(event);
    }
    // Like the classic list box, the list shrinks to the largest whole number of rows that fits
    // the height it was given, so that no row shows cut in half. It does so before its scroll area
    // lays out the rows, which then see the height it shrank to; a hidden list only learns its new
    // height that way.
    const int frame = 2 * frameWidth();
    const int row = RowHeight();
    const int whole = std::max(1, (height() - frame) / row) * row + frame;
    if (whole == height()) {
        return QListView::event(event);
    }
    const ui::TwipsRect placed = ui::TwipsGeometry(*this);
    ui::PlaceTwips(*this, {placed.left, placed.top, placed.width,
                           ui::RoundHalfEven(ui::PixelsToTwips(whole, ui::LogicalDpi(*this)))});
    QResizeEvent shrunk(size(), static_cast<QResizeEvent*>(event)->oldSize());
    return QListView::event(&shrunk);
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
