/*
 * Shows the ranking of a game in a window that can hide the «OPEN» tables, prints it on request,
 * and adds two team rankings for an interclubs match. ClassActClick is the way in: it checks the
 * teams, builds the window, places it, calls Remplit and then either prints at once or runs it
 * modally. The constructor lays out the controls and has the tables ranked, so it comes before
 * Remplit, which asks for the lines. The window keeps references to the game and the context,
 * which must outlive it.
 */
#include "arbitrage/joueurs/fenetres/classement_actuel.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "arbitrage/joueurs/classement.h"
#include "arbitrage/joueurs/fenetres/outils_fenetres.h"
#include "plateforme/ini.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/places.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/textes.h"

using namespace zozodurad;

namespace {

constexpr const char* kClePlace = "Classement";
// The list starts at 36: the short height ends at 281, above the team group at 290, and the long
// one at 506, above the buttons at 540.
constexpr int kHauteurListe = 470, kHauteurListeInterclubs = 245;

QString U(const std::string& utf8) { return QString::fromStdString(utf8); }

bool EstInterclubs(const Partie& p) { return p.regles.type == TypePartie::Interclubs; }

QLabel* Texte(QWidget* parent, const QString& nom, int x, int y, int l) {
    auto* t = new QLabel(parent);
    t->setObjectName(nom);
    t->setGeometry(x, y, l, 22);
    return t;
}

}  // namespace

TClassemt::TClassemt(const Partie& partie, const fenetres::ContexteResultats& c, VueClassement vue, QWidget* parent)
    : QDialog(parent), partie_(partie), contexte_(c), vue_(vue) {
    setObjectName(QStringLiteral("Classemt"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const bool interclubs = EstInterclubs(partie_);
    setFixedSize(560, 580);

    LabelClass = new QLabel(this);
    LabelClass->setObjectName(QStringLiteral("LabelClass"));
    LabelClass->setGeometry(10, 8, 540, 22);
    ListBox = new QListWidget(this);
    ListBox->setObjectName(QStringLiteral("ListBox"));
    // grandePolice selects the smaller size; the Monospace hint asks for a fixed pitch if the
    // family has to be replaced.
    QFont police = plateforme::qt::PoliceSuite(QStringLiteral("Courier New"), contexte_.grandePolice ? 8 : 10);
    police.setStyleHint(QFont::Monospace);
    ListBox->setFont(police);
    ListBox->setGeometry(10, 36, 540, interclubs ? kHauteurListeInterclubs : kHauteurListe);

    GroupInterclubs = new QGroupBox(QStringLiteral("Classement interclubs"), this);
    GroupInterclubs->setObjectName(QStringLiteral("GroupInterclubs"));
    GroupInterclubs->setGeometry(10, 290, 540, 220);
    const char* groupes[2] = {"GroupPoints", "GroupPlace"};
    const QString titres[2] = {QStringLiteral("Classement par POINTS"), QStringLiteral("Classement par PLACES")};
    const char* suffixes[2] = {"Pt", "Pl"};
    for (int g = 0; g < 2; ++g) {
        auto* groupe = new QGroupBox(titres[g], GroupInterclubs);
        groupe->setObjectName(QString::fromLatin1(groupes[g]));
        // The first box covers 24 to 112 and the second 120 to 208, inside the group's height of
        // 220.
        groupe->setGeometry(10, 24 + g * 96, 520, 88);
        for (int l = 0; l < 2; ++l) {
            const QString n = QString::number(l + 1);
            const QString s = QString::fromLatin1(suffixes[g]);
            // The object names combine line and ranking: TextNomEq1Pt is the name on the first
            // line by points, TextEc2Pl the gap on the second line by places.
            equipes_[g][l][0] = Texte(groupe, "TextNomEq" + n + s, 12, 26 + l * 28, 280);
            equipes_[g][l][1] = Texte(groupe, "TextPtEq" + n + s, 300, 26 + l * 28, 100);
            equipes_[g][l][2] = Texte(groupe, "TextEc" + n + s, 410, 26 + l * 28, 100);
        }
    }
    GroupInterclubs->setVisible(interclubs);

    using fenetres::Bouton;
    RetirOpen = Bouton(this, "RetirOpen", QStringLiteral("Retirer les «OPEN»"), {10, 540, 170, 30});
    BBImprime = Bouton(this, "BBImprime", QStringLiteral("Imprimer"), {250, 540, 140, 30});
    BBFerme = Bouton(this, "BBFerme", QStringLiteral("Fermer"), {410, 540, 140, 30});
    connect(RetirOpen, &QPushButton::clicked, this, &TClassemt::RetirOpenClick);
    connect(BBImprime, &QPushButton::clicked, this, &TClassemt::BBImprimeClick);
    connect(BBFerme, &QPushButton::clicked, this, &TClassemt::BBFermeClick);

    setWindowTitle(U(TitreClassement(partie_, vue_)));
    RetirOpen->setVisible(NombreOpen(partie_) > 0);
    // The ranking is requested here, before Remplit builds any line; the cumulated view asks for
    // its own order.
    fenetres::ClasseTables(contexte_, vue_ == VueClassement::Cumulee ? Rangement::VueCumulee : Rangement::Partie);
}

void TClassemt::AfficheClassement(bool sansOpen) {
    ListBox->clear();
    for (const std::string& l : LignesClassement(partie_, vue_, sansOpen))
        ListBox->addItem(plateforme::qt::DepuisCp1252(l));
}

void TClassemt::Remplit() {
    AfficheClassement(false);
    LabelClass->setText(U(EnteteClassement(partie_, false)));
    if (EstInterclubs(partie_)) ClasseInterclubs();
}

void TClassemt::ClasseInterclubs() {
    // The namespace is needed: the bare name would find this member, which takes no argument.
    const ClassementEquipes c = zozodurad::ClasseInterclubs(partie_);
    const LigneEquipe* lignes[2] = {c.points, c.places};
    for (int g = 0; g < 2; ++g)
        for (int l = 0; l < 2; ++l) {
            // The team name comes in Windows-1252, the total and the gap in UTF-8, hence the two
            // conversions.
            equipes_[g][l][0]->setText(plateforme::qt::DepuisCp1252(lignes[g][l].nom));
            equipes_[g][l][1]->setText(U(lignes[g][l].total));
            equipes_[g][l][2]->setText(U(lignes[g][l].ecart));
        }
}

void TClassemt::RetirOpenClick() {
    // The caption is the toggle's only state: it names the next action, so «Remettre» means the
    // tables are hidden now. A change of wording must be made in all the places that set or
    // compare it.
    if (RetirOpen->text() == QStringLiteral("Remettre les «OPEN»")) {
        RetirOpen->setText(QStringLiteral("Retirer les «OPEN»"));
        if (EstInterclubs(partie_)) {
            ListBox->setFixedHeight(kHauteurListeInterclubs);
            GroupInterclubs->show();
        }
        AfficheClassement(false);
        LabelClass->setText(U(EnteteClassement(partie_, false)));
        return;
    }
    RetirOpen->setText(QStringLiteral("Remettre les «OPEN»"));
    ListBox->setFixedHeight(kHauteurListe);
    GroupInterclubs->hide();  // the longer list covers the team rankings
    AfficheClassement(true);
    LabelClass->setText(U(EnteteClassement(partie_, true)));
}

void TClassemt::BBImprimeClick() {
    if (contexte_.imprimeClassement) contexte_.imprimeClassement(this);
}

namespace zozodurad::fenetres {

void ClassActClick(QWidget* parent, const Partie& partie, const ContexteResultats& c, VueClassement vue,
                   bool imprimeSansAfficher) {
    if (partie.coupCourant <= 0) return;
    if (EstInterclubs(partie)) {
        // The teams must be consistent before the window opens: the registration form again
        // after each error.
        for (std::string erreur; !(erreur = VerifieEquipes(partie)).empty();) {
            plateforme::qt::BoiteMessage(parent, U(erreur), QStringLiteral("ERREUR !"),
                                         plateforme::qt::IconeMessage::Avertissement);
            // Leaves the loop when the form is not provided or returns false; otherwise the teams
            // are checked again.
            if (!c.ouvreInscription || !c.ouvreInscription()) return;
        }
    }
    TClassemt fenetre(partie, c, vue, parent);
    const plateforme::FichierIni ini(plateforme::qt::FichierReglages());
    plateforme::qt::PlaceFenetre place = plateforme::qt::LitPlace(ini, kClePlace);
    // With a negative top from the settings, the list's position is used instead, unless its own y
    // is negative. The pair is top first, then left.
    if (place.haut < 0 && c.placeListe.y() >= 0) place = {c.placeListe.y(), c.placeListe.x()};
    plateforme::qt::MetALaPlace(&fenetre, place);
    fenetre.Remplit();
    // Printing needs the filled window but not its display: this path returns before exec, and the
    // place is not saved.
    if (imprimeSansAfficher) {
        fenetre.BBImprimeClick();
        return;
    }
    fenetre.exec();
    plateforme::qt::SauvePlace(&fenetre, plateforme::qt::FichierReglages(), kClePlace);
}

}  // namespace zozodurad::fenetres
