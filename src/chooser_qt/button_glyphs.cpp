#include "chooser_qt/button_glyphs.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>

namespace vorl {
namespace {

QPixmap Blank() {
  QPixmap pixmap(14, 14);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

}  // namespace

QIcon PauseGlyph() {
  QPixmap pixmap = Blank();
  QPainter p(&pixmap);
  p.fillRect(3, 2, 3, 10, QColor(0, 0, 128));   // navy
  p.fillRect(8, 2, 3, 10, QColor(0, 0, 128));
  return QIcon(pixmap);
}

QIcon ContinueGlyph() {
  QPixmap pixmap = Blank();
  QPainter p(&pixmap);
  p.setPen(QColor(0, 128, 0));
  p.setBrush(QColor(0, 128, 0));                 // green
  p.drawPolygon(QPolygon({QPoint(3, 2), QPoint(11, 7), QPoint(3, 12)}));
  return QIcon(pixmap);
}

}  // namespace vorl
