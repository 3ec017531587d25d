#pragma once
// A desktop of two offscreen screens side by side, for the display board's tests and benchmark:
// the main one 1280 x 800 at the origin, the board's 1920 x 1080 to its right. The screens are
// read when the application object is made: call this first.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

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

// On a real X display of 1280 x 1024 (avec_openbox.sh): the screen split by xrandr into two
// monitors side by side, "Gauche" `largeurGauche` pixels wide and "Droite" the rest, before the
// application reads them. The first takes the screen's output, so that no monitor covers the
// whole screen.
inline void DeuxMoniteursXrandr(int largeurGauche) {
    if (std::getenv("DISPLAY") == nullptr) return;
    const int droite = 1280 - largeurGauche;
    const std::string commande =
        "xrandr --setmonitor Gauche " + std::to_string(largeurGauche) + "/" + std::to_string(largeurGauche * 339 / 1280) +
        "x1024/271+0+0 screen >/dev/null 2>&1 && xrandr --setmonitor Droite " + std::to_string(droite) + "/" +
        std::to_string(droite * 339 / 1280) + "x1024/271+" + std::to_string(largeurGauche) + "+0 none >/dev/null 2>&1";
    if (std::system(commande.c_str()) != 0) std::fprintf(stderr, "xrandr --setmonitor a échoué\n");
}

}  // namespace essais_qt
