#include "chooser_qt/list_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace vorl {
namespace {

constexpr int kNameRole = Qt::UserRole;

void Call(const std::function<void()>& handler) {
  if (handler) handler();
}

// The row with the keyboard's focus shows it with a dotted frame, as the old
// list box did, however the focus came and whatever the style: Fusion draws
// it only after a Tab, and then barely over a highlighted row.
class FocusShown : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    if (!(option.state & QStyle::State_HasFocus)) return;
    const bool highlighted = option.state & QStyle::State_Selected;
    painter->save();
    painter->setPen(QPen(option.palette.color(highlighted ? QPalette::HighlightedText : QPalette::Text), 1,
                         Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
    painter->restore();
  }
};

}  // namespace

TListBox::TListBox(QWidget* parent) : QListWidget(parent) { setItemDelegate(new FocusShown(this)); }

void TListBox::AddRow(const std::string& name, int height) {
  QByteArray bytes(name.data(), static_cast<qsizetype>(name.size()));
  // Bytes that are no UTF-8 are drawn as the replacement character only.
  auto* item = new QListWidgetItem(QString::fromUtf8(bytes));
  item->setData(kNameRole, bytes);
  item->setSizeHint(QSize(0, height));
  addItem(item);
}

std::optional<std::string> TListBox::HighlightedName() const {
  const auto items = selectedItems();
  if (items.isEmpty()) return std::nullopt;
  return items.front()->data(kNameRole).toByteArray().toStdString();
}

std::optional<int> TListBox::RowOf(const std::string& name) const {
  const QByteArray bytes(name.data(), static_cast<qsizetype>(name.size()));
  for (int row = 0; row < count(); ++row) {
    if (item(row)->data(kNameRole).toByteArray() == bytes) return row;
  }
  return std::nullopt;
}

void TListBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return event->accept();
  pressedOnRow_ = indexAt(event->position().toPoint()).isValid();
  QListWidget::mousePressEvent(event);
}

void TListBox::mouseMoveEvent(QMouseEvent* event) {
  // A drag with another button held selects nothing.
  if (event->buttons() != Qt::NoButton && !(event->buttons() & Qt::LeftButton)) return event->accept();
  QListWidget::mouseMoveEvent(event);
}

void TListBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return event->accept();
  QListWidget::mouseReleaseEvent(event);
  // The highlight is where the press and any drag left it, wherever the release is.
  if (pressedOnRow_) Call(OnClick);
  pressedOnRow_ = false;
}

void TListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return event->accept();
  // A second click on another row moves the highlight there first.
  QListWidget::mouseDoubleClickEvent(event);
  Call(OnDblClick);
}

void TListBox::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      !(event->modifiers() & ~Qt::KeypadModifier)) {
    event->accept();
    Call(OnEnter);
    return;
  }
  QListWidget::keyPressEvent(event);
}

QItemSelectionModel::SelectionFlags TListBox::selectionCommand(const QModelIndex& index,
                                                               const QEvent* event) const {
  auto flags = QListWidget::selectionCommand(index, event);
  // Ctrl+click and Ctrl+Space would take the highlight away.
  if (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) {
    if (!index.isValid()) return QItemSelectionModel::NoUpdate;
    return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
  }
  return flags;
}

}  // namespace vorl
