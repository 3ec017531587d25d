// The reference of the start benchmark: an empty Qt main window of the arbiter's default size,
// started and shown like the suite's programs, with the same French Qt translations loaded.
#include <QApplication>
#include <QMainWindow>

#include "plateforme/qt/langue.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    plateforme::qt::InstalleFrancais();
    QMainWindow fenetre;
    fenetre.setObjectName(QStringLiteral("Vide"));
    fenetre.resize(1000, 700);
    fenetre.show();
    return app.exec();
}
