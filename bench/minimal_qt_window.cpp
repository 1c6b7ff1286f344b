// The yardsticks for the start-up time: the smallest Qt Widgets window; with
// --text the smallest one that shows a line of text; with --chooser one
// built like the chooser's (a line, a list of three rows, a count and four
// buttons) with none of its work.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
  const bool text = argc > 1 && std::strcmp(argv[1], "--text") == 0;
  const bool chooser = argc > 1 && std::strcmp(argv[1], "--chooser") == 0;
  QApplication app(argc, argv);
  QWidget window;
  window.resize(366, 331);
  if (text || chooser) (new QLabel(QStringLiteral("Choose one of the following configurations"), &window))->move(37, 16);
  if (chooser) {
    auto* list = new QListWidget(&window);
    list->setGeometry(37, 40, 290, 180);
    list->addItems({QStringLiteral("Games"), QStringLiteral("Office"), QStringLiteral("Network")});
    list->setCurrentRow(1);
    (new QLabel(QStringLiteral("Starting Office in 10 seconds"), &window))->move(37, 230);
    int x = 20;
    for (const char* name : {"&Start", "&Pause", "&Minimize", "&Close"}) {
      auto* button = new QPushButton(QString::fromLatin1(name), &window);
      button->setGeometry(x, 280, 75, 25);
      x += 85;
    }
  }
  window.show();
  return app.exec();
}
