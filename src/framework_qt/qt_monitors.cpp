#include "framework_qt/qt_monitors.h"

#include <QGuiApplication>

#include "platform/screen/primary_monitor.h"

namespace vorl {

bool QtMonitors::PrimaryMarked() {
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 && MarksPrimaryMonitor(x11->connection());
}

}  // namespace vorl
