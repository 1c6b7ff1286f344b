#include "settings/screen_fit.h"

#include <QLayout>

#include <algorithm>

namespace vorl {
namespace {

// Room left for the window manager's frame and title, which are not known
// before the window is shown.
constexpr QSize kFrameAllowance(16, 48);

}  // namespace

FittedScrollArea::FittedScrollArea() {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Off until shown: a bar shown while the content was laid out narrow
  // would stay, and the content would wrap and scroll for want of its width.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void FittedScrollArea::showEvent(QShowEvent* event) {
  QScrollArea::showEvent(event);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

int ScrolledContent::heightForWidth(int width) const {
  return layout() != nullptr ? layout()->totalMinimumHeightForWidth(width) : QWidget::heightForWidth(width);
}

QSize ScrolledContent::minimumSizeHint() const {
  return layout() != nullptr ? QSize(layout()->totalMinimumSize().width(), 0) : QWidget::minimumSizeHint();
}

QSize OpeningSize(const QWidget& content, QSize available) {
  const QSize room = (available - kFrameAllowance).expandedTo(QSize(1, 1));
  const QSize hint = content.sizeHint();
  const int width = std::min(hint.width(), room.width());
  const QLayout* layout = content.layout();
  const int preferred = layout != nullptr ? layout->totalHeightForWidth(width) : hint.height();
  const int least = layout != nullptr ? layout->totalMinimumHeightForWidth(width) : content.minimumSizeHint().height();
  const int height = std::max(std::min(preferred, available.height() * 2 / 3), least);
  return {width, std::min(height, room.height())};
}

}  // namespace vorl
