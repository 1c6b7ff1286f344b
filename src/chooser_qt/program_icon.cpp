#include "chooser_qt/program_icon.h"

#include <QImageReader>
#include <QPixmap>

// Outside any namespace, as Qt asks: the images are linked in wherever the
// icon is read, from a static library too.
static void LinkTheIcons() { Q_INIT_RESOURCE(vorlboot); }

namespace vorl {

QIcon ProgramIcon() {
  LinkTheIcons();
  QIcon icon;
  for (int size : {16, 32, 48, 64}) {
    // Told the format and not to guess it: a guess asks every image plugin
    // installed (GIF, ICO, JPEG, ...) whether it reads PNG, loading each.
    QImageReader reader(QStringLiteral(":/icons/vorlboot-%1.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace vorl
