// Saves a picture of the whole screen of the display in use, or of a part of it:
// capture_ecran <file.png> [x y width height]
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if ((argc != 2 && argc != 6) || QGuiApplication::primaryScreen() == nullptr) return 2;
    int zone[4] = {0, 0, -1, -1};
    for (int i = 0; argc == 6 && i < 4; ++i) {
        bool ok = false;
        zone[i] = QString::fromLocal8Bit(argv[2 + i]).toInt(&ok);
        if (!ok) return 2;
    }
    const QPixmap image = QGuiApplication::primaryScreen()->grabWindow(0, zone[0], zone[1], zone[2], zone[3]);
    return image.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
