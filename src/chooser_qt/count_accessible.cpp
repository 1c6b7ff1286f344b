#include "chooser_qt/count_accessible.h"

#include <QLabel>

namespace vorl {

CountAccessible::CountAccessible(QLabel* count) : QAccessibleWidget(count, QAccessible::StaticText) {}

QLabel* CountAccessible::label() const { return static_cast<QLabel*>(widget()); }

QString CountAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name || t == QAccessible::Value) {
    return widget()->accessibleName().isEmpty() ? label()->text() : widget()->accessibleName();
  }
  return QAccessibleWidget::text(t);
}

void* CountAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QVariant CountAccessible::currentValue() const {
  bool number = false;
  const int value = label()->text().toInt(&number);
  return number ? QVariant(value) : QVariant();
}

void AnnounceCount(QLabel* count) {
  if (!QAccessible::isActive()) return;
  bool number = false;
  const int value = count->text().toInt(&number);
  if (!number) return;
  QAccessibleValueChangeEvent event(count, value);
  QAccessible::updateAccessibility(&event);
}

}  // namespace vorl
