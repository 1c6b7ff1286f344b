// The yardstick for the start-up time: the smallest Qt Widgets window, or
// with --text the smallest one that shows a line of text.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
  bool text = argc > 1 && std::strcmp(argv[1], "--text") == 0;
  QApplication app(argc, argv);
  QWidget window;
  window.resize(366, 331);
  if (text) (new QLabel(QStringLiteral("Choose one of the following configurations"), &window))->move(37, 16);
  window.show();
  return app.exec();
}
