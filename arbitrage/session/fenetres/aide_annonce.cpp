/*
 * Shows the referee the words to say for a draw, then closes with accept() when the chronometer
 * button is clicked; starting the chronometer is left to the caller. Every text is worked out
 * once, in the constructor, from the draw, the number of letters to draw and the time in seconds.
 */
#include "arbitrage/session/fenetres/aide_annonce.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstring>

#include "arbitrage/modele/partie.h"
#include "arbitrage/session/fenetres/controles.h"
#include "plateforme/qt/textes.h"

namespace zozodurad::fenetres {

using controles::Bouton;
using controles::Label;
using controles::kBleuCiel;

TAideTableau::TAideTableau(QWidget* parent, const char* tirage, int lettresATirer, int secondes) : QDialog(parent) {
    setObjectName("AideTableau");
    setWindowTitle("Aide pour le juge arbitre");
    setStyleSheet(QString("QDialog { background: %1; }").arg(kBleuCiel));
    auto* l = new QVBoxLayout(this);
    l->addWidget(Label(this, "LabTitre", "Exemple d'annonce standard :"));
    l->addWidget(Label(this, "LabPourLeTirage", "pour le tirage :"));
    textTirage = Label(this, "TextTirage", "");
    // The draw is read as a field of at most kTailleTirage bytes that may have no terminator when
    // full: strnlen stops at the first zero or at that limit.
    textTirage->setText(plateforme::qt::DepuisCp1252(std::string(tirage, strnlen(tirage, kTailleTirage))));
    textTirage->setStyleSheet("color: navy; font: bold 32pt Arial;");
    l->addWidget(textTirage);
    auto* pan = new QWidget(this);
    pan->setObjectName("PanBlaBla");
    auto* lp = new QVBoxLayout(pan);
    lp->addWidget(Label(pan, "LabVousJouez", "Vous jouez avec :"));
    const auto annonce = LignesAnnonce(tirage, lettresATirer);
    // A label is made for every possible line and the spare ones are hidden, so lignes holds no
    // unset pointer and the names L1, L2 and so on all exist.
    for (int i = 0; i < kMaxLignesAnnonce; ++i) {
        lignes[i] = Label(pan, "", "");
        lignes[i]->setObjectName(QString("L%1").arg(i + 1));
        if (i < int(annonce.size())) lignes[i]->setText(QString::fromStdString(annonce[size_t(i)]));
        else lignes[i]->hide();
        lp->addWidget(lignes[i]);
    }
    labChrono = Label(pan, "LabChrono", "");
    labChrono->setText(QString::fromStdString(TexteTempsAnnonce(secondes)));
    lp->addWidget(labChrono);
    l->addWidget(pan);
    auto* h = new QHBoxLayout;
    h->addWidget(Label(this, "Label1", "Puis cliquez sur le bouton -->"));
    bChrono = Bouton(this, "BChrono", "Démarrage du Chrono");
    bChrono->setDefault(true);
    h->addWidget(bChrono);
    l->addLayout(h);
    connect(bChrono, &QPushButton::clicked, this, [this] { accept(); });
}

}  // namespace zozodurad::fenetres
