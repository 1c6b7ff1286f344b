/*
 * Draws the two button pictures on a transparent 14 x 14 pixmap, after Legible has fitted their
 * colour to the palette's button colour.
 */
#include "chooser_qt/button_glyphs.h"

#include "chooser_qt/legible_colour.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>

namespace vorl {
namespace {

QPixmap Blank() {
  QPixmap pixmap(14, 14);
  // A new QPixmap holds undefined pixels until filled.
  pixmap.fill(Qt::transparent);
  return pixmap;
}

}  // namespace

QIcon PauseGlyph(const QPalette& palette) {
  QPixmap pixmap = Blank();
  QPainter p(&pixmap);
  const QColor navy = Legible(QColor(0, 0, 128), palette, QPalette::Button);
  // Bars at x 3 to 5 and 8 to 10 leave three pixels free on either side.
  p.fillRect(3, 2, 3, 10, navy);
  p.fillRect(8, 2, 3, 10, navy);
  return QIcon(pixmap);
}

QIcon ContinueGlyph(const QPalette& palette) {
  QPixmap pixmap = Blank();
  QPainter p(&pixmap);
  const QColor green = Legible(QColor(0, 128, 0), palette, QPalette::Button);
  p.setPen(green);
  p.setBrush(green);
  p.drawPolygon(QPolygon({QPoint(3, 2), QPoint(11, 7), QPoint(3, 12)}));
  return QIcon(pixmap);
}

}  // namespace vorl
