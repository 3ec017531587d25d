// The research, settings, scores and files tabs of the main form.
#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

#include "pelorn/training/fenetres/attente.h"
#include "pelorn/training/fenetres/controles.h"
#include "pelorn/training/indications.h"
#include "pelorn/research/disposition_recherche.h"
#include "pelorn/training/disposition_fichiers.h"
#include "pelorn/research/impression.h"
#include "pelorn/research/sauvegarde_recherche.h"
#include "pelorn/training/fenetres/gestion_fichier.h"
#include "pelorn/training/fenetres/images_pelorn.h"
#include "pelorn/training/fenetres/impression_pelorn.h"
#include "pelorn/training/fenetres/ecran.h"
#include "pelorn/training/fenetres/onglet_entrainement.h"
#include "pelorn/training/fenetres/onglet_fichiers.h"
#include "pelorn/training/liste_scores.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/textes.h"

using namespace pelorn;
using plateforme::qt::DepuisCp1252;

using pelorn::fenetres::Bouton;
using pelorn::fenetres::FondClair;

namespace {

// Made without a parent, which the caller must give it. The fixed-pitch face keeps the letters of
// successive lines under each other.
QTreeWidget* ArbreListe(const char* nom) {
    auto* t = new QTreeWidget;
    t->setObjectName(QString::fromUtf8(nom));
    t->setHeaderHidden(true);
    t->setFont(QFont(QStringLiteral("Courier New"), 11));
    return t;
}

// The letters of a tree line: the first `n` characters, or the last `n` ones.
std::string MotDeLigne(const QString& texte, int n, bool depuisFin) {
    // One byte per character in this code page, so n counts letters, accented ones included.
    const std::string s = plateforme::qt::VersCp1252(texte);
    // An unknown length, or one longer than the line, gives the whole line back, blanks included.
    if (n <= 0 || static_cast<size_t>(n) > s.size()) return s;
    // With n = 6, "SAISON + R" gives "SAISON" from the start; from the end, the last 6 characters
    // are taken.
    std::string mot = depuisFin ? s.substr(s.size() - static_cast<size_t>(n)) : s.substr(0, static_cast<size_t>(n));
    mot.erase(std::remove(mot.begin(), mot.end(), ' '), mot.end());
    return mot;
}

// The lists of a research that the parameter block switches on.
OptionsRecherche OptionsDuBloc(const BlocParametres& b) {
    // Read afresh from the block at each call, so saving and printing follow the settings of the
    // moment and not those in force when the research ran.
    OptionsRecherche o;
    o.origines = b.Octet(champ::ListeOrigines);
    o.contenus = b.Octet(champ::ListeMotsContenus);
    o.descDirectes = b.Octet(champ::ListeDescDirectes);
    o.descIndirectes = b.Octet(champ::ListeDescIndirectes);
    o.cousins = b.Octet(champ::ListeCousins);
    o.epentheses = b.Octet(champ::ListeEpentheses);
    o.grasListes = b.Octet(champ::GrasListes);
    return o;
}

const char* const kAideScores = pelorn::IndicationOnglet(3);

// The first name is split after its accent because the 'b' that follows is a hexadecimal digit and
// would be read as part of the escape.
const char* const kNiveaux[] = {"D\xC3\xA9" "butant", "Amateur", "Confirm\xC3\xA9", "Expert", "Champion"};

}  // namespace

// --- Research tab.

void TEcran::ConstruitOngletRecherche(QWidget* tab) {
    // The entry panel keeps its own row of controls; the three boxes below it are placed by
    // DisposeOngletRecherche.
    TabRecherche = tab;
    // Brings the tab's resize and show events to eventFilter, which lays the tab out again.
    tab->installEventFilter(this);
    new FondMotif(tab, bmp_->imFondRecherche, "FondRecherche");
    PanHautRec = new QFrame(tab);
    PanHautRec->setObjectName(QStringLiteral("PanHautRec"));
    // Widgets added to this layout become children of PanHautRec, which is why the field and the
    // buttons are made without a parent.
    auto* haut = new QHBoxLayout(PanHautRec);
    haut->setContentsMargins(8, 9, 8, 4);
    haut->addWidget(new QLabel(QStringLiteral("Saisie du tirage")));
    EditRec = new QLineEdit;
    EditRec->setObjectName(QStringLiteral("EditRec"));
    // The field applies this limit itself, to text inserted by the code as well; EditRecKeyPress
    // relies on it.
    EditRec->setMaxLength(15);
    EditRec->setToolTip(QStringLiteral("Maximum 15 lettres"));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(21);
    EditRec->setFont(f);
    EditRec->setFixedSize(211, 29);
    // Lets EditRecKeyPress see a key before the field does.
    EditRec->installEventFilter(this);
    SBValide = Bouton("SBValide", "&Valider la saisie");
    SBEfface = Bouton("SBEfface", "&Effacer la saisie");
    SBSauve = Bouton("SBSauve", "&Sauver");
    SBImprime = Bouton("SBImprime", "&Imprimer");
    // Nothing can be done with an empty field; the textChanged handler and a finished research
    // switch these on.
    for (QPushButton* b : {SBValide, SBEfface, SBSauve, SBImprime}) b->setEnabled(false);
    haut->addWidget(EditRec);
    for (QPushButton* b : {SBValide, SBEfface, SBSauve, SBImprime}) haut->addWidget(b);
    SBDerouleRec = new QToolButton;
    SBDerouleRec->setObjectName(QStringLiteral("SBDerouleRec"));
    SBDerouleRec->setText(QString::fromUtf8("D\xC3\xA9rouler les listes"));
    SBEnrouleRec = new QToolButton;
    SBEnrouleRec->setObjectName(QStringLiteral("SBEnrouleRec"));
    SBEnrouleRec->setText(QStringLiteral("Enrouler les listes"));
    // One of the two buttons shows, according to whether the lists are unrolled.
    SBDerouleRec->setVisible(!reglages_.listesDeroulees);
    SBEnrouleRec->setVisible(reglages_.listesDeroulees);
    connect(SBDerouleRec, &QToolButton::clicked, this, [this] { RouleListes(true); });
    connect(SBEnrouleRec, &QToolButton::clicked, this, [this] { RouleListes(false); });
    haut->addStretch();
    haut->addWidget(SBDerouleRec);
    haut->addWidget(SBEnrouleRec);
    // Runs on changes made by the code as well as on typing. An edited draw no longer matches the
    // research shown, so saving and printing go off; LanceRecherche must therefore switch them on
    // after it has set the text.
    connect(EditRec, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Same minimum of 3 letters as in LanceRecherche.
        SBValide->setEnabled(t.size() >= 3);
        SBEfface->setEnabled(!t.isEmpty());
        SBSauve->setEnabled(false);
        SBImprime->setEnabled(false);
    });
    connect(SBValide, &QPushButton::clicked, this, &TEcran::SBValideClick);
    connect(SBEfface, &QPushButton::clicked, this, &TEcran::SBEffaceClick);
    connect(SBImprime, &QPushButton::clicked, this, &TEcran::SBImprimeClick);
    connect(SBSauve, &QPushButton::clicked, this, [this] {
        if (!recherche_) return;
        // Falls back to the program's folder as long as no text folder is set.
        const QString dossier = DepuisCp1252(reglages_.repertoireTXT.empty() ? dossier_ : reglages_.repertoireTXT);
        const QString nom = QFileDialog::getSaveFileName(this, QStringLiteral("Sauver la recherche"),
                                                         dossier + QLatin1Char('/') + EditRec->text() + QStringLiteral(".txt"),
                                                         QStringLiteral("Fichier Texte (*.txt)"));
        // An empty name means that the dialog was cancelled. toStdString gives the path in UTF-8,
        // unlike the words, which are in Windows-1252.
        if (!nom.isEmpty()) SauveRecherche(nom.toStdString());
    });

    GroupOrigines = new QGroupBox(QStringLiteral("Origines et mots contenus"), tab);
    GroupOrigines->setObjectName(QStringLiteral("GroupOrigines"));
    TreeOrg = ArbreListe("TreeOrg");
    TreeOrg->setParent(GroupOrigines);
    ListContenu = new QListWidget(GroupOrigines);
    ListContenu->setObjectName(QStringLiteral("ListContenu"));
    ListContenu->setFont(QFont(QStringLiteral("Courier New"), 11));
    GroupMots = new QGroupBox(QStringLiteral("Solutions"), tab);
    GroupMots->setObjectName(QStringLiteral("GroupMots"));
    // The left edges of the last two captions, 156 and 300, are those of the lists below them.
    const std::pair<int, const char*> titres[] = {{32, "Mot"}, {156, "Cousin"}, {300, "\xC3\x89penth\xC3\xA8se"}};
    for (auto [gauche, texte] : titres) {
        auto* t = new QLabel(QString::fromUtf8(texte), GroupMots);
        t->move(gauche, kHautTitresMots);
    }
    // The rows are made once, hidden, and then reused by each research. Object names and
    // HautLigneSolution count from 1, the arrays from 0.
    for (int i = 0; i < 20; ++i) {
        const int y = HautLigneSolution(i + 1);
        ST[i] = new QLabel(QString::number(i + 1), GroupMots);
        ST[i]->setObjectName(QStringLiteral("ST%1").arg(i + 1));
        ST[i]->setGeometry(8, y + 2, 20, 20);
        ST[i]->hide();
        STSol[i] = new QLabel(GroupMots);
        STSol[i]->setObjectName(QStringLiteral("STSol%1").arg(i + 1));
        STSol[i]->setAlignment(Qt::AlignCenter);
        STSol[i]->setFont(QFont(QStringLiteral("Courier New"), 12));
        STSol[i]->setGeometry(30, y, 122, 24);
        // Needed for the definition shown when the pointer enters a solution.
        STSol[i]->installEventFilter(this);
        ListCous[i] = new QListWidget(GroupMots);
        ListCous[i]->setObjectName(QStringLiteral("ListCous%1").arg(i + 1));
        ListCous[i]->setGeometry(156, y, 122, 24);
        ListEpenth[i] = new QListWidget(GroupMots);
        ListEpenth[i]->setObjectName(QStringLiteral("ListEpenth%1").arg(i + 1));
        ListEpenth[i]->setGeometry(300, y, 122, 24);
        for (QListWidget* l : {ListCous[i], ListEpenth[i]}) {
            // The widget sorts the words by itself as they are added.
            l->setSortingEnabled(true);
            l->setFont(QFont(QStringLiteral("Courier New"), 10));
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
        QFont compte(QStringLiteral("Courier New"));
        // A size in pixels, so that the count fits its 24-pixel label whatever the screen's
        // resolution.
        compte.setPixelSize(10);
        for (QLabel* l : {LabCous[i], LabEpenth[i]}) {
            l->setFont(compte);
            l->hide();
        }
    }
    PanInfoDblClic = new QLabel(QStringLiteral("Double-clic sur un mot des listes de gauche ou de droite pour poursuivre"), GroupMots);
    PanInfoDblClic->setObjectName(QStringLiteral("PanInfoDblClic"));
    PanInfoDblClic->setAlignment(Qt::AlignCenter);
    GroupDesc = new QGroupBox(QStringLiteral("Descendances"), tab);
    GroupDesc->setObjectName(QStringLiteral("GroupDesc"));
    TreeDesc1 = ArbreListe("TreeDesc1");
    TreeDesc1->setParent(GroupDesc);
    TreeDesc2 = ArbreListe("TreeDesc2");
    TreeDesc2->setParent(GroupDesc);
    ConstruitPanRec();
    for (QGroupBox* g : {GroupOrigines, GroupMots, GroupDesc}) FondClair(g);
    // Comes after the three boxes, which are the panels' parents, and before the layout call,
    // which returns at once while the panels are missing.
    ConstruitPanneauxReactivation();
    DisposeOngletRecherche();

    // A double-click makes the word the new draw.
    auto nouveauTirage = [this](const std::string& mot, bool minimum) {
        // `minimum` chooses which bound is tested: origins and contained words can be too short,
        // descendants too long. A word of 16 letters or more would be cut by the field's limit, so
        // it is refused here.
        if (minimum ? mot.size() <= 1 : mot.size() >= 16) {
            Avertit(QString::fromUtf8(minimum ? "Minimum 2 lettres !" : "Maximum 15 lettres !"));
            return;
        }
        // LanceRecherche takes its draw from the field, so the text must be set first.
        EditRec->setText(QString::fromLatin1(mot.c_str()));
        LanceRecherche();
    };
    // The helper is captured by copy because it is local to this method, while the connection
    // lasts as long as the tree.
    connect(TreeOrg, &QTreeWidget::itemDoubleClicked, this, [this, nouveauTirage](QTreeWidgetItem* i) {
        // Length of an origin: the draw less the letters left over. A draw of 7 with 1 left over
        // gives the first 6 characters of the line. Without origins 0 is passed, and MotDeLigne
        // returns the whole line.
        const int m = recherche_ && !recherche_->donnees.origines.empty()
                          ? static_cast<int>(EditRec->text().size()) - recherche_->ecartOrigines
                          : 0;
        nouveauTirage(MotDeLigne(i->text(0), m, false), true);
    });
    connect(ListContenu, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) {
        MontreDefinition(plateforme::qt::VersCp1252(i->text()));
    });
    // A contained word fills its line, so nothing has to be cut off.
    connect(ListContenu, &QListWidget::itemDoubleClicked, this, [nouveauTirage](QListWidgetItem* i) {
        nouveauTirage(plateforme::qt::VersCp1252(i->text()), true);
    });
    connect(TreeDesc1, &QTreeWidget::itemDoubleClicked, this, [this, nouveauTirage](QTreeWidgetItem* i) {
        // A direct descendant is taken to be one letter longer than the draw and to end its line:
        // for a draw of 7, the last 8 characters.
        nouveauTirage(MotDeLigne(i->text(0), static_cast<int>(EditRec->text().size()) + 1, true), false);
    });
    connect(TreeDesc2, &QTreeWidget::itemDoubleClicked, this, [this, nouveauTirage](QTreeWidgetItem* i) {
        // The number of added letters varies here, so the length recorded by the research is used.
        nouveauTirage(MotDeLigne(i->text(0), recherche_ ? recherche_->longueurDescIndirecte : 0, true), false);
    });
}

bool TEcran::eventFilter(QObject* objet, QEvent* e) {
    // Returning false lets the tab handle the event as well.
    if (objet == TabRecherche && (e->type() == QEvent::Resize || e->type() == QEvent::Show)) {
        DisposeOngletRecherche();
        return false;
    }
    if (e->type() == QEvent::Enter) {
        // The filter serves several widgets, so the object entered is looked for among the
        // solution labels; an empty label is passed over. The event still goes on to the base
        // class.
        for (int i = 0; i < 20; ++i)
            if (objet == STSol[i] && !STSol[i]->text().isEmpty()) MontreDefinition(plateforme::qt::VersCp1252(STSol[i]->text()));
    }
    if (objet == EditRec && e->type() == QEvent::KeyPress) {
        bool consomme = false;
        EditRecKeyPress(static_cast<QKeyEvent*>(e), consomme);
        // True keeps the key from the field, false lets the field handle it as usual.
        return consomme;
    }
    return QMainWindow::eventFilter(objet, e);
}

// Sets `consomme` when the key has been dealt with here. Letters are inserted by this method and
// not by the field, which is how the draw stays in capitals.
void TEcran::EditRecKeyPress(QKeyEvent* e, bool& consomme) {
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
    // Backspace and Delete are named because Qt gives them a text, so the empty test would not let
    // them through to the field.
    if (t.isEmpty() || k == Qt::Key_Backspace || k == Qt::Key_Delete || k == Qt::Key_Left || k == Qt::Key_Right) return;
    // Typing 'e' inserts 'E'. An accented letter stays accented in capitals, falls outside A to Z
    // and is refused, as is a digit or a '?'.
    const QChar c = t[0].toUpper();
    consomme = true;
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
        // Replaces a selection if there is one, and adds nothing beyond the 15 letters the field
        // allows.
        EditRec->insert(QString(c));
        return;
    }
    Avertit(QString::fromUtf8("Caract\xC3\xA8re interdit"));
}

void TEcran::SBValideClick() {
    LanceRecherche();
    // Returns to the field after a refused draw too, so typing can go on.
    EditRec->setFocus();
}

void TEcran::SBEffaceClick() {
    // Dropped along with the display, so that saving, printing and ReactiveListe find no research
    // and return early.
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
    // Emptying the field triggers its textChanged handler, which greys the four buttons.
    EditRec->clear();
    EditRec->setFocus();
}

// A folder under a magnifying glass, shown while the indirect descendants are searched.
void TEcran::ConstruitPanRec() {
    PanRec = new QLabel(GroupDesc);
    PanRec->setObjectName(QStringLiteral("PanRec"));
    PanRec->setGeometry(88, 270, 92, 62);
    PanRec->setPixmap(ImageRecherche());
    PanRec->setToolTip(QStringLiteral("Recherche en cours"));
    PanRec->hide();
}

void TEcran::LanceRecherche() {
    // Copied first because SBEffaceClick empties the field; the text is put back just after.
    const std::string tirage = plateforme::qt::VersCp1252(EditRec->text());
    SBEffaceClick();
    EditRec->setText(QString::fromLatin1(tirage.c_str()));
    // Tested after the clearing, so a draw that is refused also removes the results of the
    // previous one.
    if (tirage.size() < 3) {
        Avertit(QStringLiteral("Minimum 3 lettres !"));
        return;
    }
    const BlocParametres& b = parametres_->bloc;
    const OptionsRecherche o = OptionsDuBloc(b);
    // The indirect descendants take the longest: a busy picture stands in their list meanwhile.
    const bool attente = o.descIndirectes;
    if (attente) {
        TreeDesc2->hide();
        PanRec->show();
        // repaint draws at once. The research below runs in this same thread, and an ordinary
        // update would wait for the event loop until it was over.
        PanRec->repaint();
    }
    // Holds the result for the later actions: saving, printing, double-clicks and the lists
    // switched back on.
    recherche_ = Recherche(*moteur_, tirage, o);
    if (attente) {
        PanRec->hide();
        TreeDesc2->show();
    }
    const DonneesRecherche& d = recherche_->donnees;
    GroupMots->setTitle(QStringLiteral("Solutions en %1 lettres").arg(tirage.size()));
    const bool deroule = reglages_.listesDeroulees;
    RemplitArbre(TreeOrg, d.origines, deroule);
    for (const std::string& m : d.contenus) ListContenu->addItem(DepuisCp1252(m));
    RemplitArbre(TreeDesc1, d.descDirectes, deroule);
    RemplitArbre(TreeDesc2, d.descIndirectes, deroule);
    // Bounded by the 20 rows built with the tab as well as by the number of solutions.
    for (size_t i = 0; i < d.solutions.size() && i < 20; ++i) {
        QFont f = STSol[i]->font();
        // Bold marks a new word, provided that the option for bold lists is on.
        f.setBold(o.grasListes && moteur_->MotNouveau(d.solutions[i]));
        // Depends on the length of the draw and on whether the screen exceeds 96 dots per inch;
        // the row's two lists take the same size.
        f.setPointSize(TailleSolutionsRecherche(static_cast<int>(tirage.size()), logicalDpiY() > 96));
        STSol[i]->setFont(f);
        for (QListWidget* l : {ListCous[i], ListEpenth[i]}) {
            QFont fl = l->font();
            fl.setPointSize(f.pointSize());
            l->setFont(fl);
        }
        STSol[i]->setText(DepuisCp1252(d.solutions[i]));
        STSol[i]->show();
        ST[i]->show();
        // The size test is needed because a list switched off leaves d.cousins empty. Rows without
        // cousins stay hidden, as SBEffaceClick left them.
        if (i < d.cousins.size() && !d.cousins[i].empty()) {
            for (const std::string& c : d.cousins[i]) ListCous[i]->addItem(DepuisCp1252(c));
            LabCous[i]->setText(QStringLiteral("(%1)").arg(d.cousins[i].size(), 2));
            LabCous[i]->show();
            ListCous[i]->show();
        }
        if (i < d.epentheses.size() && !d.epentheses[i].empty()) {
            for (const std::string& c : d.epentheses[i]) ListEpenth[i]->addItem(DepuisCp1252(c));
            LabEpenth[i]->setText(QStringLiteral("(%1)").arg(d.epentheses[i].size(), 2));
            LabEpenth[i]->show();
            ListEpenth[i]->show();
        }
    }
    // The strip at the bottom of the box gives way when all 20 rows are in use.
    PanInfoDblClic->setVisible(d.solutions.size() < 20);
    // Must follow the setText above, whose textChanged handler switched both buttons off.
    SBSauve->setEnabled(true);
    SBImprime->setEnabled(true);
}

// --- Settings tab.

// --- Files tab.

void TEcran::OuvreGestFichier(int type) {
    static const char* fichiers[] = {kFichierFavoris, kFichierRates, kFichierTrouves, kFichierTravail};
    // Types 1 to 4 index the table by type - 1, so type must be at least 1. Higher types start
    // from the name to be chosen.
    const std::string fichier =
        dossier_ + "/" + (type <= 4 ? fichiers[type - 1] : "Trivo/Fichier \xC3\xA0 nommer.txt");
    // Types 1 to 3 have a saved list that the window can empty. For the others the pointer is null
    // and the callback does nothing.
    ListeSauvee* sauvee = type == 1 ? &listes_->favoris : type == 2 ? &listes_->rates : type == 3 ? &listes_->trouves : nullptr;
    TGestFichier gestion(
        this, type, fichier, listes_->ListeGeree(type),
        [sauvee] {
            if (sauvee != nullptr) sauvee->Vide();
        },
        [this, type](bool solutions) { ImprimeListe(type, solutions); }, parametres_->bloc.Octet(champ::Silence) != 0);
    // Returns when the window is closed. The lists may have changed meanwhile, so the files tab
    // and the counters are refreshed.
    gestion.exec();
    ongletFichiers_->Rafraichit();
    jeu_->AfficheCompteurs();
}

bool TEcran::ImprimeListe(int type, bool avecSolutions) {
    std::vector<TirageImprime> tirages;
    {
        // The list is loaded, and its solutions searched, under a gauge.
        TAttenteImp attente(this);
        // The gauge belongs to this inner block, so it is gone before the print dialog opens.
        attente.Titre(QStringLiteral("Chargement des tirages"));
        const std::vector<std::string>& lignes = listes_->ListeGeree(type);
        if (avecSolutions) {
            attente.Titre(QStringLiteral("Recherche des solutions"));
            attente.Progression(0, static_cast<int>(lignes.size()));
        }
        for (size_t i = 0; i < lignes.size(); ++i) {
            TirageImprime t{lignes[i], {}, {}};
            if (avecSolutions) {
                // Moves the gauge once per 100 draws: a list of 250 updates it at 0, 100 and 200,
                // and the call after the loop brings it to 250.
                if (i % 100 == 0) attente.Progression(static_cast<int>(i), static_cast<int>(lignes.size()));
                t.solutions = ChercheSolutionsListe(*moteur_, lignes[i]).mots;
                // Filled in step with t.solutions, so that one index serves both.
                for (const std::string& m : t.solutions) t.nouveau.push_back(moteur_->MotNouveau(m));
            }
            tirages.push_back(std::move(t));
        }
        if (avecSolutions) attente.Progression(static_cast<int>(lignes.size()), static_cast<int>(lignes.size()));
    }
    const bool gras = parametres_->bloc.Octet(champ::GrasImpression) != 0;
    // The lambda reads tirages and gras by reference; both must live until Imprime has finished
    // with it.
    return Imprime(this, QStringLiteral("Impression de Fichier"), QStringLiteral("Type d'impression"), "", false,
                   parametres_->bloc.Octet(champ::Silence) != 0, [&](const MetriquesImpression& m, int nbPages) {
                       return MiseEnPageTirages(m, tirages, type, avecSolutions, gras, nbPages);
                   });
}

bool TEcran::SBImprimeClick() {
    if (!recherche_) return false;
    const BlocParametres& b = parametres_->bloc;
    const OptionsRecherche o = OptionsDuBloc(b);
    const MoteurMots* moteur = moteur_.get();
    // Points at the research in place without copying it, so recherche_ must not be reset or
    // replaced while the printing goes on.
    ImpressionRecherche r{&recherche_->donnees, o, b.Octet(champ::GrasImpression) != 0,
                          [moteur](std::string_view m) { return moteur->MotNouveau(m); }};
    return Imprime(this, QString::fromUtf8("Impression de l'onglet \xC2\xAB" "Recherche\xC2\xBB"),
                   QStringLiteral("Confirmation d'impression"), recherche_->donnees.tirage, true, b.Octet(champ::Silence) != 0,
                   [&](const MetriquesImpression& m, int nbPages) { return MiseEnPageRechercheMesuree(m, r, nbPages); });
}

bool TEcran::SauveRecherche(const std::string& chemin) {
    if (!recherche_) return false;
    const MoteurMots* moteur = moteur_.get();
    // The `false` asks for the listing form, one word a line, not for columns.
    const auto lignes = LignesRecherche(recherche_->donnees, OptionsDuBloc(parametres_->bloc), LigneIdentificationMaintenant(),
                                        false, [moteur](std::string_view m) { return moteur->MotNouveau(m); });
    // The caller gets the outcome as the return value; the user is told here, and just of a
    // failure.
    if (EcritFichierRecherche(chemin, lignes)) return true;
    plateforme::qt::AfficheMessage(this, QString::fromUtf8("La recherche n'a pas pu \xC3\xAAtre enregistr\xC3\xA9" "e."));
    return false;
}
