#pragma once
// The launch entries of the selected configuration: listed in start order,
// added as a command or from the installed applications, edited, removed,
// and put in another order by drag or by keys.
#include <functional>
#include <string>

#include <QGroupBox>

#include "settings/profile_session.h"

class QListWidget;
class QPushButton;

namespace vorl {

class EntriesPanel : public QGroupBox {
 public:
  EntriesPanel(ProfileSession& session, std::function<void()> edited);
  // Lists the entries of `configuration`; empty for none selected.
  void Show(const std::string& configuration);

 private:
  void AddCommand();
  void AddApplication();
  void AddFromAutostart();
  void Edit();
  void Remove();
  void Move(int by);
  // The entries' lines in the order the list shows them now.
  void Dropped();
  int Row() const;

  ProfileSession& session_;
  std::function<void()> edited_;
  std::string configuration_;
  QListWidget* list_;
  QPushButton* buttons_[5] = {};
};

}  // namespace vorl
