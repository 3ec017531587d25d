// A stand-in for a program that the launcher starts (copied under the name of a module, of the
// update tool or of the remote-help program). It notes its start in "figurant.journal" of its
// working folder (name, parameters, whether the launcher's lock existed, pid), holds the lock of
// the program it stands for, shows a small window, and ends when "<name>.arret" appears in that
// folder, when its window is closed, or after a minute.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>

#include <unistd.h>

#include <map>
#include <memory>
#include <string>

#include "plateforme/mutex.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QString nom = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
    const bool lanceur = plateforme::MutexExiste("LANCEURKB7");
    {
        QFile journal(QStringLiteral("figurant.journal"));
        if (!journal.open(QIODevice::Append)) return 3;
        QStringList parametres = QApplication::arguments().mid(1);
        journal.write(QStringLiteral("%1 [%2] lanceur=%3 pid=%4\n")
                          .arg(nom, parametres.join(QLatin1Char(' ')), QString::number(lanceur ? 1 : 0),
                               QString::number(::getpid()))
                          .toUtf8());
    }
    static const std::map<QString, std::string> kVerrous{
        {QStringLiteral("Zozodurad"), "ARBITRAGEKB7"},  {QStringLiteral("Zazoduzazivi"), "ENTRAINEMENTKB7"},
        {QStringLiteral("Vivevazizir"), "PARAMETRAGEKB7"}, {QStringLiteral("Pelorn"), "PELORNKB7"},
        {QStringLiteral("Ormaquine"), "ORMAQUINEKB7"},  {QStringLiteral("Vesperon7"), "MAJKB7"}};
    std::unique_ptr<plateforme::MutexNomme> verrou;
    if (const auto v = kVerrous.find(nom); v != kVerrous.end()) {
        bool dejaPris = false;
        verrou = plateforme::MutexNomme::Cree(v->second, dejaPris);
        if (!verrou) return 2;
    }

    QLabel fenetre(QStringLiteral("%1\n(programme d'essai du lanceur)").arg(nom));
    fenetre.setObjectName(nom);
    fenetre.setWindowTitle(QStringLiteral("%1 - programme d'essai").arg(nom));
    fenetre.setAlignment(Qt::AlignCenter);
    fenetre.resize(360, 160);
    fenetre.show();

    const QString arret = nom + QStringLiteral(".arret");
    QTimer sonde;
    QObject::connect(&sonde, &QTimer::timeout, [&] {
        if (QFile::exists(arret)) application.quit();
    });
    sonde.start(50);
    QTimer::singleShot(60000, &application, &QApplication::quit);
    return application.exec();
}
