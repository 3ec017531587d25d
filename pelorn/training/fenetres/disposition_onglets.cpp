// Placement of the research and files tabs' controls by the layout arithmetic, the panels that
// stand in for a research list switched off, and the recomputation of one list once it is back.
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "pelorn/research/disposition_recherche.h"
#include "pelorn/research/recherche.h"
#include "pelorn/training/disposition_fichiers.h"
#include "pelorn/training/fenetres/ecran.h"
#include "plateforme/qt/textes.h"

using namespace pelorn;

namespace {

QRect EnQt(const Rect& r) { return {r.gauche, r.haut, r.largeur, r.hauteur}; }

// A panel with its caption and the button that switches its list back on.
QFrame* PanneauReactivation(QWidget* parent, const char* nom, const char* texte, const char* bouton) {
    auto* p = new QFrame(parent);
    p->setObjectName(QString::fromUtf8(nom));
    p->setFrameShape(QFrame::StyledPanel);
    // Makes Qt paint the panel's own ground in the Window colour set below.
    p->setAutoFillBackground(true);
    QPalette clair = p->palette();
    clair.setColor(QPalette::Window, QColor(236, 240, 246));
    p->setPalette(clair);
    auto* v = new QVBoxLayout(p);
    v->setContentsMargins(4, 4, 4, 4);
    auto* l = new QLabel(QString::fromUtf8(texte));
    // The caption's name derives from the panel's: PanActOrg gives PanActOrgTexte.
    l->setObjectName(QString::fromUtf8(nom) + QStringLiteral("Texte"));
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    // The literal is split because the 'a' that follows is a hexadecimal digit and would be read
    // as part of the \xA9 escape.
    auto* b = new QPushButton(QString::fromUtf8("R\xC3\xA9" "activer "));
    b->setObjectName(QString::fromUtf8(bouton));
    v->addWidget(l);
    v->addWidget(b, 0, Qt::AlignHCenter);
    // Stays hidden until DisposeOngletRecherche finds its list switched off.
    p->hide();
    return p;
}

// The lists of the solutions' rows that have items, with their counts "(n)".
void AfficheListesLignes(std::array<QListWidget*, 20>& listes, std::array<QLabel*, 20>& comptes,
                         const std::vector<std::vector<std::string>>& mots) {
    // Each row is emptied and hidden before it is filled, so nothing of an earlier draw remains
    // where the new lists are shorter, empty or missing.
    for (size_t i = 0; i < 20; ++i) {
        listes[i]->clear();
        listes[i]->hide();
        comptes[i]->hide();
        if (i >= mots.size() || mots[i].empty()) continue;
        for (const std::string& m : mots[i]) listes[i]->addItem(plateforme::qt::DepuisCp1252(m));
        // The count is padded to two characters, so 3 shows as "( 3)" and lines up with "(12)".
        comptes[i]->setText(QStringLiteral("(%1)").arg(mots[i].size(), 2));
        comptes[i]->show();
        listes[i]->show();
    }
}

// Ties a button to the settings box it ticks, both by object name, to the option's position in the
// parameter block, and to the number that ReactiveListe switches on.
struct Reactivation {
    const char* bouton;
    const char* caseACocher;
    size_t champ;
    int genre;
};

}  // namespace

// Needs the three group boxes, which become the panels' parents. PanActEpenth is made last, and
// DisposeOngletRecherche takes it as the sign that the other panels exist.
void TEcran::ConstruitPanneauxReactivation() {
    PanActOrg = PanneauReactivation(GroupOrigines, "PanActOrg", "ORIGINES", "SBReactOrg");
    PanActMot = PanneauReactivation(GroupOrigines, "PanActMot", "MOTS CONTENUS", "SBReactMots");
    PanActDesc1 = PanneauReactivation(GroupDesc, "PanActDesc1", "DESCENDANCES\ndirectes", "SBReactDesc1");
    PanActDesc2 = PanneauReactivation(GroupDesc, "PanActDesc2", "DESCENDANCES\nindirectes", "SBReactDesc2");
    PanActCous = PanneauReactivation(GroupMots, "PanActCous", "D\xC3\xA9sactiv\xC3\xA9", "SBReactCous");
    PanActEpenth = PanneauReactivation(GroupMots, "PanActEpenth", "D\xC3\xA9sactiv\xC3\xA9", "SBReactEpenth");
    // These two have fixed places; the other panels are placed by DisposeOngletRecherche at each
    // layout.
    PanActCous->setGeometry(EnQt(kPanActCous));
    PanActEpenth->setGeometry(EnQt(kPanActEpenth));
    // Each button ticks its box in the settings tab (which stores the option and lays the tab
    // out), then recomputes its list for the draw typed.
    static constexpr Reactivation reactivations[] = {
        {"SBReactOrg", "CBOrg", champ::ListeOrigines, 1},       {"SBReactMots", "CBMot", champ::ListeMotsContenus, 2},
        {"SBReactCous", "CBCous", champ::ListeCousins, 3},      {"SBReactEpenth", "CBEpenth", champ::ListeEpentheses, 4},
        {"SBReactDesc1", "CBDesc1", champ::ListeDescDirectes, 5}, {"SBReactDesc2", "CBDesc2", champ::ListeDescIndirectes, 6},
    };
    for (const Reactivation& r : reactivations) {
        // Found by the object name that PanneauReactivation gave it.
        auto* b = findChild<QPushButton*>(QString::fromUtf8(r.bouton));
        connect(b, &QPushButton::clicked, this, [this, r] {
            auto* c = findChild<QCheckBox*>(QString::fromUtf8(r.caseACocher));
            // click() acts as the user's own click would, so the box's handlers run. When the box
            // is missing or already ticked no such click is made, and the option is stored and the
            // tab laid out here.
            if (c != nullptr && !c->isChecked()) {
                c->click();
            } else {
                parametres_->bloc.FixeOctet(r.champ, 1);
                OptionListeChangee(r.champ, true);
            }
            // Must come after the option is stored: for the direct descendants, ReactiveListe
            // reads the option byte again and would show an empty tree if it were still 0.
            ReactiveListe(r.genre);
        });
    }
}

void TEcran::DisposeOngletRecherche() {
    if (TabRecherche == nullptr || PanActEpenth == nullptr) return;  // not built yet
    const BlocParametres& b = parametres_->bloc;
    ListesAffichees l;
    l.origines = b.Octet(champ::ListeOrigines) != 0;
    l.contenus = b.Octet(champ::ListeMotsContenus) != 0;
    l.descDirectes = b.Octet(champ::ListeDescDirectes) != 0;
    l.descIndirectes = b.Octet(champ::ListeDescIndirectes) != 0;
    l.cousins = b.Octet(champ::ListeCousins) != 0;
    l.epentheses = b.Octet(champ::ListeEpentheses) != 0;
    // The qualifier is needed: inside this method the plain name means the method itself.
    const DispositionRecherche d = pelorn::DisposeOngletRecherche(TabRecherche->width(), TabRecherche->height(), l);
    PanHautRec->setGeometry(EnQt(d.panHaut));
    GroupOrigines->setGeometry(EnQt(d.groupOrigines));
    GroupMots->setGeometry(EnQt(d.groupMots));
    GroupDesc->setGeometry(EnQt(d.groupDesc));
    // Holds a reference into d, so it must not outlive this layout.
    struct Colonne {
        QGroupBox* groupe;
        const ColonneRecherche& c;
        QWidget *liste1, *liste2, *panneau1, *panneau2;
    };
    // The left and right columns are built alike, so one loop places both.
    for (const Colonne& c : {Colonne{GroupOrigines, d.gauche, TreeOrg, ListContenu, PanActOrg, PanActMot},
                             Colonne{GroupDesc, d.droite, TreeDesc1, TreeDesc2, PanActDesc1, PanActDesc2}}) {
        c.groupe->setTitle(QString::fromUtf8(c.c.titre));
        c.liste1->setGeometry(EnQt(c.c.liste1));
        c.liste2->setGeometry(EnQt(c.c.liste2));
        c.panneau1->setGeometry(EnQt(c.c.panneau1));
        c.panneau2->setGeometry(EnQt(c.c.panneau2));
        c.liste1->setVisible(c.c.liste1Visible);
        c.liste2->setVisible(c.c.liste2Visible);
        // A list and its panel share the place: exactly one of the two is visible.
        c.panneau1->setVisible(!c.c.liste1Visible);
        c.panneau2->setVisible(!c.c.liste2Visible);
    }
    // Just the panels are switched here. The rows' lists are shown when they are filled and hidden
    // by CacheCousins and CacheEpentheses.
    PanActCous->setVisible(d.panActCous);
    PanActEpenth->setVisible(d.panActEpenth);
    // A strip along the bottom of the solutions box, 2 pixels from its left, right and bottom
    // edges.
    PanInfoDblClic->setGeometry(2, d.groupMots.hauteur - kHauteurPanInfoDblClic - 2, d.groupMots.largeur - 4,
                                kHauteurPanInfoDblClic);
    SBEnrouleRec->setVisible(reglages_.listesDeroulees);
    SBDerouleRec->setVisible(!reglages_.listesDeroulees);
}

// Switching a list off hides its rows at once. Switching it on shows the tab without its panel;
// filling the list is left to ReactiveListe or to the next research.
void TEcran::OptionListeChangee(size_t position, bool active) {
    if (position == champ::ListeCousins && !active) CacheCousins();
    if (position == champ::ListeEpentheses && !active) CacheEpentheses();
    DisposeOngletRecherche();
}

// Hides the rows without emptying them, and leaves the cousins in recherche_ as they are.
void TEcran::CacheCousins() {
    for (int i = 0; i < 20; ++i) {
        ListCous[i]->hide();
        LabCous[i]->hide();
    }
}

void TEcran::CacheEpentheses() {
    for (int i = 0; i < 20; ++i) {
        ListEpenth[i]->hide();
        LabEpenth[i]->hide();
    }
}

// Recomputes one list for the research on screen and stores it in recherche_ as well as in the
// controls, because saving and printing read it from there.
void TEcran::ReactiveListe(int genre) {
    // Without a research shown there is nothing to complete; the next research computes it.
    if (!recherche_) return;
    const std::string tirage = plateforme::qt::VersCp1252(EditRec->text());
    DonneesRecherche& d = recherche_->donnees;
    const BlocParametres& b = parametres_->bloc;
    const bool deroule = reglages_.listesDeroulees;
    switch (genre) {
        case 1: {
            const ResultatRelations r = ChercheOrigines(*moteur_, tirage, Genre::OriginesRecherche);
            d.origines = r.arbre;
            // Kept up to date with the tree: the double-click on an origin uses it to find where
            // the word ends in its line.
            recherche_->ecartOrigines = r.ecart;
            RemplitArbre(TreeOrg, d.origines, deroule);
            break;
        }
        case 2: {
            CompteLettres c = CompteLettres::De(tirage);
            d.contenus = ChercheMotsContenus(*moteur_, c);
            ListContenu->clear();
            for (const std::string& m : d.contenus) ListContenu->addItem(plateforme::qt::DepuisCp1252(m));
            break;
        }
        case 3:
            d.cousins = ChercheCousins(*moteur_, d.solutions);
            AfficheListesLignes(ListCous, LabCous, d.cousins);
            break;
        case 4:
        case 5:
            // Epentheses are drawn from the direct descendants, so kind 4 searches these too and
            // shares the code of kind 5.
            recherche_->descDirectes = DescendancesDirectes(*moteur_, tirage, Genre::DescDirectesRecherche);
            // With kind 4 the direct descendants may be switched off; their tree is then left
            // empty although the result is kept for the epentheses.
            d.descDirectes = b.Octet(champ::ListeDescDirectes) ? recherche_->descDirectes.arbre : Arbre{};
            RemplitArbre(TreeDesc1, d.descDirectes, deroule);
            if (genre == 4) {
                d.epentheses = ChercheEpentheses(*moteur_, d.solutions, recherche_->descDirectes);
                AfficheListesLignes(ListEpenth, LabEpenth, d.epentheses);
            }
            break;
        case 6: {
            const ResultatRelations r = DescendancesIndirectes(*moteur_, tirage, Genre::DescIndirectesRecherche);
            d.descIndirectes = r.arbre;
            // 0 when there is no word, which also avoids reading the first element of an empty
            // table.
            recherche_->longueurDescIndirecte = r.table.mots.empty() ? 0 : static_cast<int>(r.table.mots[0].size());
            RemplitArbre(TreeDesc2, d.descIndirectes, deroule);
            break;
        }
        // An unknown kind changes nothing and leaves the two buttons below as they are.
        default: return;
    }
    SBImprime->setEnabled(true);
    SBSauve->setEnabled(true);
}
