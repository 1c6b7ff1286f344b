#pragma once
// The window's view of what will happen: vorlcheck's warnings and the plan
// for the selected configuration, worked out again shortly after each edit,
// off the window's thread, so that typing never waits for a bus.
#include <QTabWidget>

#include <functional>
#include <string>

#include "check/profile_report.h"

class QPlainTextEdit;
class QThread;
class QTimer;

namespace vorl {

class OutlookPanel : public QTabWidget {
 public:
  OutlookPanel(std::string profile, ReportLanguage language);
  ~OutlookPanel() override;
  // The profile changed, or the selection: looked at again soon.
  void Changed(const std::string& configuration);
  // What the last start did, as the window words it.
  void ShowLastStart(const QString& text);

 private:
  void Start();

  std::string profile_, configuration_;
  ReportLanguage language_;
  QPlainTextEdit* warnings_;
  QPlainTextEdit* plan_;
  QPlainTextEdit* last_;
  QTimer* settle_;
  QThread* running_ = nullptr;
  bool again_ = false;
};

}  // namespace vorl
