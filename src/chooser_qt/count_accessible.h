#pragma once
// What a screen reader reads of the count: a label named by its number and
// labelled by its caption, whose value is that number. Each new number is
// told to the accessibility bus as a change of value, which screen readers
// announce; a changed name alone they do not.
#include <QAccessibleWidget>

class QLabel;

namespace vorl {

class CountAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit CountAccessible(QLabel* count);
  QString text(QAccessible::Text t) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return 65535; }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  QLabel* label() const;
};

// Tells screen readers listening that the count now reads as its label does.
void AnnounceCount(QLabel* count);

}  // namespace vorl
