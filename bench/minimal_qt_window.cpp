// The yardsticks for the start-up time: the smallest Qt Widgets window; with
// --text the smallest one that shows a line of text; with --chooser one
// built like the chooser's (a line, a list of three rows, a count and four
// buttons) with none of its work; with --chooser --designed-fonts that one
// in the chooser's faces (13 pixels bold for the lines, the list and the
// buttons, 11 pixels regular for the count, as for the chooser's frame).
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <cstring>

namespace {

QFont Designed(int pixels, bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

bool Given(int argc, char** argv, const char* option) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], option) == 0) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const bool text = Given(argc, argv, "--text");
  const bool chooser = Given(argc, argv, "--chooser");
  const bool designed = Given(argc, argv, "--designed-fonts");
  QApplication app(argc, argv);
  QWidget window;
  window.resize(366, 331);
  auto face = [designed](QWidget* widget, int pixels, bool bold) {
    if (designed) widget->setFont(Designed(pixels, bold));
    return widget;
  };
  if (designed) window.setFont(Designed(13, false));
  if (text || chooser) {
    face(new QLabel(QStringLiteral("Choose one of the following configurations"), &window), 13, true)->move(37, 16);
  }
  if (chooser) {
    auto* list = new QListWidget(&window);
    face(list, 13, true);
    list->setGeometry(37, 40, 290, 180);
    list->addItems({QStringLiteral("Games"), QStringLiteral("Office"), QStringLiteral("Network")});
    list->setCurrentRow(1);
    face(new QLabel(QStringLiteral("Starting Office in 10 seconds"), &window), 11, false)->move(37, 230);
    int x = 20;
    for (const char* name : {"&Start", "&Pause", "&Minimize", "&Close"}) {
      auto* button = new QPushButton(QString::fromLatin1(name), &window);
      face(button, 13, true)->setGeometry(x, 280, 75, 25);
      x += 85;
    }
  }
  window.show();
  return app.exec();
}
