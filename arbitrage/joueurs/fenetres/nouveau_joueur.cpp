/*
 * Asks for a name and appends that player to the added-players file with a provisional licence and
 * fixed series, club and federation. NouveauJoueur clears the pending flag, runs the window and
 * returns what BValideClick stored. The record and the flag are set only once the write has
 * succeeded, so an abandoned window leaves both empty.
 */
#include "arbitrage/joueurs/fenetres/nouveau_joueur.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "plateforme/qt/messages.h"
#include "plateforme/qt/textes.h"

namespace zozodurad::fenetres {

using plateforme::qt::DepuisCp1252;

// Only the name is an input field; the licence, series and club are sunken labels that look like
// fields but take no typing.
TNewJou::TNewJou(QWidget* parent, FichiersJoueurs& fichiers, const std::string& nom, OrigineAjout origine)
    : QDialog(parent), fichiers_(fichiers), origine_(origine) {
    setObjectName("NewJou");
    setWindowTitle(QStringLiteral("Ajout d'un nouveau joueur au fichier"));
    auto* g = new QGridLayout(this);
    auto texte = [&](const char* nomObjet, const QString& t) {
        auto* l = new QLabel(t, this);
        l->setObjectName(nomObjet);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        return l;
    };
    editNom_ = new QLineEdit(DepuisCp1252(nom), this);
    editNom_->setObjectName("EditNom");
    editNom_->setMaxLength(30);
    // This number is for display. BValideClick asks for the next licence again and writes that
    // one.
    textLicence_ = texte("TextLicence", QString::number(fichiers.ProchaineLicence()));
    g->addWidget(new QLabel(QStringLiteral("Nom et prénom :"), this), 0, 0);
    g->addWidget(editNom_, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Licence :"), this), 1, 0);
    g->addWidget(textLicence_, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Série :"), this), 2, 0);
    g->addWidget(texte("TextSerie", "7"), 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Club :"), this), 3, 0);
    g->addWidget(texte("TextClub", "-"), 3, 1);
    auto* aide = new QLabel(QStringLiteral("Seul le nom peut être modifié.\n"
                                           "Le numéro de licence est provisoire.\n"
                                           "Ce nom pourra être retiré plus tard de la liste des joueurs ajoutés."),
                            this);
    g->addWidget(aide, 4, 0, 1, 2);
    auto* valide = new QPushButton(QStringLiteral("Valide"), this);
    valide->setObjectName("BValide");
    // Enter in the name field presses this button.
    valide->setDefault(true);
    auto* abandon = new QPushButton(QStringLiteral("Abandonne"), this);
    abandon->setObjectName("BAbandon");
    g->addWidget(valide, 5, 0);
    g->addWidget(abandon, 5, 1);
    connect(valide, &QPushButton::clicked, this, &TNewJou::BValideClick);
    connect(abandon, &QPushButton::clicked, this, &TNewJou::BAbandonClick);
}

// The write comes first. On failure the window stays open with the name as typed, and neither
// ajoute_ nor the pending flag has been touched.
void TNewJou::BValideClick() {
    const std::string nom = plateforme::qt::VersCp1252(editNom_->text().trimmed());
    const int licence = fichiers_.ProchaineLicence();
    const ResultatChargement r = fichiers_.EcritJoueurAjoute(nom, licence, "7", "-", "-");
    if (!r.ok) {
        plateforme::qt::BoiteMessage(this, QString::fromStdString(r.message), windowTitle(),
                                     plateforme::qt::IconeMessage::Avertissement);
        return;   // the name can be corrected
    }
    // Repeats the values just written, so the caller gets the new player without reading the file
    // again.
    Licencie l;
    CopieChamp(l.nom, nom);
    CopieChamp(l.licence, std::to_string(licence));
    CopieChamp(l.serie, "7");
    CopieChamp(l.club, "-");
    CopieChamp(l.fede, "-");
    ajoute_ = l;
    // NouveauJoueur cleared this flag before the window opened, so afterwards it tells whether
    // this call added someone.
    fichiers_.FixeAjoutsEnAttente(true);
    // An import shows no message; the other two origins name the window whose closing brings the
    // players in.
    if (origine_ != OrigineAjout::Import)
        plateforme::qt::BoiteMessage(this,
                                     origine_ == OrigineAjout::Identification
                                         ? QStringLiteral("Les joueurs ajoutés seront intégrés \n\rà la fermeture de cette fenêtre !")
                                         : QStringLiteral("Les joueurs ajoutés seront intégrés \n\rà la fermeture des inscriptions !"),
                                     QString(), plateforme::qt::IconeMessage::Avertissement);
    accept();
}

void TNewJou::BAbandonClick() {
    ajoute_.reset();
    reject();
}

// The player is returned by value because the window that holds it is destroyed on return. Closing
// without validating gives an empty optional, since only BValideClick fills ajoute_.
std::optional<Licencie> TNewJou::NouveauJoueur(QWidget* parent, FichiersJoueurs& fichiers, const std::string& nom,
                                               OrigineAjout origine) {
    fichiers.FixeAjoutsEnAttente(false);
    TNewJou fenetre(parent, fichiers, nom, origine);
    fenetre.exec();
    return fenetre.Ajoute();
}

}  // namespace zozodurad::fenetres
