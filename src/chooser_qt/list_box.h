#pragma once
// The configuration list as the old single-selection list box behaves: the
// left button alone selects and double-clicks, the user can never leave it
// without a row, and each row keeps its name as the profile's bytes.
#include <QListWidget>
#include <functional>
#include <optional>
#include <string>

namespace vorl {

class TListBox : public QListWidget {
 public:
  explicit TListBox(QWidget* parent);

  // After the user moved the highlight, or let go of the left button on the list.
  std::function<void()> OnClick;
  // After a left double click, once the highlight has moved under it.
  std::function<void()> OnDblClick;
  // Enter or keypad Enter.
  std::function<void()> OnEnter;

  void AddRow(const std::string& name, int height);
  // The highlighted row's name, byte for byte; none when no row is highlighted.
  std::optional<std::string> HighlightedName() const;
  // The first row named `name` (the profile's bytes), or none.
  std::optional<int> RowOf(const std::string& name) const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;

 private:
  bool pressedOnRow_ = false;
};

}  // namespace vorl
