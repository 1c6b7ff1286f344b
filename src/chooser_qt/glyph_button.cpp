#include "chooser_qt/glyph_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace vorl {

void GlyphButton::paintEvent(QPaintEvent* event) {
  if (layoutDirection() != Qt::RightToLeft || icon().isNull() || text().isEmpty()) {
    QPushButton::paintEvent(event);
    return;
  }
  // What the style's push button does, with the label's rect as narrow as
  // its glyph and words (the spacing is the style's own, 4).
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  painter.drawControl(QStyle::CE_PushButtonBevel, option);
  QStyleOptionButton label = option;
  const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  const int words = option.fontMetrics.boundingRect(contents, Qt::AlignCenter | Qt::TextShowMnemonic, text()).width();
  const int width = std::min(contents.width(), option.iconSize.width() + 4 + words);
  label.rect = QRect(contents.x() + (contents.width() - width) / 2, contents.y(), width, contents.height());
  painter.drawControl(QStyle::CE_PushButtonLabel, label);
  if (option.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

}  // namespace vorl
