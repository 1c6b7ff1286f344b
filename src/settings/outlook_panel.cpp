/*
 * Shows three read-only pages, two of them filled by a look-ahead on a worker thread. Each change
 * restarts a 250 ms timer; when it fires, a run starts on copies of the inputs, and its result
 * goes into the pages back on the panel's thread. Runs do not overlap: when the timer fires during
 * one, a flag is set and one more run follows with the newest configuration.
 */
#include "settings/outlook_panel.h"

#include <QPlainTextEdit>
#include <QThread>
#include <QTimer>

#include <memory>

#include "settings/outlook.h"
#include "settings/tr.h"

namespace vorl {
namespace {

QPlainTextEdit* Page(const QString& name) {
  auto* page = new QPlainTextEdit;
  page->setReadOnly(true);
  page->setAccessibleName(name);
  page->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Read by keys too: Tab leaves the page rather than typing into it.
  page->setTabChangesFocus(true);
  page->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  return page;
}

}  // namespace

OutlookPanel::OutlookPanel(std::string profile, ReportLanguage language)
    : profile_(std::move(profile)), language_(std::move(language)) {
  warnings_ = Page(Tr("Warnings"));
  plan_ = Page(Tr("Plan"));
  addTab(warnings_, Tr("Warnings of vorlchec&k"));
  addTab(plan_, Tr("Plan of a dou&ble click on the selected configuration"));
  last_ = Page(Tr("Last start"));
  addTab(last_, Tr("Last start"));
  settle_ = new QTimer(this);
  settle_->setSingleShot(true);
  settle_->setInterval(250);
  connect(settle_, &QTimer::timeout, this, [this] { Start(); });
}

OutlookPanel::~OutlookPanel() {
  if (running_) running_->wait();
}

void OutlookPanel::ShowLastStart(const QString& text) {
  // Setting equal text again would lose the reader's selection and place in the page.
  if (last_->toPlainText() != text) last_->setPlainText(text);
}

void OutlookPanel::Changed(const std::string& configuration) {
  configuration_ = configuration;
  settle_->start();
}

void OutlookPanel::Start() {
  if (running_) {
    again_ = true;  // once this one is done
    return;
  }
  // Shared by the worker, which fills it, and the finished handler, which reads it once the worker
  // is done.
  auto outlook = std::make_shared<Outlook>();
  running_ = QThread::create([outlook, profile = profile_, configuration = configuration_, language = language_] {
    *outlook = LookAhead(profile, configuration, language);
  });
  connect(running_, &QThread::finished, this, [this, outlook] {
    warnings_->setPlainText(outlook->warnings.empty() ? Tr("No warnings.") : QString::fromStdString(outlook->warnings));
    plan_->setPlainText(QString::fromStdString(outlook->plan));
    running_->deleteLater();
    running_ = nullptr;
    if (again_) {
      again_ = false;
      Start();
    }
  });
  running_->start();
}

}  // namespace vorl
