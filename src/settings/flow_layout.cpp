/*
 * Places items from left to right and starts a new line where the next would pass the right edge.
 * Arrange does this both for measuring and for placing, so the height that heightForWidth promises
 * is the one setGeometry fills for the same width.
 */
#include "settings/flow_layout.h"

#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace vorl {

// A layout owns its items, and QLayout leaves deleting them to the subclass. The widgets behind
// them belong to their parent widget and are not deleted here.
FlowLayout::~FlowLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::addItem(QLayoutItem* item) { items_.append(item); }
int FlowLayout::count() const { return static_cast<int>(items_.size()); }
// value() gives null past the end, which is how Qt's loops over a layout find its end.
QLayoutItem* FlowLayout::itemAt(int index) const { return items_.value(index); }
QLayoutItem* FlowLayout::takeAt(int index) {
  return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}
Qt::Orientations FlowLayout::expandingDirections() const { return {}; }
bool FlowLayout::hasHeightForWidth() const { return true; }
int FlowLayout::heightForWidth(int width) const { return Arrange(QRect(0, 0, width, 0), false); }

QSize FlowLayout::minimumSize() const {
  // As narrow as the widest item: the others go on below it.
  QSize size;
  for (const QLayoutItem* item : items_) size = size.expandedTo(item->minimumSize());
  const QMargins m = contentsMargins();
  return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::sizeHint() const {
  // One line, as a row of buttons is where there is room.
  int width = 0, height = 0, shown = 0;
  for (const QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    width += item->sizeHint().width() + (shown++ > 0 ? Gap(Qt::Horizontal) : 0);
    height = std::max(height, item->sizeHint().height());
  }
  const QMargins m = contentsMargins();
  return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  Arrange(rect, true);
}

int FlowLayout::Gap(Qt::Orientation orientation) const {
  // A spacing() below zero leaves the choice to the style, which may answer with a negative number
  // as well; then, or without a parent widget, the gap is 6.
  if (spacing() >= 0) return spacing();
  const QWidget* parent = parentWidget();
  const int style = parent == nullptr ? -1
                                      : parent->style()->pixelMetric(orientation == Qt::Horizontal
                                                                         ? QStyle::PM_LayoutHorizontalSpacing
                                                                         : QStyle::PM_LayoutVerticalSpacing,
                                                                     nullptr, parent);
  return style >= 0 ? style : 6;
}

int FlowLayout::Arrange(const QRect& rect, bool place) const {
  const QMargins m = contentsMargins();
  const QRect area = rect.marginsRemoved(m);
  const int across = Gap(Qt::Horizontal), down = Gap(Qt::Vertical);
  int x = area.x(), y = area.y(), lineHeight = 0;
  for (QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    // An item wider than the area is cut to its width, but never below its own minimum.
    const QSize size = item->sizeHint().boundedTo(QSize(area.width(), item->sizeHint().height()))
                           .expandedTo(item->minimumSize());
    // The first item of a line never wraps, or an empty line would come before it. QRect's right()
    // is x + width - 1, hence the + 1. With width 200, gaps of 6 and three 90 by 24 items, the
    // second ends at 186 and stays; the third would end at 282 and goes to y = 30, for a height of
    // 54.
    if (x > area.x() && x + size.width() > area.right() + 1) {
      x = area.x();
      y += lineHeight + down;
      lineHeight = 0;
    }
    if (place) item->setGeometry(QRect(QPoint(x, y), size));
    x += size.width() + across;
    lineHeight = std::max(lineHeight, size.height());
  }
  return y + lineHeight - rect.y() + m.bottom();
}

}  // namespace vorl
