#pragma once
// What the results windows share: the save dialog (replaceable through the context) and the
// write of a text file that never leaves half a file behind.
#include <QRect>
#include <QString>

#include <string>

#include "arbitrage/joueurs/fenetres/fenetres_resultats.h"

class QPushButton;
class QWidget;

namespace zozodurad::fenetres {

// The path chosen in the save dialog ("Fichier texte|*.txt", extension TXT added when missing,
// confirmation before overwriting), empty when cancelled.
QString ChoisitFichierTexte(QWidget* parent, const ContexteResultats& c, const QString& titre, const QString& dossier,
                            const QString& nomPropose);
// A push button named as the form names it, at its place, that Enter does not press by default.
QPushButton* Bouton(QWidget* parent, const char* nom, const QString& legende, QRect place, const QString& bulle = {});
// Writes the text (bytes as they are) in place of the file; a failure is told in French, with
// `suite` on a line of its own (what is kept, what the user may do).
bool EcritTexte(QWidget* parent, const QString& chemin, const std::string& texte, const QString& suite = {});

}  // namespace zozodurad::fenetres
