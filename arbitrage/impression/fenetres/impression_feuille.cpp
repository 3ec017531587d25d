/*
 * Asks which columns, lines and player details the arbitration sheet shows, then prints it or
 * saves it as text; with litiges_, it prints the players in dispute instead. Each box stands for
 * one byte of ctx_.p, written as soon as it is clicked, so closing without printing does not undo
 * a choice. The printing callbacks read the layout back from those bytes.
 */
#include "arbitrage/impression/fenetres/impression_feuille.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "arbitrage/impression/feuille.h"
#include "outils/dates.h"
#include "plateforme/qt/enregistrement.h"
#include "plateforme/fichiers.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/textes.h"

namespace impression {

using namespace parametres::champ;
using plateforme::qt::DepuisCp1252;

namespace {
// Does not own the dialog; set by the constructor and emptied when the dialog is destroyed.
TImprF* g_courant = nullptr;
}

TImprF* TImprF::Courant() { return g_courant; }

TImprF::TImprF(QWidget* parent, ContexteImpression& ctx, bool litiges) : QDialog(parent), ctx_(ctx), litiges_(litiges) {
    setObjectName("ImprF");
    g_courant = this;
    // Tied to destruction and not to closing: a dialog that is closed but still alive is still
    // returned by Courant().
    connect(this, &QObject::destroyed, [] { g_courant = nullptr; });
    // Written to the shared settings before the boxes are made, so these come up ticked and the
    // values remain after the dialog.
    if (litiges) {
        // The disputes printout always carries the whole player block.
        for (size_t o : {kFeuilleAvertissements, kFeuilleLitiges, kFeuilleNomsComplets, kFeuillePointsRevendiques,
                         kFeuillePointsTrouves})
            ctx_.p.FixeOctet(o, 1);
    }
    setWindowTitle(DepuisCp1252(TitreDialogueFeuille(ctx_.partie, litiges, ctx_.premiereTable)));
    auto* l = new QVBoxLayout(this);
    struct Case {
        const char* groupe;
        const char* nom;
        size_t octet;
        const char* texte;
    };
    // Boxes of one group must follow each other, since the loop below opens a new group box
    // whenever the title differs from the previous one.
    const Case cases[] = {
        {"Aspect de l'impression", "AspHoriz", kFeuilleLignesHorizontales, "Lignes horizontales entre chaque coup"},
        {"Aspect de l'impression", "AspNegatif", kFeuillePointsNegatifs, "Points en négatif (par rapport au top)"},
        {"Aspect de l'impression", "AspVert", kFeuilleLignesVerticales, "Lignes verticales entre chaque joueur"},
        {"Colonnes de la feuille", "ColMot", kFeuilleMotRetenu, "Mot retenu (avec points et place)"},
        {"Colonnes de la feuille", "ColTirage", kFeuilleTirage, "Tirage du coup"},
        {"Joueur (en mode portrait)", "JouNom", kFeuilleNomsComplets, "Nom et prénom complets"},
        {"Joueur (en mode portrait)", "JouPtTrouve", kFeuillePointsTrouves, "Points trouvés"},
        {"Joueur (en mode portrait)", "JouPtRev", kFeuillePointsRevendiques, "Points revendiqués"},
        {"Joueur (en mode portrait)", "JouLitige", kFeuilleLitiges, "Indication des litiges"},
        {"Joueur (en mode portrait)", "JouAv", kFeuilleAvertissements, "Avertissements/pénalités"},
    };
    QGroupBox* groupe = nullptr;
    QVBoxLayout* lg = nullptr;
    for (const Case& c : cases) {
        if (!groupe || groupe->title() != QString::fromUtf8(c.groupe)) {
            groupe = new QGroupBox(QString::fromUtf8(c.groupe));
            if (QString::fromUtf8(c.groupe).startsWith("Joueur")) groupe->setObjectName("FeuilleJoueur");
            lg = new QVBoxLayout(groupe);
            l->addWidget(groupe);
        }
        auto* b = new QCheckBox(QString::fromUtf8(c.texte));
        b->setObjectName(c.nom);
        b->setChecked(ctx_.p.Octet(c.octet) == 1);
        lg->addWidget(b);
        cases_[c.octet] = b;
        const size_t octet = c.octet;
        connect(b, &QCheckBox::clicked, this, [this, octet] { Bascule(octet); });
    }
    // Only the group whose title starts with "Joueur" has this name. For the disputes it is
    // disabled as a whole, its bytes having just been set to 1.
    findChild<QWidget*>("FeuilleJoueur")->setEnabled(!litiges);
    // 0 stands for no box: nothing is written, only the enabled states are worked out.
    Bascule(0);
    auto* boutons = new QHBoxLayout;
    auto* imprime = new QPushButton(QStringLiteral("&Imprimer"));
    imprime->setObjectName("BImprime");
    auto* sauve = new QPushButton(QStringLiteral("&Sauver"));
    sauve->setObjectName("BSauve");
    auto* ferme = new QPushButton(QStringLiteral("&Fermer"));
    ferme->setObjectName("BFerme");
    for (auto* b : {imprime, sauve, ferme}) boutons->addWidget(b);
    l->addLayout(boutons);
    imprime->setDefault(true);
    connect(imprime, &QPushButton::clicked, this, &TImprF::BImprimeClick);
    connect(sauve, &QPushButton::clicked, this, [this] { BSauveClick(); });
    connect(ferme, &QPushButton::clicked, this, &QDialog::reject);
}

// Saves the clicked box, then updates those that depend on another: the player details need the
// full names, and the rack column needs the word column. A dependent box is only greyed; its tick
// and its byte are left as they were.
void TImprF::Bascule(size_t octet) {
    if (octet != 0) ctx_.p.FixeOctet(octet, cases_[octet]->isChecked() ? 1 : 0);
    const bool nom = ctx_.p.Octet(kFeuilleNomsComplets) == 1;
    for (size_t o : {kFeuillePointsTrouves, kFeuillePointsRevendiques, kFeuilleLitiges, kFeuilleAvertissements})
        cases_[o]->setEnabled(nom);
    cases_[kFeuilleTirage]->setEnabled(cases_[kFeuilleMotRetenu]->isChecked());
}

void TImprF::BImprimeClick() {
    // The table count is held between 0 and kNbTables, while the disputes count only the players
    // concerned.
    const int nb = litiges_ ? CompteLitiges(ctx_.partie) : std::clamp(ctx_.partie.nbTables, 0, zozodurad::kNbTables);
    Contenu contenu;
    // The page count is worked out on request, for the metrics and page received, because it
    // depends on how many columns fit.
    contenu.pagesFeuille = [&](const Metriques& m, const Page& page) {
        return ColonnesFeuille(m, page, ctx_.p, nb, litiges_).nbPages;
    };
    const bool imprime = LancePrint(this, ctx_, Genre::Feuille, litiges_ ? "Joueur(s) en litige" : "Feuille d'arbitrage",
                                    contenu, [&](Page& page) {
                                        // A copy for each run, so that the metrics measured on
                                        // this page do not replace those in ctx_.etat.
                                        EtatImpression e = ctx_.etat;
                                        e.m = MesureMetriques(page, 8);
                                        ImprimeFeuille(page, ctx_.partie, ctx_.p, e, ctx_.jeu, litiges_);
                                    });
    // Only the full sheet counts as printed; a disputes printout leaves the flag alone.
    if (imprime && !litiges_) ctx_.feuilleImprimee = true;
    if (imprime) accept();
}

// Writes the sheet to the given path, or asks for one when it is empty. Returns false if the user
// cancels or the write fails, the failure being reported first. Unlike printing, a successful save
// leaves the dialog open.
bool TImprF::BSauveClick(const QString& cheminDonne) {
    QString chemin = cheminDonne;
    if (chemin.isEmpty()) chemin = plateforme::qt::DemandeFichierTexte(this, QStringLiteral("Enregistrement de la feuille d'arbitrage"), ctx_.dossierTexte);
    if (chemin.isEmpty()) return false;
    char date[dates::kTailleTexteDate] = {};
    dates::ChercheLaDate(date);
    // The date and the table order are both refreshed before FeuilleTexte, which builds the text
    // from ctx_.etat and ctx_.partie.
    ctx_.etat.texteDate = date;
    ClasseTables(ctx_, zozodurad::Rangement::Partie);
    const std::string texte = FeuilleTexte(ctx_.partie, ctx_.etat, ctx_.jeu);
    if (!plateforme::EcritFichierAtomique(chemin.toStdString(), texte)) {
        plateforme::qt::SignaleEchecEcriture(this, chemin.toStdString(), plateforme::DerniereErreurEcriture());
        return false;
    }
    return true;
}

}  // namespace impression
