/*
 * Asks for a printout's title and writes it, converted to Windows-1252, into the string the caller
 * lent. Validating, or closing when options::TitrePeutFermer agrees, goes through GardeTitre, the
 * one place that writes titre_. Going back to the automatic title calls the caller's callback
 * instead and leaves titre_ alone. The parameters and the title are held by reference, so their
 * owners must outlive the dialog.
 */
#include "arbitrage/fichiers/fenetres/titre_impression.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "arbitrage/fichiers/fenetres/controles_options.h"
#include "arbitrage/fichiers/options_affichage.h"
#include "plateforme/qt/textes.h"

using namespace zozodurad;

TSTitre::TSTitre(const parametres::ParametresPartie& parametres, std::string& titre, std::function<void()> titreAutomatique,
                 std::function<bool()> arret, QWidget* parent)
    : QDialog(parent),
      parametres_(parametres),
      titre_(titre),
      titreAutomatique_(std::move(titreAutomatique)),
      arret_(std::move(arret)) {
    zozodurad::fenetres_options::PrepareDialogue(this, "STitre", QStringLiteral("Titre de l'impression"), 620, 150,
                                                 QColor(0xA6, 0xCA, 0xF0));
    auto* saisie = new QGroupBox(QString::fromUtf8("Saisie (maximum 90 caractères)"), this);
    saisie->setGeometry(10, 8, 600, 60);
    // The field starts empty; the current titre_ is not copied into it.
    EdiTitre = new QLineEdit(saisie);
    EdiTitre->setObjectName(QStringLiteral("EdiTitre"));
    EdiTitre->setMaxLength(options::kLongueurTitreImpression);
    EdiTitre->setGeometry(10, 24, 580, 24);
    BEfface = new QPushButton(QStringLiteral("Efface le titre"), this);
    BEfface->setObjectName(QStringLiteral("BEfface"));
    BEfface->setGeometry(10, 90, 130, 30);
    BReprend = new QPushButton(QStringLiteral("Reprend le titre automatique de Kalimbor"), this);
    BReprend->setObjectName(QStringLiteral("BReprend"));
    BReprend->setGeometry(150, 90, 300, 30);
    BValide = new QPushButton(QStringLiteral("Valide et ferme"), this);
    BValide->setObjectName(QStringLiteral("BValide"));
    BValide->setGeometry(460, 90, 150, 30);
    BValide->setDefault(true);
    connect(BEfface, &QPushButton::clicked, this, &TSTitre::BEffaceClick);
    connect(BReprend, &QPushButton::clicked, this, &TSTitre::BReprendClick);
    connect(BValide, &QPushButton::clicked, this, &TSTitre::BValideClick);
    EdiTitre->setFocus();
}

// An unset arret_ counts as not shutting down; it is tested first because calling an empty
// std::function throws.
bool TSTitre::PeutFermer() const {
    return options::TitrePeutFermer(EdiTitre->text().toStdString(), parametres_.TitreSaisi(), arret_ && arret_());
}

// An empty field keeps the previous title, so clearing the field and closing does not erase
// titre_.
void TSTitre::GardeTitre() {
    if (!EdiTitre->text().isEmpty()) titre_ = plateforme::qt::VersCp1252(EdiTitre->text());
}

// Escape comes here too, so with an empty field neither Escape nor the button closes the dialog.
void TSTitre::BValideClick() {
    if (EdiTitre->text().isEmpty()) return;
    GardeTitre();
    hide();
    setResult(QDialog::Accepted);
    QDialog::done(QDialog::Accepted);
}

void TSTitre::BEffaceClick() { EdiTitre->clear(); }

void TSTitre::BReprendClick() {
    if (titreAutomatique_) titreAutomatique_();
    QDialog::done(QDialog::Rejected);
}

void TSTitre::closeEvent(QCloseEvent* e) {
    if (!PeutFermer()) {
        e->ignore();
        return;
    }
    // QDialog::closeEvent calls reject() on a visible dialog, so the closing rule and the storing
    // run a second time there, on the same text.
    GardeTitre();
    QDialog::closeEvent(e);
}

void TSTitre::reject() {
    // Escape and the close box: the same closing rule as the close query.
    if (!PeutFermer()) return;
    GardeTitre();
    QDialog::reject();
}

void TSTitre::keyPressEvent(QKeyEvent* e) {
    // "Valide et ferme" is also the cancel button: Escape runs it.
    if (e->key() == Qt::Key_Escape) {
        BValideClick();
        return;
    }
    QDialog::keyPressEvent(e);
}
