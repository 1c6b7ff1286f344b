#pragma once
// A window that fits the screen it opens on, at any scale: it opens at Qt's
// own choice (its preferred size, at most two thirds of the screen's
// height, at least what it needs) kept within the screen's free area, and
// scrolls its content where even that is too much.
#include <QScrollArea>
#include <QSize>
#include <QWidget>

namespace vorl {

// Scrolls up and down only, and only where the content is taller than the
// window as the window opens: not because it was narrow while built.
class FittedScrollArea : public QScrollArea {
 public:
  FittedScrollArea();

 protected:
  void showEvent(QShowEvent* event) override;
};

// The content of a scroll area, given as much height as it needs and no
// more: where the window is too low for it, the user scrolls through the
// least, not through the lists at their preferred heights.
class ScrolledContent : public QWidget {
 public:
  int heightForWidth(int width) const override;
  // Its height is the one for its width: not the one of its word-wrapped
  // labels at their narrowest, which would have the window scroll always.
  QSize minimumSizeHint() const override;
};

// `content`: the window's widgets, laid out; `available`: the screen's area
// for windows, the desktop's panels left out.
QSize OpeningSize(const QWidget& content, QSize available);

}  // namespace vorl
