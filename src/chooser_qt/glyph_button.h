#pragma once
// A push button with a glyph beside its words. Right to left, Qt's styles
// put the glyph at the right and the words against the left edge, however
// wide the button: there the two are drawn as one block in the middle, as
// they are left to right.
#include <QPushButton>

namespace vorl {

class GlyphButton : public QPushButton {
 public:
  GlyphButton(const QIcon& glyph, const QString& text, QWidget* parent) : QPushButton(glyph, text, parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace vorl
