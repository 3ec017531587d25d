#include "arbitrage/joueurs/fenetres/outils_fenetres.h"

#include <QFileDialog>
#include <QPushButton>

#include "plateforme/fichiers.h"
#include "plateforme/qt/messages.h"

namespace zozodurad::fenetres {

QString ChoisitFichierTexte(QWidget* parent, const ContexteResultats& c, const QString& titre, const QString& dossier,
                            const QString& nomPropose) {
    QString chemin;
    if (c.choisitFichier) {
        chemin = c.choisitFichier(parent, titre, dossier, nomPropose);
    } else {
        const QString depart = dossier.isEmpty() ? nomPropose : dossier + QLatin1Char('/') + nomPropose;
        chemin = QFileDialog::getSaveFileName(parent, titre, depart, QStringLiteral("Fichier texte (*.txt)"));
    }
    if (!chemin.isEmpty() && !chemin.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        chemin += QStringLiteral(".TXT");
    return chemin;
}

QPushButton* Bouton(QWidget* parent, const char* nom, const QString& legende, QRect place, const QString& bulle) {
    auto* b = new QPushButton(legende, parent);
    b->setObjectName(QString::fromLatin1(nom));
    b->setToolTip(bulle);
    b->setAutoDefault(false);
    b->setGeometry(place);
    return b;
}

bool EcritTexte(QWidget* parent, const QString& chemin, const std::string& texte) {
    if (plateforme::EcritFichierAtomique(chemin.toStdString(), std::string_view(texte))) return true;
    plateforme::qt::SignaleEchecEcriture(parent, chemin.toStdString(), plateforme::DerniereErreurEcriture());
    return false;
}

}  // namespace zozodurad::fenetres
