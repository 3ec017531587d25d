/*
 * Runs the research tab: a draw of letters is typed, the engine looks up its solutions and related
 * words, and the results fill the trees and lists. The validate button, the Enter key and the
 * double-clicks all end in LanceRecherche, which stores its result in `recherche_`; printing,
 * saving, word extraction and ReactiveListe then work from that stored result. Which lists are
 * wanted is read from the option bytes of the parameter block at each use, so no copy of them can
 * go stale. Requests to the rest of the window go through the callbacks in `e_`. The constructor
 * creates the widgets first, because the drawing rules and the layout dereference them.
 */
#include "pelorn/entrainement/fenetres/onglet_recherche.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "pelorn/recherche/disposition_recherche.h"
#include "pelorn/recherche/listes_dessinees.h"
#include "pelorn/entrainement/bloc_parametres.h"
#include "pelorn/entrainement/fenetres/controles.h"
#include "pelorn/entrainement/fenetres/dessin_listes.h"
#include "pelorn/entrainement/fenetres/images_pelorn.h"
#include "pelorn/entrainement/fenetres/impression_pelorn.h"
#include "pelorn/entrainement/moteur_mots.h"
#include "pelorn/entrainement/reglages.h"
#include "plateforme/fichiers.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/textes.h"

using namespace pelorn;
using pelorn::fenetres::Bouton;
using pelorn::fenetres::FondClair;
using plateforme::qt::DepuisCp1252;
using plateforme::qt::VersCp1252;

namespace {

// Rect holds a corner and a size, not two corners, so its four numbers pass to QRect unchanged.
QRect EnQt(const Rect& r) { return {r.gauche, r.haut, r.largeur, r.hauteur}; }

// The parent owns the tree. The object name is set for lookup, and the fixed-pitch face keeps the
// letters of successive lines under one another.
QTreeWidget* ArbreListe(const char* nom, QWidget* parent) {
    auto* t = new QTreeWidget(parent);
    t->setObjectName(QString::fromUtf8(nom));
    t->setHeaderHidden(true);
    t->setFont(plateforme::qt::PoliceSuite(QStringLiteral("Courier New"), 11));
    return t;
}

// The letters of a tree line: the first `n` characters, or the last `n` ones.
std::string LettresDeLigne(const QString& texte, int n, bool depuisFin) {
    // In this single-byte form one letter is one byte, so `n` counts letters; in UTF-8 an accented
    // letter would count for two and shift the cut.
    const std::string s = VersCp1252(texte);
    // A length of zero, which the callers pass when no research gives one, or a length beyond the
    // line returns the whole line, blanks included.
    if (n <= 0 || static_cast<size_t>(n) > s.size()) return s;
    std::string mot = depuisFin ? s.substr(s.size() - static_cast<size_t>(n)) : s.substr(0, static_cast<size_t>(n));
    // Blanks go after the cut, so the word may be shorter than `n`: "AB CDE" with n = 4 from the
    // end gives " CDE", then "CDE".
    mot.erase(std::remove(mot.begin(), mot.end(), ' '), mot.end());
    return mot;
}

// A panel with its caption and the button that switches its list back on.
QFrame* PanneauReactivation(QWidget* parent, const char* nom, const char* texte, const char* bouton) {
    // The panel belongs to `parent` and starts hidden; DisposeOngletRecherche shows it when its
    // list is switched off. Its button does nothing until ConstruitPanneauxReactivation connects
    // it.
    auto* p = new QFrame(parent);
    p->setObjectName(QString::fromUtf8(nom));
    p->setFrameShape(QFrame::StyledPanel);
    // Without this the Window colour set just below would not be painted, as a child widget leaves
    // its background to its parent.
    p->setAutoFillBackground(true);
    QPalette clair = p->palette();
    clair.setColor(QPalette::Window, QColor(236, 240, 246));
    p->setPalette(clair);
    auto* v = new QVBoxLayout(p);
    v->setContentsMargins(4, 4, 4, 4);
    auto* l = new QLabel(QString::fromUtf8(texte));
    l->setObjectName(QString::fromUtf8(nom) + QStringLiteral("Texte"));
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    // The literal is split because the "a" of "activer" is a hexadecimal digit and would otherwise
    // be read as part of the \xA9 escape.
    auto* b = new QPushButton(QString::fromUtf8("R\xC3\xA9" "activer "));
    // ConstruitPanneauxReactivation finds the button by this name, so the two spellings must
    // agree.
    b->setObjectName(QString::fromUtf8(bouton));
    v->addWidget(l);
    v->addWidget(b, 0, Qt::AlignHCenter);
    p->hide();
    return p;
}

// The lists of the solutions' rows that have items, with their counts "(n)".
void AfficheListesLignes(std::array<QListWidget*, 20>& listes, std::array<QLabel*, 20>& comptes,
                         const std::vector<std::vector<std::string>>& mots) {
    // Each row is emptied and hidden before anything else, so a row filled by the previous draw
    // does not stay on screen when the new one has nothing for it.
    for (size_t i = 0; i < 20; ++i) {
        listes[i]->clear();
        listes[i]->hide();
        comptes[i]->hide();
        // `mots` may hold fewer than 20 rows, or none; the rows it lacks stay hidden, and entries
        // past the twentieth are not shown.
        if (i >= mots.size() || mots[i].empty()) continue;
        for (const std::string& m : mots[i]) listes[i]->addItem(DepuisCp1252(m));
        // The count is padded to two places: 7 items give "( 7)" and 12 give "(12)", so the width
        // stays the same up to 99.
        comptes[i]->setText(QStringLiteral("(%1)").arg(mots[i].size(), 2));
        comptes[i]->show();
        listes[i]->show();
    }
}

// Ties a button's object name to the option it switches on (`champ`, a position in the parameter
// block) and to the case of ReactiveListe that refills the list (`genre`, 1 to 6).
struct Reactivation {
    const char* bouton;
    size_t champ;
    int genre;
};

}  // namespace

TOngletRecherche::TOngletRecherche(const MoteurMots& moteur, const BlocParametres& bloc, ReglagesPelorn& reglages,
                                   std::string dossier, const TBMP& bmp, Evenements e)
    : moteur_(moteur), bloc_(bloc), reglages_(reglages), dossier_(std::move(dossier)), e_(std::move(e)) {
    setObjectName(QStringLiteral("TabRecherche"));
    new FondMotif(this, bmp.imFondRecherche(), "FondRecherche");
    // The entry panel keeps its own row of controls; the three boxes below it are placed by
    // DisposeOngletRecherche.
    PanHautRec = new QFrame(this);
    PanHautRec->setObjectName(QStringLiteral("PanHautRec"));
    auto* haut = new QHBoxLayout(PanHautRec);
    haut->setContentsMargins(8, 9, 8, 4);
    haut->addWidget(new QLabel(QStringLiteral("Saisie du tirage")));
    EditRec = new QLineEdit;
    EditRec->setObjectName(QStringLiteral("EditRec"));
    // The same limit of 15 is tested in NouveauTirage for words that come from a double-click;
    // change both together, and the two texts that state it.
    EditRec->setMaxLength(15);
    EditRec->setToolTip(QStringLiteral("Maximum 15 lettres"));
    QFont f = plateforme::qt::PoliceSuite(QStringLiteral("Arial"));
    f.setPixelSize(21);
    EditRec->setFont(f);
    EditRec->setFixedSize(211, 29);
    // Key presses reach EditRecKeyPress before the line edit sees them, through eventFilter.
    EditRec->installEventFilter(this);
    SBValide = Bouton("SBValide", "&Valider la saisie");
    SBEfface = Bouton("SBEfface", "&Effacer la saisie");
    SBSauve = Bouton("SBSauve", "&Sauver");
    SBImprime = Bouton("SBImprime", "&Imprimer");
    for (QPushButton* b : {SBValide, SBEfface, SBSauve, SBImprime}) b->setEnabled(false);
    haut->addWidget(EditRec);
    for (QPushButton* b : {SBValide, SBEfface, SBSauve, SBImprime}) haut->addWidget(b);
    // Children of their panel from the start: shown before, they would flash as windows of their own.
    SBDerouleRec = new QToolButton(PanHautRec);
    SBDerouleRec->setObjectName(QStringLiteral("SBDerouleRec"));
    SBDerouleRec->setText(QString::fromUtf8("D\xC3\xA9rouler les listes"));
    SBEnrouleRec = new QToolButton(PanHautRec);
    SBEnrouleRec->setObjectName(QStringLiteral("SBEnrouleRec"));
    SBEnrouleRec->setText(QStringLiteral("Enrouler les listes"));
    // Just one of the two buttons shows at a time. Roule and DisposeOngletRecherche set the same
    // pair, so all three places must keep them opposite.
    SBDerouleRec->setVisible(!reglages_.listesDeroulees);
    SBEnrouleRec->setVisible(reglages_.listesDeroulees);
    // The click only passes the request on; the trees themselves are opened or closed in Roule.
    connect(SBDerouleRec, &QToolButton::clicked, this, [this] { e_.roule(true); });
    connect(SBEnrouleRec, &QToolButton::clicked, this, [this] { e_.roule(false); });
    haut->addStretch();
    haut->addWidget(SBDerouleRec);
    haut->addWidget(SBEnrouleRec);
    // Runs for typed letters and for setText alike. Any change of the draw disables saving and
    // printing, which is why LanceRecherche enables them only after it has put the text back. With
    // 2 letters the entry can be erased but not yet validated; the third enables validation.
    connect(EditRec, &QLineEdit::textChanged, this, [this](const QString& t) {
        SBValide->setEnabled(t.size() >= 3);
        SBEfface->setEnabled(!t.isEmpty());
        SBSauve->setEnabled(false);
        SBImprime->setEnabled(false);
    });
    connect(SBValide, &QPushButton::clicked, this, &TOngletRecherche::SBValideClick);
    connect(SBEfface, &QPushButton::clicked, this, &TOngletRecherche::SBEffaceClick);
    connect(SBImprime, &QPushButton::clicked, this, &TOngletRecherche::SBImprimeClick);
    connect(SBSauve, &QPushButton::clicked, this, &TOngletRecherche::SBSauveClick);

    GroupOrigines = new QGroupBox(QStringLiteral("Origines et mots contenus"), this);
    GroupOrigines->setObjectName(QStringLiteral("GroupOrigines"));
    TreeOrg = ArbreListe("TreeOrg", GroupOrigines);
    ListContenu = new QListWidget(GroupOrigines);
    ListContenu->setObjectName(QStringLiteral("ListContenu"));
    ListContenu->setFont(plateforme::qt::PoliceSuite(QStringLiteral("Courier New"), 11));
    GroupMots = new QGroupBox(QStringLiteral("Solutions"), this);
    GroupMots->setObjectName(QStringLiteral("GroupMots"));
    const std::pair<int, const char*> titres[] = {{32, "Mot"}, {156, "Cousin"}, {300, "\xC3\x89penth\xC3\xA8se"}};
    for (auto [gauche, texte] : titres) {
        auto* t = new QLabel(QString::fromUtf8(texte), GroupMots);
        t->move(gauche, kHautTitresMots);
    }
    // One row per solution: number, solution, cousins, epentheses and the two counts. Arrays count
    // from 0 while HautLigneSolution and the object names count from 1, so index 0 is "ST1" and
    // "STSol1". Everything starts hidden and appears when a research fills it.
    for (int i = 0; i < 20; ++i) {
        const int y = HautLigneSolution(i + 1);
        ST[i] = new QLabel(QString::number(i + 1), GroupMots);
        ST[i]->setObjectName(QStringLiteral("ST%1").arg(i + 1));
        ST[i]->setGeometry(8, y + 2, 20, 20);
        ST[i]->hide();
        STSol[i] = new QLabel(GroupMots);
        STSol[i]->setObjectName(QStringLiteral("STSol%1").arg(i + 1));
        STSol[i]->setAlignment(Qt::AlignCenter);
        STSol[i]->setFont(plateforme::qt::PoliceSuite(QStringLiteral("Courier New"), 12));
        STSol[i]->setGeometry(30, y, 122, 24);
        // Plain labels have no signal for the pointer, so eventFilter catches its entry to show
        // the definitions of the solution.
        STSol[i]->installEventFilter(this);
        ListCous[i] = new QListWidget(GroupMots);
        ListCous[i]->setObjectName(QStringLiteral("ListCous%1").arg(i + 1));
        ListCous[i]->setGeometry(156, y, 122, 24);
        ListEpenth[i] = new QListWidget(GroupMots);
        ListEpenth[i]->setObjectName(QStringLiteral("ListEpenth%1").arg(i + 1));
        ListEpenth[i]->setGeometry(300, y, 122, 24);
        for (QListWidget* l : {ListCous[i], ListEpenth[i]}) {
            // The items show in sorted order, whatever order the engine returns them in.
            l->setSortingEnabled(true);
            l->setFont(plateforme::qt::PoliceSuite(QStringLiteral("Courier New"), 10));
            l->hide();
        }
        STSol[i]->hide();
        LabCous[i] = new QLabel(GroupMots);
        LabCous[i]->setObjectName(QStringLiteral("LabCous%1").arg(i + 1));
        // "(nn)" in a fixed-pitch face just fits between the two lists.
        LabCous[i]->setGeometry(277, y + 3, 24, 18);
        LabEpenth[i] = new QLabel(GroupMots);
        LabEpenth[i]->setObjectName(QStringLiteral("LabEpenth%1").arg(i + 1));
        LabEpenth[i]->setGeometry(424, y + 3, 24, 18);
        QFont compte = plateforme::qt::PoliceSuite(QStringLiteral("Courier New"));
        compte.setPixelSize(10);
        for (QLabel* l : {LabCous[i], LabEpenth[i]}) {
            l->setFont(compte);
            l->hide();
        }
    }
    PanInfoDblClic = new QLabel(QStringLiteral("Double-clic sur un mot des listes de gauche ou de droite pour poursuivre"), GroupMots);
    PanInfoDblClic->setObjectName(QStringLiteral("PanInfoDblClic"));
    PanInfoDblClic->setAlignment(Qt::AlignCenter);
    GroupDesc = new QGroupBox(QStringLiteral("Descendances"), this);
    GroupDesc->setObjectName(QStringLiteral("GroupDesc"));
    TreeDesc1 = ArbreListe("TreeDesc1", GroupDesc);
    TreeDesc2 = ArbreListe("TreeDesc2", GroupDesc);
    ConstruitPanRec();
    for (QGroupBox* g : {GroupOrigines, GroupMots, GroupDesc}) FondClair(g);
    // The order of these calls matters: the layout places and shows the reactivation panels, so
    // they must exist before it runs, and the drawing rules need the trees and lists created
    // above.
    ConstruitPanneauxReactivation();
    InstalleDessin();
    DisposeOngletRecherche();

    // A double-click makes the word the new draw.
    connect(TreeOrg, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) {
        // The length of an origin is the draw's length less the gap stored with the research: 7
        // letters typed and a gap of 1 give m = 6, so the first 6 characters of the line are
        // taken. With no research or no origins, m = 0 selects the whole line.
        const int m = recherche_ && !recherche_->donnees.origines.empty()
                          ? static_cast<int>(EditRec->text().size()) - recherche_->ecartOrigines
                          : 0;
        NouveauTirage(LettresDeLigne(i->text(0), m, false), true);
    });
    connect(ListContenu, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { e_.definition(VersCp1252(i->text())); });
    connect(ListContenu, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* i) { NouveauTirage(VersCp1252(i->text()), true); });
    // A direct descendant has one letter more than the draw and stands at the end of its line: for
    // 7 letters typed, the last 8 characters are taken. Words grow here, so NouveauTirage checks
    // the maximum, not the minimum.
    connect(TreeDesc1, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) {
        NouveauTirage(LettresDeLigne(i->text(0), static_cast<int>(EditRec->text().size()) + 1, true), false);
    });
    // The length of the indirect descendants cannot be derived from the draw; it comes from the
    // research itself.
    connect(TreeDesc2, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* i) { NouveauTirage(LettresDeLigne(i->text(0), LongueurDescIndirecte(), true), false); });
    // The word of the node clicked or selected shows its definitions.
    auto motDe = [this](QTreeWidget* t, QTreeWidgetItem* n) {
        // Origins are read from the start of the line and descendants from its end. Only TreeDesc1
        // takes its length from the typed draw; the other two have it worked out from their own
        // tree. InstalleDessin applies the same rules, so the word drawn and the word defined
        // agree as long as both are changed together.
        const std::string texte = VersCp1252(n->text(0));
        if (t == TreeOrg) return MotDuNoeud(texte, ExtractionMot::Debut, LongueurPremierMot(t));
        if (t == TreeDesc1) return MotDuNoeud(texte, ExtractionMot::Fin, static_cast<int>(EditRec->text().size()) + 1);
        return MotDuNoeud(texte, ExtractionMot::Fin, LongueurDernierMot(t));
    };
    for (QTreeWidget* t : {TreeOrg, TreeDesc1, TreeDesc2}) {
        auto montre = [this, t, motDe](QTreeWidgetItem* n) {
            // The current item can become null, for instance when a tree loses its items; there is
            // then no word to define.
            if (n != nullptr) e_.definition(motDe(t, n));
        };
        // Both signals are needed: the arrow keys change the current item without a click, and a
        // click on the item already current does not change it.
        connect(t, &QTreeWidget::currentItemChanged, this, montre);
        connect(t, &QTreeWidget::itemClicked, this, montre);
    }
}

TOngletRecherche::~TOngletRecherche() = default;

// Gives each tree and list its drawing rule: how to find the word in a line, and whether that word
// is bold. Called once, after all the lists exist.
void TOngletRecherche::InstalleDessin() {
    // The option byte is read at each call of the test, not when it is installed, so switching
    // bold on or off takes effect at the next drawing without calling this again.
    const TestGras gras = [this](std::string_view mot) {
        return EnGras(bloc_.Octet(champ::GrasListes) != 0, mot, [this](std::string_view m) { return moteur_.MotNouveau(m); });
    };
    DessineArbre(TreeOrg, ListeDessinee::TreeOrg,
                 [t = TreeOrg](const QString& s) { return MotDuNoeud(VersCp1252(s), ExtractionMot::Debut, LongueurPremierMot(t)); },
                 gras);
    // This rule captures the tab and not the tree, because the word's length follows the text of
    // EditRec at the moment of drawing.
    DessineArbre(TreeDesc1, ListeDessinee::TreeDesc1,
                 [this](const QString& s) {
                     return MotDuNoeud(VersCp1252(s), ExtractionMot::Fin, static_cast<int>(EditRec->text().size()) + 1);
                 },
                 gras);
    DessineArbre(TreeDesc2, ListeDessinee::TreeDesc2,
                 [t = TreeDesc2](const QString& s) { return MotDuNoeud(VersCp1252(s), ExtractionMot::Fin, LongueurDernierMot(t)); },
                 gras);
    DessineListe(ListContenu, ListeDessinee::ListContenu, gras);
    for (int i = 0; i < 20; ++i) {
        DessineListe(ListCous[i], ListeDessinee::ListCous, gras);
        DessineListe(ListEpenth[i], ListeDessinee::ListEpenth, gras);
        // The pointer over a cousin or epenthesis list shows the definitions of its top item.
        for (QListWidget* l : {ListCous[i], ListEpenth[i]}) {
            // Without mouse tracking the list would emit itemEntered only while a mouse button is
            // held down.
            l->setMouseTracking(true);
            connect(l, &QListWidget::itemEntered, this, [this, l] {
                // The item wanted is the first one visible, which differs from row 0 once the list
                // is scrolled. If no item lies at the corner, row 0 serves, and an empty list
                // gives a null item, tested below.
                const QModelIndex haut = l->indexAt(QPoint(0, 0));
                const QListWidgetItem* item = l->item(haut.isValid() ? haut.row() : 0);
                if (item != nullptr) e_.definition(VersCp1252(item->text()));
            });
        }
    }
}

void TOngletRecherche::ConstruitPanneauxReactivation() {
    PanActOrg = PanneauReactivation(GroupOrigines, "PanActOrg", "ORIGINES", "SBReactOrg");
    PanActMot = PanneauReactivation(GroupOrigines, "PanActMot", "MOTS CONTENUS", "SBReactMots");
    PanActDesc1 = PanneauReactivation(GroupDesc, "PanActDesc1", "DESCENDANCES\ndirectes", "SBReactDesc1");
    PanActDesc2 = PanneauReactivation(GroupDesc, "PanActDesc2", "DESCENDANCES\nindirectes", "SBReactDesc2");
    PanActCous = PanneauReactivation(GroupMots, "PanActCous", "D\xC3\xA9sactiv\xC3\xA9", "SBReactCous");
    PanActEpenth = PanneauReactivation(GroupMots, "PanActEpenth", "D\xC3\xA9sactiv\xC3\xA9", "SBReactEpenth");
    // The two middle panels keep this fixed place; the four side panels are placed again at each
    // layout.
    PanActCous->setGeometry(EnQt(kPanActCous));
    PanActEpenth->setGeometry(EnQt(kPanActEpenth));
    // Each button switches its option on (the settings tab ticks its box, stores the option and
    // lays this tab out), then recomputes its list for the draw typed.
    static constexpr Reactivation reactivations[] = {
        {"SBReactOrg", champ::ListeOrigines, 1},     {"SBReactMots", champ::ListeMotsContenus, 2},
        {"SBReactCous", champ::ListeCousins, 3},     {"SBReactEpenth", champ::ListeEpentheses, 4},
        {"SBReactDesc1", champ::ListeDescDirectes, 5}, {"SBReactDesc2", champ::ListeDescIndirectes, 6},
    };
    for (const Reactivation& r : reactivations) {
        // The lookup goes through all descendants by object name, so a name in the table must
        // match one given to PanneauReactivation above; otherwise the result is null and the
        // button stays unconnected.
        auto* b = findChild<QPushButton*>(QString::fromUtf8(r.bouton));
        connect(b, &QPushButton::clicked, this, [this, r] {
            // The option must be on before the list is computed: ReactiveListe reads
            // ListeDescDirectes again and would store an empty tree of direct descendants if it
            // were still off.
            e_.reactive(r.champ);
            ReactiveListe(r.genre);
        });
    }
}

// The searching picture, shown while the indirect descendants are searched.
void TOngletRecherche::ConstruitPanRec() {
    // Lies over the place of TreeDesc2, which LanceRecherche hides while this picture shows.
    PanRec = new QLabel(GroupDesc);
    PanRec->setObjectName(QStringLiteral("PanRec"));
    PanRec->setGeometry(88, 270, 92, 62);
    PanRec->setPixmap(ImageRecherche());
    PanRec->setToolTip(QStringLiteral("Recherche en cours"));
    PanRec->hide();
}

// Takes a snapshot of the options at the moment of the call. LanceRecherche uses one for the whole
// research; printing and saving each take a new one, so they follow the options in force then,
// even if the research ran under others.
OptionsRecherche TOngletRecherche::Options() const {
    OptionsRecherche o;
    o.origines = bloc_.Octet(champ::ListeOrigines);
    o.contenus = bloc_.Octet(champ::ListeMotsContenus);
    o.descDirectes = bloc_.Octet(champ::ListeDescDirectes);
    o.descIndirectes = bloc_.Octet(champ::ListeDescIndirectes);
    o.cousins = bloc_.Octet(champ::ListeCousins);
    o.epentheses = bloc_.Octet(champ::ListeEpentheses);
    o.grasListes = bloc_.Octet(champ::GrasListes);
    return o;
}

// Returns 0 when no research is held, and LettresDeLigne then returns the whole line.
int TOngletRecherche::LongueurDescIndirecte() const { return recherche_ ? recherche_->longueurDescIndirecte : 0; }

void TOngletRecherche::DonneFocus() { EditRec->setFocus(); }

// Watches the entry field and the 20 solution labels. An entry of the pointer is noted and still
// passed on; a key press in EditRec is stopped when EditRecKeyPress claims it.
bool TOngletRecherche::eventFilter(QObject* objet, QEvent* e) {
    if (e->type() == QEvent::Enter) {
        for (QLabel* s : STSol)
            if (objet == s && !s->text().isEmpty()) e_.definition(VersCp1252(s->text()));
    }
    if (objet == EditRec && e->type() == QEvent::KeyPress) {
        bool consomme = false;
        EditRecKeyPress(static_cast<QKeyEvent*>(e), consomme);
        // True keeps the key from the line edit; false lets it handle the key as usual.
        return consomme;
    }
    return QWidget::eventFilter(objet, e);
}

void TOngletRecherche::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    DisposeOngletRecherche();
}

// The layout reads the options and the state of the lists again, so changes made while the tab was
// hidden are taken up when it appears.
void TOngletRecherche::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    DisposeOngletRecherche();
}

// Sets `consomme` to true when the key has been dealt with here and the line edit must not see it;
// on every other path the key keeps its usual effect.
void TOngletRecherche::EditRecKeyPress(QKeyEvent* e, bool& consomme) {
    consomme = false;
    const int k = e->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        SBValideClick();
        consomme = true;
        return;
    }
    if (k == Qt::Key_Escape) {
        EditRec->clear();
        consomme = true;
        return;
    }
    const QString t = e->text();
    // Shortcuts and moves between controls belong to the window.
    if ((e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) || k == Qt::Key_Tab || k == Qt::Key_Backtab) return;
    // Keys that produce no text, such as Home, End or the function keys, and the editing keys are
    // left to the line edit.
    if (t.isEmpty() || k == Qt::Key_Backspace || k == Qt::Key_Delete || k == Qt::Key_Left || k == Qt::Key_Right) return;
    const QChar c = t[0].toUpper();
    // Claimed before the letter is tested, so a refused character never reaches the field. Lower
    // case is turned into capitals: "e" enters "E", while "é" becomes "É", lies outside A to Z and
    // brings the warning.
    consomme = true;
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
        // insert replaces the selected text and respects the maximum length, so a sixteenth letter
        // is not added.
        EditRec->insert(QString(c));
        return;
    }
    e_.avertit(QString::fromUtf8("Caract\xC3\xA8re interdit"));
}

// Starts a research on a word taken from a list. `minimum` picks the bound to test: true for
// origins and contained words, which can get too short, false for descendants, which can get too
// long. Only one bound is tested, so a new caller must choose the one its words can break; 16
// letters are refused, 15 pass.
void TOngletRecherche::NouveauTirage(const std::string& mot, bool minimum) {
    if (minimum ? mot.size() <= 1 : mot.size() >= 16) {
        e_.avertit(QString::fromUtf8(minimum ? "Minimum 2 lettres !" : "Maximum 15 lettres !"));
        return;
    }
    // `mot` is the caller's own copy of the text, so it survives the clearing of the lists in
    // LanceRecherche, which deletes the item that was double-clicked.
    EditRec->setText(QString::fromLatin1(mot.c_str()));
    LanceRecherche();
}

void TOngletRecherche::SBValideClick() {
    LanceRecherche();
    EditRec->setFocus();
}

// Puts the tab back to its empty state. LanceRecherche also calls it before each research, so
// anything a research shows must be cleared here too.
void TOngletRecherche::SBEffaceClick() {
    // With no research held, printing, saving and ReactiveListe return at once.
    recherche_.reset();
    for (QTreeWidget* t : {TreeOrg, TreeDesc1, TreeDesc2}) t->clear();
    ListContenu->clear();
    for (int i = 0; i < 20; ++i) {
        ST[i]->hide();
        STSol[i]->hide();
        ListCous[i]->clear();
        ListCous[i]->hide();
        ListEpenth[i]->clear();
        ListEpenth[i]->hide();
        LabCous[i]->hide();
        LabEpenth[i]->hide();
    }
    // Emptying the field triggers textChanged, which disables the four buttons.
    EditRec->clear();
    EditRec->setFocus();
}

// Clears the tab, computes the lists wanted for the typed draw and shows them. Everything runs
// inside the call, so the window does not respond until the engine returns.
void TOngletRecherche::LanceRecherche() {
    // Copied first because SBEffaceClick empties the field; the text is put back right after.
    const std::string tirage = VersCp1252(EditRec->text());
    SBEffaceClick();
    EditRec->setText(QString::fromLatin1(tirage.c_str()));
    // The Enter key calls this without going through the validate button, so the disabled button
    // does not guarantee three letters. The text is already back in the field and can be
    // completed.
    if (tirage.size() < 3) {
        e_.avertit(QStringLiteral("Minimum 3 lettres !"));
        return;
    }
    const OptionsRecherche o = Options();
    // The indirect descendants take the longest: a busy picture stands in their list meanwhile.
    const bool attente = o.descIndirectes;
    if (attente) {
        TreeDesc2->hide();
        PanRec->show();
        // The research blocks the event loop, so an ordinary update would be drawn only after it
        // had ended; repaint draws the picture at once.
        PanRec->repaint();
    }
    recherche_ = Recherche(moteur_, tirage, o);
    if (attente) {
        PanRec->hide();
        TreeDesc2->show();
    }
    // Refers into the stored research, so it is valid only until `recherche_` is reset or
    // replaced.
    const DonneesRecherche& d = recherche_->donnees;
    GroupMots->setTitle(QStringLiteral("Solutions en %1 lettres").arg(tirage.size()));
    const bool deroule = reglages_.listesDeroulees;
    RemplitArbre(TreeOrg, d.origines, deroule);
    for (const std::string& m : d.contenus) ListContenu->addItem(DepuisCp1252(m));
    RemplitArbre(TreeDesc1, d.descDirectes, deroule);
    RemplitArbre(TreeDesc2, d.descIndirectes, deroule);
    // There are 20 rows on screen; further solutions stay in the stored result without being shown
    // here.
    for (size_t i = 0; i < d.solutions.size() && i < 20; ++i) {
        QFont f = STSol[i]->font();
        f.setBold(o.grasListes && moteur_.MotNouveau(d.solutions[i]));
        // The size depends on the number of letters, since the labels keep a fixed width, and on
        // whether the screen exceeds 96 dots per inch.
        f.setPointSize(TailleSolutionsRecherche(static_cast<int>(tirage.size()), logicalDpiY() > 96));
        STSol[i]->setFont(f);
        // The neighbouring lists take the same size, so the words of a row match.
        for (QListWidget* l : {ListCous[i], ListEpenth[i]}) {
            QFont fl = l->font();
            fl.setPointSize(f.pointSize());
            l->setFont(fl);
        }
        STSol[i]->setText(DepuisCp1252(d.solutions[i]));
        STSol[i]->show();
        ST[i]->show();
    }
    AfficheListesLignes(ListCous, LabCous, d.cousins);
    AfficheListesLignes(ListEpenth, LabEpenth, d.epentheses);
    // The hint shows up to 19 solutions; from 20 on, every row is in use and it is hidden.
    PanInfoDblClic->setVisible(d.solutions.size() < 20);
    // Must stay after the setText above, whose textChanged handler disables both buttons.
    SBSauve->setEnabled(true);
    SBImprime->setEnabled(true);
}

// Turns the option bytes into flags, has the geometry computed from the tab's size and applies it.
// It neither computes nor fills a list, so it can be called as often as needed.
void TOngletRecherche::DisposeOngletRecherche() {
    ListesAffichees l;
    l.origines = bloc_.Octet(champ::ListeOrigines) != 0;
    l.contenus = bloc_.Octet(champ::ListeMotsContenus) != 0;
    l.descDirectes = bloc_.Octet(champ::ListeDescDirectes) != 0;
    l.descIndirectes = bloc_.Octet(champ::ListeDescIndirectes) != 0;
    l.cousins = bloc_.Octet(champ::ListeCousins) != 0;
    l.epentheses = bloc_.Octet(champ::ListeEpentheses) != 0;
    // The qualifier is required: the member function of the same name would otherwise hide the
    // free one.
    const DispositionRecherche d = pelorn::DisposeOngletRecherche(width(), height(), l);
    PanHautRec->setGeometry(EnQt(d.panHaut));
    GroupOrigines->setGeometry(EnQt(d.groupOrigines));
    GroupMots->setGeometry(EnQt(d.groupMots));
    GroupDesc->setGeometry(EnQt(d.groupDesc));
    struct Colonne {
        QGroupBox* groupe;
        const ColonneRecherche& c;
        QWidget *liste1, *liste2, *panneau1, *panneau2;
    };
    // Both side columns follow the same steps. Each entry refers to a column inside `d`, which
    // lives until the end of the method.
    for (const Colonne& c : {Colonne{GroupOrigines, d.gauche, TreeOrg, ListContenu, PanActOrg, PanActMot},
                             Colonne{GroupDesc, d.droite, TreeDesc1, TreeDesc2, PanActDesc1, PanActDesc2}}) {
        c.groupe->setTitle(QString::fromUtf8(c.c.titre));
        c.liste1->setGeometry(EnQt(c.c.liste1));
        c.liste2->setGeometry(EnQt(c.c.liste2));
        c.panneau1->setGeometry(EnQt(c.c.panneau1));
        c.panneau2->setGeometry(EnQt(c.c.panneau2));
        c.liste1->setVisible(c.c.liste1Visible);
        c.liste2->setVisible(c.c.liste2Visible);
        // A list and its reactivation panel are opposites: one of the two is shown, never both.
        c.panneau1->setVisible(!c.c.liste1Visible);
        c.panneau2->setVisible(!c.c.liste2Visible);
    }
    PanActCous->setVisible(d.panActCous);
    PanActEpenth->setVisible(d.panActEpenth);
    // Sits 2 pixels above the bottom of the group with 2 pixels free on each side: a group 450
    // wide gives a width of 446.
    PanInfoDblClic->setGeometry(2, d.groupMots.hauteur - kHauteurPanInfoDblClic - 2, d.groupMots.largeur - 4,
                                kHauteurPanInfoDblClic);
    SBEnrouleRec->setVisible(reglages_.listesDeroulees);
    SBDerouleRec->setVisible(!reglages_.listesDeroulees);
}

// The layout hides the four side lists by itself, but for cousins and epentheses it only shows the
// panel, so their rows are hidden here. Switching one back on does not bring its rows back;
// ReactiveListe or the next research does.
void TOngletRecherche::OptionListeChangee(size_t position, bool active) {
    if (position == champ::ListeCousins && !active) CacheCousins();
    if (position == champ::ListeEpentheses && !active) CacheEpentheses();
    DisposeOngletRecherche();
}

// Hides the rows without emptying them; the words also stay in the stored research.
void TOngletRecherche::CacheCousins() {
    for (int i = 0; i < 20; ++i) {
        ListCous[i]->hide();
        LabCous[i]->hide();
    }
}

void TOngletRecherche::CacheEpentheses() {
    for (int i = 0; i < 20; ++i) {
        ListEpenth[i]->hide();
        LabEpenth[i]->hide();
    }
}

// Opens or closes the three trees and swaps the buttons. It does not write `listesDeroulees`,
// which the caller must set to the same value, or the next layout would swap the buttons back.
void TOngletRecherche::Roule(bool deroule) {
    for (QTreeWidget* t : {TreeOrg, TreeDesc1, TreeDesc2}) {
        if (deroule) t->expandAll();
        else t->collapseAll();
        // Opening or closing changes the height of the content, so each tree is brought back to
        // its first line.
        t->scrollToTop();
    }
    SBDerouleRec->setVisible(!deroule);
    SBEnrouleRec->setVisible(deroule);
}

// Computes one list and puts it into the stored research, so that printing and saving find it
// there too. `genre` takes the numbers of the table in ConstruitPanneauxReactivation.
void TOngletRecherche::ReactiveListe(int genre) {
    // Without a research shown there is nothing to complete; the next research computes it.
    if (!recherche_) return;
    const std::string tirage = VersCp1252(EditRec->text());
    DonneesRecherche& d = recherche_->donnees;
    const bool deroule = reglages_.listesDeroulees;
    switch (genre) {
        case 1: {
            const ResultatRelations r = ChercheOrigines(moteur_, tirage, Genre::OriginesRecherche);
            d.origines = r.arbre;
            // Must be renewed with the tree: the double-click on an origin derives the word's
            // length from this gap.
            recherche_->ecartOrigines = r.ecart;
            RemplitArbre(TreeOrg, d.origines, deroule);
            break;
        }
        case 2: {
            CompteLettres c = CompteLettres::De(tirage);
            d.contenus = ChercheMotsContenus(moteur_, c);
            ListContenu->clear();
            for (const std::string& m : d.contenus) ListContenu->addItem(DepuisCp1252(m));
            break;
        }
        case 3:
            // Cousins are sought from the solutions already found, so row i still belongs to
            // solution i.
            d.cousins = ChercheCousins(moteur_, d.solutions);
            AfficheListesLignes(ListCous, LabCous, d.cousins);
            break;
        case 4:
        // Shared by epentheses (4) and direct descendants (5), since epentheses are built from the
        // direct descendants.
        case 5:
            recherche_->descDirectes = DescendancesDirectes(moteur_, tirage, Genre::DescDirectesRecherche);
            // The full result is kept for the epentheses, but the tree is filled only if its own
            // option is on. Reactivating epentheses alone therefore leaves the tree empty.
            d.descDirectes = bloc_.Octet(champ::ListeDescDirectes) ? recherche_->descDirectes.arbre : Arbre{};
            RemplitArbre(TreeDesc1, d.descDirectes, deroule);
            if (genre == 4) {
                d.epentheses = ChercheEpentheses(moteur_, d.solutions, recherche_->descDirectes);
                AfficheListesLignes(ListEpenth, LabEpenth, d.epentheses);
            }
            break;
        case 6: {
            const ResultatRelations r = DescendancesIndirectes(moteur_, tirage, Genre::DescIndirectesRecherche);
            d.descIndirectes = r.arbre;
            // The first word gives the length used to cut the lines: if it has 9 letters, a
            // double-click takes the last 9 characters. An empty table gives 0, and the first
            // element must not be read then.
            recherche_->longueurDescIndirecte = r.table.mots.empty() ? 0 : static_cast<int>(r.table.mots[0].size());
            RemplitArbre(TreeDesc2, d.descIndirectes, deroule);
            break;
        }
        // An unknown number returns before the buttons below are enabled.
        default: return;
    }
    SBImprime->setEnabled(true);
    SBSauve->setEnabled(true);
}

// Returns false when there is nothing to print or no output was chosen; otherwise the outcome of
// Imprime.
bool TOngletRecherche::SBImprimeClick() {
    if (!recherche_) return false;
    const QString document = QString::fromUtf8("Impression de l'onglet \xC2\xAB" "Recherche\xC2\xBB");
    const std::optional<QString> sortie = SortieImpression(this, bloc_.Octet(champ::Silence) != 0, document);
    if (!sortie) return false;
    const MoteurMots* moteur = &moteur_;
    // Bold in print has its own option, GrasImpression, apart from the GrasListes option used on
    // screen. The structure points at the stored research, which must not be replaced while
    // Imprime runs.
    ImpressionRecherche r{&recherche_->donnees, Options(), bloc_.Octet(champ::GrasImpression) != 0,
                          [moteur](std::string_view m) { return moteur->MotNouveau(m); }};
    return Imprime(this, document, QStringLiteral("Confirmation d'impression"), recherche_->donnees.tirage, true, *sortie,
                   [&](const MetriquesImpression& m, int nbPages) { return MiseEnPageRechercheMesuree(m, r, nbPages); });
}

// Asks for a file, then for the form, and leaves the writing to SauveRecherche. Cancelling the
// file dialog changes nothing.
void TOngletRecherche::SBSauveClick() {
    if (!recherche_) return;
    // The folder of text files, relative to the program folder unless absolute.
    std::filesystem::path depart = std::filesystem::path(DepuisCp1252(reglages_.repertoireTXT).toStdString());
    if (depart.is_relative()) depart = std::filesystem::path(dossier_) / depart;
    QFileDialog d(this, QString::fromUtf8("Donnez un nom au fichier et cliquez sur \xC2\xAB" "Enregistrer\xC2\xBB"),
                  QString::fromStdString(depart.string()), QStringLiteral("Fichier Texte (*.TXT *.txt)"));
    d.setObjectName(QStringLiteral("SaveTxt"));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setOption(QFileDialog::DontConfirmOverwrite);
    // Added only to a name typed without a suffix: "LISTE" becomes "LISTE.TXT".
    d.setDefaultSuffix(QStringLiteral("TXT"));
    d.selectFile(EditRec->text() + QStringLiteral(".TXT"));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
    const QFileInfo choisi(d.selectedFiles().first());
    // Remembered as an absolute path, so the next save starts there without the program folder
    // being put in front. It is stored before the writing and stays even if that fails.
    reglages_.repertoireTXT = VersCp1252(choisi.absolutePath() + QLatin1Char('/'));
    // Only "Yes" selects columns; any other answer gives the listing form.
    const bool colonnes =
        plateforme::qt::BoiteMessage(this,
                                     QString::fromUtf8("Si vous d\xC3\xA9sirez une mise en colonne, cliquez sur \xC2\xAB" "OUI\xC2\xBB\n\n"
                                                       "Si vous pr\xC3\xA9" "f\xC3\xA9rez le format listing, cliquez sur \xC2\xAB"
                                                       "NON\xC2\xBB\n\n"),
                                     QStringLiteral("Choix de la mise en forme"), plateforme::qt::IconeMessage::Question,
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    SauveRecherche(choisi.absoluteFilePath().toStdString(), colonnes);
}

// Returns true only when the file has been written. All the lines are built before the file is
// touched, with the options of the moment.
bool TOngletRecherche::SauveRecherche(const std::string& chemin, bool colonnes) {
    if (!recherche_) return false;
    const MoteurMots* moteur = &moteur_;
    const auto lignes = LignesRecherche(recherche_->donnees, Options(), LigneIdentificationMaintenant(), colonnes,
                                        [moteur](std::string_view m) { return moteur->MotNouveau(m); });
    if (EcritFichierRecherche(chemin, lignes)) return true;
    // The error is fetched right after the failed write, before another write can replace it. The
    // research stays in memory, so saving can be tried again.
    plateforme::qt::SignaleEchecEcriture(this, chemin, plateforme::DerniereErreurEcriture(),
                                         QString::fromUtf8("La recherche reste affichée."));
    return false;
}
