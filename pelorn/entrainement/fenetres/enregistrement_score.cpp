/*
 * Asks for the name to store with a score and gives it back in Windows-1252. DemandePseudo builds
 * the dialog, centres it, runs it modally and reads the field once it is accepted. The two buttons
 * only set the dialog's result; the text is judged afterwards, so an empty name ends like a
 * cancellation.
 */
#include "pelorn/entrainement/fenetres/enregistrement_score.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "plateforme/qt/apparence.h"
#include "plateforme/qt/textes.h"
#include "plateforme/qt/touches_anterieures.h"

namespace {
constexpr int kLongueurPseudo = 15;
}

TSaisieHigh::TSaisieHigh(QWidget* parent, const QString& pseudo) : QDialog(parent) {
    setObjectName(QStringLiteral("SaisieHigh"));
    setWindowTitle(QStringLiteral("Enregistrement du score"));
    auto* v = new QVBoxLayout(this);
    auto* h = new QHBoxLayout;
    h->addWidget(new QLabel(QStringLiteral("Pseudo :")));
    // The proposed pseudo is cut to the same length as what can be typed.
    EditNom = new QLineEdit(pseudo.left(kLongueurPseudo));
    EditNom->setObjectName(QStringLiteral("EditNom"));
    EditNom->setMaxLength(kLongueurPseudo);
    // Selected whole, so the first letter typed replaces the proposed pseudo, and Enter alone
    // keeps it.
    EditNom->selectAll();
    h->addWidget(EditNom, 1);
    v->addLayout(h);
    auto* boutons = new QHBoxLayout;
    BOkNom = new QPushButton(QStringLiteral("Enregistrer"));
    BOkNom->setObjectName(QStringLiteral("BOkNom"));
    BOkNom->setDefault(true);
    BNonNom = new QPushButton(QStringLiteral("Annuler"));
    BNonNom->setObjectName(QStringLiteral("BNonNom"));
    boutons->addStretch();
    boutons->addWidget(BOkNom);
    boutons->addWidget(BNonNom);
    v->addLayout(boutons);
    connect(BOkNom, &QPushButton::clicked, this, &QDialog::accept);
    connect(BNonNom, &QPushButton::clicked, this, &QDialog::reject);
    // Its title whole, without maximise button.
    plateforme::qt::DialogueFixe(this);
    // Asked when the clock runs out, while the player may still be typing a word: the letters and
    // the Enter typed for the draw neither fill the pseudo nor record it.
    plateforme::qt::IgnoreTouchesAnterieures(this);
}

std::optional<std::string> pelorn::DemandePseudo(QWidget* parent, const std::string& pseudo) {
    TSaisieHigh d(parent, plateforme::qt::DepuisCp1252(pseudo));
    // The size must be settled before the centring below, which halves the difference in widths: a
    // parent at x 100, 800 wide, puts a dialog 300 wide at 100 + 250 = 350.
    d.adjustSize();
    if (parent != nullptr) {
        const QRect p = parent->frameGeometry();
        d.move(p.x() + (p.width() - d.width()) / 2, p.y() + (p.height() - d.height()) / 2);
    }
    const int r = d.exec();
    if (r != QDialog::Accepted) return std::nullopt;
    // Spaces at both ends are dropped before the test, so a pseudo made only of spaces counts as
    // empty.
    std::string nom = plateforme::qt::VersCp1252(d.EditNom->text().trimmed());
    if (nom.empty()) return std::nullopt;
    return nom;
}
