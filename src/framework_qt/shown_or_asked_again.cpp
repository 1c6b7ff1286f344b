#include "framework_qt/shown_or_asked_again.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>

namespace vorl {

void AskAgainUntilShown(QWidget& window) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11) return;
  auto* again = new QTimer(&window);
  again->setInterval(std::chrono::seconds(1));
  QObject::connect(again, &QTimer::timeout, &window, [&window, again, x11] {
    QWindow* handle = window.windowHandle();
    if (!handle || !window.isVisible()) return;
    // Qt's X11 window is exposed from its first MapNotify on.
    if (handle->isExposed()) return again->stop();
    // Mapping a window the manager has mapped already changes nothing.
    xcb_map_window(x11->connection(), static_cast<xcb_window_t>(window.winId()));
    xcb_flush(x11->connection());
  });
  again->start();
}

}  // namespace vorl
