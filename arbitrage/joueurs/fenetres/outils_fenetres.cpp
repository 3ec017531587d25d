/*
 * Gives the results windows their common steps: choosing a text file's path, building a placed
 * button and writing the text. A caller takes the path from ChoisitFichierTexte, stops if it is
 * empty, and hands it to EcritTexte, which reports its own failures.
 */
#include "arbitrage/joueurs/fenetres/outils_fenetres.h"

#include <QPushButton>

#include "plateforme/fichiers.h"
#include "plateforme/qt/enregistrement.h"
#include "plateforme/qt/messages.h"

namespace zozodurad::fenetres {

QString ChoisitFichierTexte(QWidget* parent, const ContexteResultats& c, const QString& titre, const QString& dossier,
                            const QString& nomPropose) {
    // A name that does not end in ".txt" takes ".TXT"; the replace question is about that file.
    const auto complete = [](const QString& nom, const QString& = QString()) {
        // An empty name means a cancelled choice and must stay empty. "liste" becomes "liste.TXT",
        // "liste.Txt" is kept, and "liste.doc" becomes "liste.doc.TXT".
        return nom.isEmpty() || nom.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) ? nom : nom + QStringLiteral(".TXT");
    };
    if (c.choisitFichier) return complete(c.choisitFichier(parent, titre, dossier, nomPropose));
    const QString depart = dossier.isEmpty() ? nomPropose : dossier + QLatin1Char('/') + nomPropose;
    // The dialog gets the same completion for its replace question; applying it again to the
    // result changes nothing, as the ending is already there.
    return complete(plateforme::qt::NomPourEnregistrer(parent, titre, depart, QStringLiteral("Fichier texte (*.txt)"),
                                                       nullptr, complete, QStringLiteral("TXT")));
}

QPushButton* Bouton(QWidget* parent, const char* nom, const QString& legende, QRect place, const QString& bulle) {
    auto* b = new QPushButton(legende, parent);
    b->setObjectName(QString::fromLatin1(nom));
    b->setToolTip(bulle);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would press one
    // of them.
    b->setAutoDefault(false);
    b->setGeometry(place);
    return b;
}

bool EcritTexte(QWidget* parent, const QString& chemin, const std::string& texte, const QString& suite) {
    if (plateforme::EcritFichierAtomique(chemin.toStdString(), std::string_view(texte))) return true;
    // The error is read straight after the failed write, before another write can replace it.
    plateforme::qt::SignaleEchecEcriture(parent, chemin.toStdString(), plateforme::DerniereErreurEcriture(), suite);
    return false;
}

}  // namespace zozodurad::fenetres
