#pragma once
// A desktop of two offscreen screens side by side, for the display board's tests and benchmark:
// the main one 1280 x 800 at the origin, the board's 1920 x 1080 to its right. The screens are
// read when the application object is made: call this first.
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace essais_qt {

inline void DeuxEcransHorsEcran() {
    static const QString chemin = [] {
        const QString c = QDir::temp().filePath(QStringLiteral("kb_deux_ecrans_%1.json").arg(getpid()));
        QFile f(c);
        if (f.open(QIODevice::WriteOnly))
            f.write(R"({"screens": [
  {"name": "Principal", "x": 0, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
  {"name": "Tableau", "x": 1280, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
]})");
        return c;
    }();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + chemin).toUtf8());
}

}  // namespace essais_qt
