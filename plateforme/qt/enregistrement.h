#pragma once
// The save dialog of every program: Qt's own widget dialog (French, see langue.h), which adds the
// extension of the chosen type to a name typed without one and asks before replacing a file of
// the name it gives. Where the caller completes the name in its own way afterwards (an extension
// of its own, a name that keeps its dot), it says how, and the question is asked about the file
// that will be written: "Non" keeps the dialog open on the name.
#include <QFileDialog>
#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace plateforme::qt {

// The file the caller will write for the name chosen in the dialog and its type ("name
// (pattern)"): the name completed as the caller completes it.
using NomFinal = std::function<QString(const QString& choisi, const QString& filtre)>;

// The extension that a type "name (*.txt)" gives to a name typed without one; "" for "(*)".
QString ExtensionDuFiltre(const QString& filtre);

// Whether `fichier` may be written: true when it does not exist, else the user's answer to the
// suite's question "Le fichier ... existe déjà. Voulez-vous le remplacer ?" ("Non" by default),
// a box over `parent` titled with the program's name.
bool RemplacementAccepte(QWidget* parent, const QString& fichier);

class DialogueEnregistrement : public QFileDialog {
public:
    // `depart`: a folder, or a folder and the proposed name; `filtres`: "name (pattern)" joined
    // by ";;". The extension added follows the type chosen, unless `extension` is given (its
    // case kept: "TXT").
    DialogueEnregistrement(QWidget* parent, const QString& titre, const QString& depart, const QString& filtres,
                           NomFinal final = {}, const QString& extension = {});
    void accept() override;

private:
    NomFinal final_;
};

// The dialog shown: the file chosen, "" when cancelled. `filtre`: the type chosen, in and out.
QString NomPourEnregistrer(QWidget* parent, const QString& titre, const QString& depart, const QString& filtres,
                           QString* filtre = nullptr, NomFinal final = {}, const QString& extension = {});

// The save dialog of the text files, the same wherever it is opened from: titled `titre`, type
// "Fichier texte (*.txt)", the extension "TXT" added to a name typed without one, asking before
// it replaces a file, named "SaveTxt". It opens in `dossier` (UTF-8), made first when missing,
// and proposes `nom` (none when empty); a folder that cannot be made is not taken for a name
// either. The file chosen, "" when cancelled.
QString DemandeFichierTexte(QWidget* parent, const QString& titre, const std::string& dossier,
                            const QString& nom = {});

}  // namespace plateforme::qt
