// A second yardstick of the start benchmark: the empty main window of the reference with what
// every program of the suite shows at least, a menu bar and a status line in the suite's font and
// style, started the way the programs start (the start preparation first). Its ratio to the empty
// window is the share of a start that the first text laid out costs (the font configuration, the
// font files, the shaping of the text), which no program can move after its first frame while
// that frame shows a menu bar.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

#include "plateforme/qt/demarrage.h"
#include "plateforme/qt/langue.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/style_suite.h"

int main(int argc, char** argv) {
    const plateforme::qt::PreparationDemarrage preparation(plateforme::qt::ModulesImages::Ignores);
    QApplication app(argc, argv);
    plateforme::qt::InstallePoliceSuite();
    plateforme::qt::InstalleStyleSuite();
    plateforme::qt::InstalleFrancais();
    QMainWindow fenetre;
    fenetre.setObjectName(QStringLiteral("Menus"));
    for (const char* titre : {"&Fichier", "&Édition", "&Options", "&Aide"})
        fenetre.menuBar()->addMenu(QString::fromUtf8(titre))->addAction(QStringLiteral("Quitter"));
    fenetre.statusBar()->showMessage(QStringLiteral("Prêt"));
    fenetre.resize(1000, 700);
    fenetre.show();
    return app.exec();
}
