#pragma once
// The settings program's texts, looked up in its own catalogue
// (translations/vorlboot-settings_<lang>.ts); English as written elsewhere.
#include <QCoreApplication>
#include <QString>

namespace vorl {

inline QString Tr(const char* english) { return QCoreApplication::translate("vorlboot-settings", english); }

}  // namespace vorl
