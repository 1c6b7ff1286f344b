// A row of buttons that goes on in a new line where the window is too
// narrow for it: one line as wide as it needs where it fits, so a large
// scale or a long language does not widen the window past the screen.
#pragma once

#include <QLayout>
#include <QList>

namespace vorl {

class FlowLayout : public QLayout {
 public:
  FlowLayout() = default;
  ~FlowLayout() override;

  void addItem(QLayoutItem* item) override;
  int count() const override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  Qt::Orientations expandingDirections() const override;
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;
  QSize minimumSize() const override;
  QSize sizeHint() const override;
  void setGeometry(const QRect& rect) override;

 private:
  // Lays the items out in rect (or only measures, when place is false);
  // returns the height they take.
  int Arrange(const QRect& rect, bool place) const;
  int Gap(Qt::Orientation orientation) const;

  QList<QLayoutItem*> items_;
};

}  // namespace vorl
