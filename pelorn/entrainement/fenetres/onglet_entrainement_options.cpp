// The training tab's options panel: the source, the base choice and the list captions, the
// composition and selection of draws, the counters of the list.
#include "pelorn/entrainement/fenetres/options_filtres.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <tuple>

#include "pelorn/entrainement/bloc_parametres.h"
#include "pelorn/entrainement/listes_tirages.h"
#include "pelorn/entrainement/reglages.h"
#include "pelorn/entrainement/options_entrainement.h"
#include "plateforme/qt/apparence.h"
#include "plateforme/qt/noms_sons.h"
#include "plateforme/qt/sons.h"
#include "plateforme/qt/tailles_gardees.h"
#include "plateforme/qt/textes.h"

using namespace pelorn;

namespace {

// Gives the widget its object name and hands back the same pointer, so a control is created and
// named in one expression. The names are more than labels: ConstruitFiltres, AfficheBase and
// MajOptionsComposition look buttons up by them with findChild, so a renamed button is no longer
// found there.
template <class T>
T* Nomme(T* w, const char* nom) {
    w->setObjectName(QString::fromUtf8(nom));
    return w;
}

// The label is made without a parent; the layout it is added to gives it one. Without a name it
// cannot be looked up, which suits fixed captions.
QLabel* Texte(const char* texte, const char* nom = nullptr) {
    auto* l = new QLabel(QString::fromUtf8(texte));
    if (nom != nullptr) l->setObjectName(QString::fromUtf8(nom));
    return l;
}

// The spin edits change only through their arrows.
QSpinBox* Spin(const char* nom, int min, int max) {
    // A value outside min to max is clamped by the box itself. The arrows act on the box and not
    // on its inner line edit, so making that edit read-only stops typing and leaves the arrows
    // working.
    auto* s = Nomme(new QSpinBox, nom);
    s->setRange(min, max);
    if (auto* e = s->findChild<QLineEdit*>()) e->setReadOnly(true);
    s->setFixedWidth(44);
    return s;
}

// RAII: the option controls set from code, their handlers do nothing meanwhile.
struct Remplissage {
    bool& drapeau;
    // The flag as it was found. Putting this back, rather than false, lets a guard inside another
    // one end without lifting the outer one.
    bool avant;
    // The members are initialised before the body runs, so avant holds the old value when the flag
    // is raised.
    explicit Remplissage(bool& d) : drapeau(d), avant(d) { drapeau = true; }
    ~Remplissage() { drapeau = avant; }
};

}  // namespace

// The titles of the options panel's pages not shown at start.
const char* const kTitresPagesOptions[] = {"Composition des tirages", "S\xC3\xA9lection de tirages"};

// A page of the options panel's tab bar standing for one group, which is built after it and put
// in it (Pose), then laid out to its whole size (Insere). Until then the sizes it is given stand
// for the group's (without them, the group's own, measured where it waits).
class PageOptions : public QWidget {
public:
    // As a group box: the page takes the group's size policy.
    PageOptions() { setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::GroupBox)); }
    // Null until Pose has run.
    QWidget* Contenu() const { return contenu_; }
    // The group becomes a child of the page, which then owns it, but it stays hidden and outside
    // any layout: the page can already answer with the group's sizes while the tab still shows
    // nothing of it. Insere does the rest.
    void Pose(QWidget* contenu) {
        contenu_ = contenu;
        setSizePolicy(contenu->sizePolicy());
        contenu->setParent(this);
        contenu->hide();
        updateGeometry();
    }
    bool Inseree() const { return inseree_; }
    // From here the page answers with these two sizes, even once a group has been posed, until
    // Insere drops them.
    void Retient(QSize indication, QSize minimum) {
        indication_ = indication;
        minimum_ = minimum;
        retenues_ = true;
        updateGeometry();
    }
    bool Retenues() const { return retenues_; }
    // Does nothing before Pose or on a second call, so callers may repeat it. The layout has no
    // margins or spacing, so the page's room is the group's room. The group was hidden by Pose and
    // has to be shown again. Clearing retenues_ makes the page answer with the group's real sizes,
    // so whoever wants to compare them with the held ones must read those first.
    void Insere() {
        if (inseree_ || contenu_ == nullptr) return;
        inseree_ = true;
        auto* v = new QVBoxLayout(this);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
        v->addWidget(contenu_);
        contenu_->show();
        retenues_ = false;
        updateGeometry();
    }
    // Held sizes win over the group's. With neither held sizes nor a group, the answer is a
    // default QSize, which is invalid and which Qt takes as no preference.
    QSize sizeHint() const override { return retenues_ || contenu_ == nullptr ? indication_ : contenu_->sizeHint(); }
    QSize minimumSizeHint() const override { return retenues_ || contenu_ == nullptr ? minimum_ : contenu_->minimumSizeHint(); }
    // While sizes are held the page claims no link between height and width, so the layout goes by
    // the held sizes alone. The -1 given by heightForWidth is Qt's usual answer for that case.
    bool hasHeightForWidth() const override { return !retenues_ && contenu_ != nullptr && contenu_->hasHeightForWidth(); }
    int heightForWidth(int largeur) const override {
        return retenues_ || contenu_ == nullptr ? -1 : contenu_->heightForWidth(largeur);
    }

private:
    QWidget* contenu_ = nullptr;
    bool inseree_ = false;
    bool retenues_ = false;
    QSize indication_, minimum_;
};

// Builds the controls of the first arrangement: the sources, the new-words box and the buttons on
// the saved lists. ConstruitFiltres later moves these same controls into its pages instead of
// making new ones. The callbacks are moved into e_, so the body reads e_ and not the emptied
// parameter e.
TPanneauOptions::TPanneauOptions(QWidget* parent, const Donnees& d, Evenements e)
    : QGroupBox(QStringLiteral("Options"), parent), parametres_(&d.parametres), listes_(&d.listes), reglages_(d.reglages),
      e_(std::move(e)) {
    setObjectName(QStringLiteral("PanOptions"));
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(4, 2, 4, 4);
    h->setSpacing(4);
    auto* source = new QGroupBox(QStringLiteral("Source des tirages"));
    auto* vs = new QVBoxLayout(source);
    // The order is the numbering of champ::Source: button i writes i, so a click on the third one
    // writes 2. AfficheBase and ConstruitFiltres rely on the same indices.
    const char* sources[] = {"Fichiers de tirages", "Favoris", "Rat\xC3\xA9s", "Trouv\xC3\xA9s", "Fichier personnel"};
    for (int i = 0; i < 5; ++i) {
        RBSource[i] = new QRadioButton(QString::fromUtf8(sources[i]));
        RBSource[i]->setObjectName(QStringLiteral("RBSource%1").arg(i));
        vs->addWidget(RBSource[i]);
        // Connected to clicked, which setChecked does not emit, so showing the block's source in
        // Remplit does not come back here as a choice of the player.
        connect(RBSource[i], &QRadioButton::clicked, this, [this, i] { ChangeOption(champ::Source, static_cast<uint8_t>(i)); });
    }
    h->addWidget(source);
    CBNouveautes = new QCheckBox(QString::fromUtf8("Nouveaut\xC3\xA9s seules"));
    CBNouveautes->setObjectName(QStringLiteral("CBNouveautes"));
    connect(CBNouveautes, &QCheckBox::clicked, this, [this](bool v) { ChangeOption(champ::NouveautesSeules, v); });
    h->addWidget(CBNouveautes);
    auto* base = new QGroupBox(QString::fromUtf8("Base de mots utilis\xC3\xA9" "e"));
    auto* vb = new QVBoxLayout(base);
    // Makes one button of the group, named so that it can be found again, and runs f on a click.
    // An empty f leaves the button without effect.
    auto ajoute = [vb, this](const char* nom, const char* texte, const char* bulle, std::function<void()> f) {
        auto* b = Nomme(new QPushButton(QString::fromUtf8(texte)), nom);
        b->setToolTip(QString::fromUtf8(bulle));
        vb->addWidget(b);
        connect(b, &QPushButton::clicked, this, [f = std::move(f)] {
            if (f) f();
        });
    };
    ajoute("SBPerso", "Ouvrir, voir, modifier\nun fichier personnel", "Choisir/modifier...", e_.persoClick);
    // The number handed over is the list's number as a source: 1, 2 and 3 for the buttons made
    // here and on the next two lines.
    ajoute("SBFavori", "Favoris", "\xC3\x89" "fface le fichier des favoris", [this] { e_.videFichier(1); });
    ajoute("SBRate", "Rat\xC3\xA9s", "\xC3\x89" "fface le fichier des tirages rat\xC3\xA9s", [this] { e_.videFichier(2); });
    ajoute("SBTrouve", "Trouv\xC3\xA9s", "\xC3\x89" "fface le fichier des tirages trouv\xC3\xA9s", [this] { e_.videFichier(3); });
    ajoute("SBSupPerso", "Fichier personnel", "Supprime un fichier personnel", e_.supPersoClick);
    h->addWidget(base);
    filtres_ = new FiltresOptions(this);
    // The kept-size settings are copied. Whether their chemin is empty decides in ConstruitFiltres
    // if the two other pages are built at once or replaced by holders.
    if (d.garde != nullptr) filtres_->garde = *d.garde;
}

// Rearranges what the constructor made, and depends on its shape: the panel's layout must be a
// QHBoxLayout and the parent of RBSource[0] the source group with its QVBoxLayout, or the casts
// give null. The order inside matters too: the moved buttons leave the old group empty, which is
// what lets it be hidden, and the first page is added before the others so that it stays the first
// tab.
void TPanneauOptions::ConstruitFiltres() {
    FiltresOptions& f = *filtres_;
    auto* rangee = qobject_cast<QHBoxLayout*>(layout());
    auto* source = qobject_cast<QGroupBox*>(RBSource[0]->parentWidget());
    auto* vs = qobject_cast<QVBoxLayout*>(source->layout());
    // The panel is laid out again in three groups: "Base de mots utilisée" (word list, source and
    // saved lists with their counts and emptying buttons), "Composition des tirages" and
    // "Sélection de tirages". The first holds the controls built with the panel. The three do not
    // stand side by side in the room the training tab gives the panel at the window's designed
    // size (1024 x 740), so each is a page of a tab bar, its group title on its tab, its controls
    // laid out in the page's width.
    source->setObjectName(QStringLiteral("GroupFichier"));
    source->setTitle(QString::fromUtf8("Base de mots utilis\xC3\xA9" "e"));
    // This takes the buttons out of the layout only; the source group remains their parent. The
    // two word-list buttons get the same parent below, so Qt treats them all as one exclusive set
    // and checking one unchecks the rest, the hidden RBSource[0] included.
    for (QRadioButton* b : RBSource) vs->removeWidget(b);
    // The prepared files are chosen through their word list: the two base buttons stand for source 0.
    RBSource[0]->hide();
    f.RBComplet = Nomme(new QRadioButton(QStringLiteral("LXD 8 complet")), "RBComplet");
    f.RBReduit = Nomme(new QRadioButton(QStringLiteral("LXD 8 sans conjugaisons")), "RBReduit");
    CBNouveautes->setText(QString::fromUtf8("Nouveaut\xC3\xA9s LXD 8"));
    // Word list on the left; each saved list with its count and its emptying button, then the
    // personal file with its chosen name and its two buttons.
    auto* gb = new QGridLayout;
    // Columns: 0 for the word lists, 1 a gap of 12 pixels, 2 the saved lists, 3 their captions, 4
    // their emptying buttons, 5 the spare width.
    gb->setVerticalSpacing(1);
    vs->addLayout(gb);
    gb->addWidget(f.RBComplet, 0, 0);
    gb->addWidget(f.RBReduit, 1, 0);
    auto* nouveautes = new QHBoxLayout;
    nouveautes->addSpacing(20);
    nouveautes->addWidget(CBNouveautes);
    gb->addLayout(nouveautes, 2, 0);
    gb->setColumnMinimumWidth(1, 12);
    const char* captions[] = {"Fichier des FAVORIS", "Tirages RAT\xC3\x89S", "Tirages TROUV\xC3\x89S", "Fichier PERSONNEL"};
    const char* legendes[] = {"STFavori", "STRate", "STTrouve", "STPerso"};
    // Same index as the captions, source number minus one. The personal file has no entry: its two
    // buttons go in a row of their own below.
    const char* vides[] = {"SBFavori", "SBRate", "SBTrouve", nullptr};
    std::array<QLabel*, 4> st{};
    for (int i = 1; i < 5; ++i) {
        RBSource[i]->setText(QString::fromUtf8(captions[i - 1]));
        gb->addWidget(RBSource[i], i - 1, 2);
        // Left empty here; AfficheBase writes the caption from the block and the list.
        st[i - 1] = Texte("", legendes[i - 1]);
        plateforme::qt::Applique(st[i - 1], {.famille = QStringLiteral("Courier New"), .pixels = 11, .texte = QColor(0x000080)});
        gb->addWidget(st[i - 1], i - 1, 3);
        if (vides[i - 1] != nullptr)
            if (auto* b = findChild<QPushButton*>(QString::fromUtf8(vides[i - 1]))) {
                // The button made by the constructor is moved, not copied: its connection to
                // videFichier stays, and adding it to this grid takes it out of the old group.
                b->setText(QStringLiteral("Vider"));
                b->setFixedHeight(20);
                gb->addWidget(b, i - 1, 4);
            }
    }
    f.STFavori = st[0], f.STRate = st[1], f.STTrouve = st[2], f.STPerso = st[3];
    // The captions' column as wide as the widest caption they may show: the "Vider" buttons beside
    // them stay in place when a count changes.
    {
        // Measured after the captions have received their type, since the width depends on it. One
        // label is enough, as the four have the same look.
        int large = 0;
        for (const char* t : {"( fichier vide ou ind\xC3\xA9" "fini )", "(99999 tirages sur 99999)", "(99999 MOTS sur 99999)",
                              "* AVEC conjugaisons *", "* SANS conjugaison *"})
            large = std::max(large, st[0]->fontMetrics().horizontalAdvance(QString::fromUtf8(t)));
        gb->setColumnMinimumWidth(3, large + 4);
    }
    f.LabPerso = Texte("Fichier s\xC3\xA9lectionn\xC3\xA9 : ", "LabPerso");
    f.STFichierPerso = Texte("\xC3\xA0 choisir", "STFichierPerso");
    plateforme::qt::Applique(f.STFichierPerso, {.texte = QColor(0x000080)});
    auto* perso = new QHBoxLayout;
    perso->addSpacing(20);
    perso->addWidget(f.LabPerso);
    gb->addLayout(perso, 4, 2);
    gb->addWidget(f.STFichierPerso, 4, 3);
    auto* boutonsPerso = new QHBoxLayout;
    for (const char* nom : {"SBPerso", "SBSupPerso"})
        if (auto* b = findChild<QPushButton*>(QString::fromUtf8(nom))) {
            // The comparison goes through std::string because nom is a plain pointer: it compares
            // the characters, not the addresses.
            b->setText(QString::fromUtf8(nom == std::string("SBPerso") ? "Choisir/modifier..." : "Supprimer..."));
            b->setFixedHeight(20);
            boutonsPerso->addWidget(b);
        }
    gb->addLayout(boutonsPerso, 5, 2, 1, 3, Qt::AlignLeft);
    // The empty column 5 takes the spare width, so the others stay packed on the left when the
    // panel is widened.
    gb->setColumnStretch(5, 1);
    vs->addStretch();
    // The groups left empty by the move.
    for (QGroupBox* g : findChildren<QGroupBox*>())
        if (g != source && (g->title() == QStringLiteral("Longueur des tirages") || g->layout()->count() == 0 ||
                            g->title() == QString::fromUtf8("Base de mots utilis\xC3\xA9" "e")))
            g->hide();
    // Choosing a word list also brings the source back to 0. Both bytes are written in one
    // request, so the main window has a single change to deal with and not two.
    connect(f.RBComplet, &QRadioButton::clicked, this, [this](bool coche) {
        ModifieOption([coche](BlocParametres& b) {
            if (coche) b.FixeOctet(champ::Base, 0);
            b.FixeOctet(champ::Source, 0);
        });
    });
    connect(f.RBReduit, &QRadioButton::clicked, this, [this](bool coche) {
        ModifieOption([coche](BlocParametres& b) {
            if (coche) b.FixeOctet(champ::Base, 1);
            b.FixeOctet(champ::Source, 0);
        });
    });

    // The three groups as pages, in a slightly smaller type: the group's title goes to its tab.
    auto* pages = Nomme(new QTabWidget, "OngletsOptions");
    f.onglets = pages;
    pages->setDocumentMode(true);
    QFont petite = font();
    // A tenth smaller than the panel's own type: 10 points become 9. The holders' type is part of
    // the key of the kept sizes, so another type leads to another key.
    petite.setPointSizeF(petite.pointSizeF() * 0.9);
    pages->setFont(petite);
    // Read before the group's title is cleared, as it becomes the text of the tab.
    const QString titre = source->title();
    source->setTitle(QString());
    source->setFlat(true);
    source->layout()->setContentsMargins(6, 4, 6, 2);
    pages->addTab(source, titre);
    // The first page shows at start. The two others, when their sizes may be kept, are holders
    // that stand for them (PrendTaillesOptions) until their controls are built and put in.
    if (f.garde.chemin.empty()) {
        // With no holders in pagesDifferees, the groups are added directly as tabs. This needs
        // f.onglets set and the first page already in place, both done above.
        ConstruitPagesOptions();
    } else {
        for (size_t i = 0; i < f.pagesDifferees.size(); ++i) {
            // Holder 0 stands for the composition and holder 1 for the selection, the order of
            // kTitresPagesOptions and of the loop at the end of the groups' construction.
            auto* page = new PageOptions;
            page->setObjectName(i == 0 ? QStringLiteral("PageComposition") : QStringLiteral("PageSelection"));
            f.pagesDifferees[i] = page;
            pages->addTab(page, QString::fromUtf8(kTitresPagesOptions[i]));
        }
    }
    // Connected once the tabs are in: adding the first tab changes the current index and would
    // otherwise ask for the pages straight away. After that, any change of tab puts the real
    // controls in, and a repeated call finds nothing left to do.
    connect(pages, &QTabWidget::currentChanged, this, [this] { InserePagesOptions(); });
    rangee->setContentsMargins(4, 0, 4, 4);
    rangee->addWidget(pages, 1);
    // The hint of the options panel.
    f.panOptions = this;
    f.survolOptions = e_.survolOptions;
    // Without tracking, Qt reports mouse moves only while a button is held, and the filter
    // installed next would not see a plain hover.
    setMouseTracking(true);
    installEventFilter(&f);
    // Each source change also brings the composition controls in line.
    for (QRadioButton* b : {RBSource[1], RBSource[2], RBSource[3], RBSource[4], f.RBComplet, f.RBReduit})
        connect(b, &QRadioButton::clicked, this, [this] { MajOptionsComposition(); });
    // This is a second slot on the same signal. Qt runs slots in the order they were connected, so
    // the request to change the option, connected in the constructor, comes first and the block is
    // read after it.
    connect(CBNouveautes, &QCheckBox::clicked, this, [this] { MajOptionsComposition(); });
}

// Builds the controls of both groups, connects them, then fills them from the block. The filling
// comes last because it needs all the controls, and it runs under the guards so that it writes
// nothing back. Each group ends in its holder if there is one, otherwise as a tab.
void TPanneauOptions::ConstruitPagesOptions() {
    FiltresOptions& f = *filtres_;
    // CSpinMinAna doubles as the mark that the pages exist, here and in PagesOptionsConstruites,
    // so a second call changes nothing.
    if (f.CSpinMinAna != nullptr) return;
    // "Composition des tirages": the anagram count and the three letter classes on the left, the
    // required and refused letters and the counts of draws on the right.
    auto* compo = Nomme(new QGroupBox, "GroupComposition");
    auto* g = new QGridLayout(compo);
    g->setVerticalSpacing(2);
    f.LabNbDe = Texte("de", "LabNbDe");
    f.LabNbA = Texte("\xC3\xA0", "LabNbA");
    f.CSpinMinAna = Spin("CSpinMinAna", 1, 15);
    // One setting of this box, kSpinPlusDe15, stands for more than 15 anagrams; the red mark
    // beside the box is shown from that value on.
    f.CSpinMaxAna = Spin("CSpinMaxAna", 1, kSpinPlusDe15);
    f.Text15 = Texte(">15", "Text15");
    plateforme::qt::Applique(f.Text15, {.gras = true, .texte = Qt::red});
    f.CheckLibreNb = Nomme(new QCheckBox(QStringLiteral("Libre")), "CheckLibreNb");
    LongMin = Spin("LongMin", 2, 15);
    LongMax = Spin("LongMax", 2, 15);
    g->addWidget(Texte("Longueur des tirages de  :"), 0, 0, 1, 2);
    g->addWidget(LongMin, 0, 2);
    g->addWidget(Texte("\xC3\xA0"), 0, 3);
    g->addWidget(LongMax, 0, 4);
    g->addWidget(Texte("lettres"), 0, 5, 1, 2);
    g->addWidget(Texte("Nombre d'anagrammes"), 1, 0);
    g->addWidget(f.LabNbDe, 1, 1);
    g->addWidget(f.CSpinMinAna, 1, 2);
    g->addWidget(f.LabNbA, 1, 3);
    g->addWidget(f.CSpinMaxAna, 1, 4);
    g->addWidget(f.Text15, 1, 5);
    g->addWidget(f.CheckLibreNb, 1, 6);
    const char* classes[] = {"Lettres \xC2\xAB\xC3\xA0 1 point\xC2\xBB", "Lettres \xC2\xABsemi-ch\xC3\xA8res\xC2\xBB",
                             "Lettres \xC2\xAB" "ch\xC3\xA8res\xC2\xBB"};
    const char* suffixes[] = {"1", "4", "10"};
    // Upper limits of the two boxes of each letter class. They are equal but for the last class,
    // where the lower bound stops at 3 and the upper one at 4.
    const int maxDe[] = {9, 5, 3}, maxA[] = {9, 5, 4};
    for (int k = 0; k < 3; ++k) {
        const std::string s = suffixes[k];
        // The joined names are temporaries that last until the end of the statement; that is
        // enough, since the helpers copy them into a QString.
        f.LabDe[k] = Texte("de", ("LabDe" + s).c_str());
        f.LabA[k] = Texte("\xC3\xA0", ("LabA" + s).c_str());
        f.CSpinDe[k] = Spin(("CSpinDe" + s).c_str(), 0, maxDe[k]);
        f.CSpinA[k] = Spin(("CSpinA" + s).c_str(), 0, maxA[k]);
        f.CheckLibre[k] = Nomme(new QCheckBox(QStringLiteral("Libre")), ("CheckLibre" + s).c_str());
        g->addWidget(Texte(classes[k]), k + 2, 0);
        g->addWidget(f.LabDe[k], k + 2, 1);
        g->addWidget(f.CSpinDe[k], k + 2, 2);
        g->addWidget(f.LabA[k], k + 2, 3);
        g->addWidget(f.CSpinA[k], k + 2, 4);
        g->addWidget(f.CheckLibre[k], k + 2, 6);
    }
    auto* avec = Nomme(new QPushButton(QStringLiteral("Avec")), "BAvec");
    auto* sans = Nomme(new QPushButton(QStringLiteral("Sans")), "BSans");
    f.EditAvec = Nomme(new QLineEdit, "EditAvec");
    f.EditSans = Nomme(new QLineEdit, "EditSans");
    for (QLineEdit* e : {f.EditAvec, f.EditSans}) {
        // The length limit also holds for pasted text, while the filter sends typed keys to
        // ToucheLettres.
        e->setMaxLength(kMaxLettresFiltre);
        e->installEventFilter(&f);
    }
    g->setColumnMinimumWidth(7, 16);
    g->addWidget(avec, 0, 8);
    g->addWidget(f.EditAvec, 0, 9);
    g->addWidget(sans, 1, 8);
    g->addWidget(f.EditSans, 1, 9);
    // The three counters of the list of draws.
    PanComptage = Nomme(new QWidget, "PanComptage");
    auto* comptage = new QGridLayout(PanComptage);
    comptage->setContentsMargins(0, 4, 0, 0);
    comptage->setVerticalSpacing(0);
    STPossible = Texte("-", "STPossible");
    STCherche = Texte("-", "STCherche");
    STRestant = Texte("-", "STRestant");
    int ligne = 0;
    // The row number moves on only when the value is added, after its caption, so both land on the
    // same row.
    for (auto [nom, texte, valeur] : {std::tuple{"LabPossible", "Tirages possibles :", STPossible},
                                      std::tuple{"LabCherche", "Tirages cherch\xC3\xA9s :", STCherche},
                                      std::tuple{"LabRestant", "Tirages restants :", STRestant}}) {
        comptage->addWidget(Texte(texte, nom), ligne, 0);
        plateforme::qt::Applique(valeur, {.gras = true});
        valeur->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        comptage->addWidget(valeur, ligne++, 1);
    }
    comptage->setColumnStretch(2, 1);
    g->addWidget(PanComptage, 2, 8, 3, 2, Qt::AlignTop);
    g->setColumnStretch(10, 1);
    g->setRowStretch(5, 1);

    // "Sélection de tirages", in two columns.
    auto* selection = Nomme(new QGroupBox, "GroupSelection");
    auto* gsel = new QGridLayout(selection);
    gsel->setVerticalSpacing(0);
    gsel->setHorizontalSpacing(16);
    // The position in these two arrays is the value of champ::Selection: button n applies
    // selection n, and AfficheSelection checks the button whose index the block holds. The two
    // arrays have to keep the same order.
    const char* noms[] = {"RBTous", "RBJokUniq", "RBMot1Jok", "RBMot2Jok", "RBSolitaire", "RBIndec", "RBVoyelle", "RBConsonne"};
    const char* textes[] = {"Tout le fichier (pas de s\xC3\xA9lection)", "Tirage joker \xC3\xA0 solution unique",
                            "Mot plus ? \xC3\xA0 solution unique", "Mot plus ?? \xC3\xA0 solution unique",
                            "Solitaire (1 solution et pas d'appui)", "Ind\xC3\xA9" "composable",
                            "Tirage riche en VOYELLES", "Tirage riche en CONSONNES"};
    for (int n = 0; n < kNbSelections; ++n) {
        f.RBSelection[n] = Nomme(new QRadioButton(QString::fromUtf8(textes[n])), noms[n]);
        // Filled column by column, four to a column: n = 5 gives row 1, column 1.
        gsel->addWidget(f.RBSelection[n], n % 4, n / 4);
        connect(f.RBSelection[n], &QRadioButton::clicked, this, [this, n](bool coche) {
            if (!coche) return;
            ModifieOption([n](BlocParametres& b) { AppliqueSelection(b, n); });
            // The controls are filled again from the block, so they show what it holds now,
            // whatever became of the request.
            RemplitFiltres();
        });
    }
    gsel->setColumnStretch(2, 1);
    gsel->setRowStretch(4, 1);

    // Each group as a page of the panel's tab bar, or in the holder that stood for it.
    for (size_t i = 0; i < 2; ++i) {
        QGroupBox* gr = i == 0 ? compo : selection;
        gr->setFlat(true);
        gr->layout()->setContentsMargins(6, 4, 6, 2);
        if (f.pagesDifferees[i] != nullptr) {
            // Pose only parks the group in its holder; InserePagesOptions lays it out there.
            f.pagesDifferees[i]->Pose(gr);
        } else {
            f.onglets->addTab(gr, QString::fromUtf8(kTitresPagesOptions[i]));
        }
    }

    // The lengths of the draws.
    connect(LongMin, &QSpinBox::valueChanged, this, [this](int v) {
        // A value the block already holds needs no request.
        if (v == parametres_->bloc.Octet(champ::LongueurMin)) return;
        // The other bound is pushed first, and its own handler writes it. With both at 6, raising
        // the minimum to 7 sets the maximum to 7, which asks for LongueurMax = 7, and only then is
        // LongueurMin = 7 asked for. In that order the minimum does not pass the maximum between
        // the two requests.
        if (LongMax->value() < v) LongMax->setValue(v);
        ChangeOption(champ::LongueurMin, static_cast<uint8_t>(v));
    });
    connect(LongMax, &QSpinBox::valueChanged, this, [this](int v) {
        if (v == parametres_->bloc.Octet(champ::LongueurMax)) return;
        // The mirror case: from 6 and 6, lowering the maximum to 5 first asks for a minimum of 5,
        // then for the maximum.
        if (LongMin->value() > v) LongMin->setValue(v);
        ChangeOption(champ::LongueurMax, static_cast<uint8_t>(v));
    });
    // Paired spin edits: the partner follows without running its own handler.
    auto paire = [this](QSpinBox* de, QSpinBox* a, PaireBornes p) {
        for (bool estDe : {true, false}) {
            QSpinBox* s = estDe ? de : a;
            QSpinBox* autre = estDe ? a : de;
            connect(s, &QSpinBox::valueChanged, this, [this, p, estDe, autre](int v) {
                // Stays at -1 when the writer is not run, for instance while the controls are
                // being filled; the partner is then left alone.
                int partenaire = -1;
                // The writer refers to the local variable partenaire, so modifieOption has to run
                // it before returning and must not keep it for later. FixeBorne writes the bound
                // and gives back the value the partner box is to show.
                ModifieOption([&](BlocParametres& b) { partenaire = FixeBorne(b, p, estDe, v); });
                if (partenaire < 0) return;
                // The partner still emits valueChanged, but its request stops in ModifieOption. A
                // signal blocker would silence more than that: the slot that shows or hides the
                // >15 mark could not follow the partner.
                Remplissage r(remplissageEnCours_);
                autre->setValue(partenaire);
            });
        }
    };
    paire(f.CSpinMinAna, f.CSpinMaxAna, kBornesNbAna);
    const PaireBornes bornes[] = {kBornesVal1, kBornesVal4, kBornesVal10};
    const size_t libres[] = {champ::Val1Libre, champ::Val4Libre, champ::Val10Libre};
    for (int k = 0; k < 3; ++k) {
        paire(f.CSpinDe[k], f.CSpinA[k], bornes[k]);
        // The field's position is copied into the slot, because the array libres ends with this
        // method while the slot lives on.
        connect(f.CheckLibre[k], &QCheckBox::clicked, this, [this, k, champLibre = libres[k]](bool coche) {
            ModifieOption([&](BlocParametres& b) { b.FixeOctet(champLibre, coche); });
            // A free class has no bounds to set, so its two boxes and their captions are greyed
            // while the box is ticked.
            for (QWidget* w : std::initializer_list<QWidget*>{filtres_->LabDe[k], filtres_->LabA[k], filtres_->CSpinDe[k], filtres_->CSpinA[k]})
                w->setEnabled(!coche);
        });
    }
    connect(f.CSpinMaxAna, &QSpinBox::valueChanged, this, [this](int v) {
        // Follows the box however its value came about, by an arrow, by the partner or by a
        // filling from the block.
        filtres_->Text15->setVisible(v >= kSpinPlusDe15);
        filtres_->Text15->setEnabled(true);
    });
    connect(f.CheckLibreNb, &QCheckBox::clicked, this, [this](bool coche) {
        ModifieOption([coche](BlocParametres& b) { b.FixeOctet(champ::NbAnaLibre, coche); });
        for (QWidget* w : std::initializer_list<QWidget*>{filtres_->LabNbDe, filtres_->LabNbA, filtres_->CSpinMinAna, filtres_->CSpinMaxAna, filtres_->Text15})
            w->setEnabled(!coche);
    });
    connect(avec, &QPushButton::clicked, f.EditAvec, [e = f.EditAvec] { e->setFocus(); });
    connect(sans, &QPushButton::clicked, f.EditSans, [e = f.EditSans] { e->setFocus(); });
    for (auto [e, position] : {std::pair{f.EditAvec, champ::LettresAvec}, std::pair{f.EditSans, champ::LettresSans}})
        connect(e, &QLineEdit::textChanged, this, [this, e = e, position = position](const QString& t) {
            // A pasted text keeps only its letters A to Z, once each, in upper case.
            const std::string lettres = LettresFiltre(t.toUpper().toLatin1().toStdString());
            // Setting the corrected text emits textChanged again, and that inner call, now with
            // nothing to correct, writes the option. The return keeps the outer one from writing
            // it a second time. For example "ab1a" becomes "AB", and "AB" is written once.
            if (QString::fromLatin1(lettres.c_str()) != t) {
                e->setText(QString::fromLatin1(lettres.c_str()));
                return;
            }
            ModifieOption([&](BlocParametres& b) { b.FixeTexte(position, kTailleLettresFiltre, lettres); });
        });
    // The filter that receives the keys of the two fields reaches the panel through this function;
    // its result tells whether the key is dropped.
    f.toucheLettres = [this](QLineEdit* e, int touche, const QString& texte) { return ToucheLettres(e, touche, texte); };
    // What the pages show: the block, and the counters as last given.
    RemplitPagesOptions();
    AfficheSelection();
    MajOptionsComposition();
}

bool TPanneauOptions::PagesOptionsConstruites() const { return filtres_ != nullptr && filtres_->CSpinMinAna != nullptr; }

// The key under which the page sizes are kept. Sizes stored after the controls were built must be
// found again at a start where they are not built yet, so both branches have to give the same
// bytes for the same state, in the same order: three counters, the mark, the required letters, the
// refused letters. A text added to one branch belongs in the other as well. An empty key means
// that nothing is to be read or kept.
std::string TPanneauOptions::CleTaillesOptions() const {
    // The pages' controls are made by this program's code (the program file stands for it) in
    // the pages' type; what they show that their sizes follow is the counters' texts, the ">15"
    // mark shown or not and the letters typed, read from the controls once they are built, else
    // from what the controls will show when they are.
    std::string tout = plateforme::qt::IdentiteProgramme();
    // Sizes measured by another build of the program are never taken for this one's.
    if (tout.empty() || filtres_->pagesDifferees[0] == nullptr) return {};
    const auto texte = [&tout](const QString& t) {
        tout.append(reinterpret_cast<const char*>(t.utf16()), size_t(t.size()) * 2);
        // The length is given because the separator starts with a zero byte. It keeps neighbouring
        // texts apart: "1" then "23" does not give the same bytes as "12" then "3".
        tout.append("\0\n", 2);
    };
    texte(filtres_->pagesDifferees[0]->font().key());
    const FiltresOptions& f = *filtres_;
    const BlocParametres& b = parametres_->bloc;
    if (PagesOptionsConstruites()) {
        for (const QLabel* l : {STPossible, STCherche, STRestant}) texte(l->text());
        // isHidden tells whether the mark itself was hidden. isVisible would also be false
        // whenever its page or the window is not on screen, and the key would change with the tab
        // shown.
        tout.push_back(f.Text15->isHidden() ? '0' : '1');
        texte(f.EditAvec->text());
        texte(f.EditSans->text());
    } else {
        for (const QString& t : compteurs_) texte(t);
        // The function may write to the block it is given, so it works on a copy: computing a key
        // leaves the options alone.
        BlocParametres copie = b;
        tout.push_back(pelorn::MajOptionsComposition(copie).plusDe15Visible ? '1' : '0');
        texte(QString::fromLatin1(b.Texte(champ::LettresAvec, kTailleLettresFiltre).c_str()));
        texte(QString::fromLatin1(b.Texte(champ::LettresSans, kTailleLettresFiltre).c_str()));
    }
    const QByteArray h =
        QCryptographicHash::hash(QByteArrayView(tout.data(), qsizetype(tout.size())), QCryptographicHash::Blake2b_256);
    // The 32 bytes are raw and may include zeros, hence the explicit length.
    return std::string(h.constData(), size_t(h.size()));
}

// Gives the holders the sizes kept for the state the pages will show, so that the tab can be laid
// out without building them. It needs the holders from ConstruitFiltres, and the counters and the
// block as they will be displayed, since the key is made from them.
void TPanneauOptions::PrendTaillesOptions() {
    FiltresOptions& f = *filtres_;
    if (f.pagesDifferees[0] == nullptr) return;
    f.cleGardee = CleTaillesOptions();
    std::optional<std::vector<QSize>> tailles;
    if (!f.cleGardee.empty()) tailles = plateforme::qt::LitTaillesGardees(f.garde.chemin, f.garde.empreinte, f.cleGardee);
    // Two sizes are expected for each page, the hint and the minimum, so four for the two pages. A
    // list of any other length counts as nothing kept.
    if (!tailles || tailles->size() != 2 * f.pagesDifferees.size()) {
        // Nothing kept for what the pages will show: they are built and measured before the first
        // frame, and their sizes kept as soon as they are (GardeTaillesOptions).
        f.cleGardee.clear();
        // No sizes were held, so the insertion finds no difference to report and the pages simply
        // measure themselves.
        InserePagesOptions();
        return;
    }
    // Remembered so that GardeTaillesOptions can tell whether there is anything new to write.
    f.taillesGardees = *tailles;
    for (size_t i = 0; i < f.pagesDifferees.size(); ++i)
        f.pagesDifferees[i]->Retient((*tailles)[2 * i], (*tailles)[2 * i + 1]);
}

// Puts the real groups in their holders, building them first if needed. It may be called at each
// change of tab: pages already inserted are skipped, and without holders there is nothing to do.
void TPanneauOptions::InserePagesOptions() {
    if (filtres_ == nullptr || filtres_->pagesDifferees[0] == nullptr) return;
    ConstruitPagesOptions();
    bool autres = false;
    for (PageOptions* page : filtres_->pagesDifferees) {
        if (page == nullptr || page->Inseree()) continue;
        const bool retenues = page->Retenues();
        // Read before Insere, which drops the held sizes; afterwards the same calls answer for the
        // real group.
        const QSize indication = retenues ? page->sizeHint() : QSize();
        const QSize minimum = retenues ? page->minimumSizeHint() : QSize();
        page->Insere();
        if (retenues && (page->sizeHint() != indication || page->minimumSizeHint() != minimum)) autres = true;
    }
    // The tab was laid out for the kept sizes: laid out again as for the pages' own, which are
    // kept in their place.
    if (autres) {
        // The owner of the panel is told first, then the new sizes are measured and stored.
        if (e_.taillesChangees) e_.taillesChangees();
        GardeTaillesOptions();
    }
}

// Stores the sizes of the pages as they now are. Both pages must be inserted, as a holder would
// only return the sizes it was given.
void TPanneauOptions::GardeTaillesOptions() {
    FiltresOptions& f = *filtres_;
    if (f.pagesDifferees[0] == nullptr || f.garde.chemin.empty()) return;
    for (const PageOptions* page : f.pagesDifferees)
        if (!page->Inseree()) return;
    // A page not shown since its texts changed (the counters after a draw) has its layouts as
    // they were: they are brought up to date, the inner ones first, before it is measured.
    for (const PageOptions* page : f.pagesDifferees) {
        QList<QWidget*> controles = page->Contenu()->findChildren<QWidget*>();
        // The group goes at the head of the list and the list is walked backwards, so its own
        // layout is redone last, once those inside it are up to date.
        controles.prepend(page->Contenu());
        for (auto w = controles.crbegin(); w != controles.crend(); ++w)
            if ((*w)->layout() != nullptr) (*w)->layout()->activate();
    }
    std::vector<QSize> tailles;
    for (const PageOptions* page : f.pagesDifferees) {
        // Hint then minimum, page after page: PrendTaillesOptions reads entries 2i and 2i + 1 for
        // page i.
        tailles.push_back(page->sizeHint());
        tailles.push_back(page->minimumSizeHint());
    }
    std::string cle = CleTaillesOptions();
    // Same key and same sizes as last time: the file is not written again.
    if (cle.empty() || (cle == f.cleGardee && tailles == f.taillesGardees)) return;
    // The new key and sizes are remembered only when the writing succeeded, so after a failure the
    // next call tries again.
    if (plateforme::qt::GardeTailles(f.garde.chemin, f.garde.empreinte, cle, tailles)) {
        f.cleGardee = std::move(cle);
        f.taillesGardees = std::move(tailles);
    }
}

// Returns true when the key is consumed (dropped).
bool TPanneauOptions::ToucheLettres(QLineEdit* e, int touche, const QString& texte) {
    // These keys, and those that carry no text such as the arrows, are left to the field itself.
    if (touche == Qt::Key_Backspace || touche == Qt::Key_Return || touche == Qt::Key_Enter || texte.isEmpty()) return false;
    const QChar c = texte[0].toUpper();
    // Digits, punctuation and accented letters are dropped without a message.
    if (c < QLatin1Char('A') || c > QLatin1Char('Z')) return true;
    const bool avec = e == filtres_->EditAvec;
    const std::string propres = e->text().toLatin1().toStdString();
    // The letters of the opposite field go to the check too, so FiltreLettre can judge the new
    // letter against both.
    const std::string autres = (avec ? filtres_->EditSans : filtres_->EditAvec)->text().toLatin1().toStdString();
    const RefusLettre refus = FiltreLettre(c.toLatin1(), propres, autres, avec);
    if (refus != RefusLettre::Aucun) {
        if (e_.avertit) e_.avertit(QString::fromUtf8(MessageRefus(refus)));
        return true;
    }
    // A full field drops the letter without a message.
    if (e->text().size() >= kMaxLettresFiltre) return true;
    // The capital is put in at the cursor by hand, and the key is then reported as consumed,
    // otherwise the field would type it a second time. The insertion emits textChanged, and that
    // slot writes the option.
    e->insert(QString(c));
    return true;
}

// The gate for the option changes asked for by the controls. While the controls are being filled,
// or without a callback, the writer is not run at all, so a caller that expects a result from it
// must allow for that.
void TPanneauOptions::ModifieOption(const std::function<void(BlocParametres&)>& ecrit) {
    if (remplissageEnCours_ || !e_.modifieOption) return;
    e_.modifieOption(ecrit);
}

void TPanneauOptions::RemplitFiltres() {
    if (filtres_ == nullptr) return;
    FiltresOptions& f = *filtres_;
    const BlocParametres& b = parametres_->bloc;
    {
        Remplissage r(remplissageEnCours_);
        const QSignalBlocker b1(f.RBComplet), b2(f.RBReduit);
        // A base button is checked only for source 0; for the others Remplit has already checked
        // the source's own button, and checking a base button here would uncheck it.
        if (b.Octet(champ::Source) == 0) (b.Octet(champ::Base) ? f.RBReduit : f.RBComplet)->setChecked(true);
        // A stored name of two characters or fewer counts as no file chosen. Otherwise the name is
        // shown without folder or extension: a path ending in liste.txt shows liste.
        const std::string perso = reglages_.fichierPerso;
        f.STFichierPerso->setText(perso.size() > 2 ? QString::fromStdString(std::filesystem::path(perso).stem().string())
                                                   : QString::fromUtf8("\xC3\xA0 choisir"));
    }
    RemplitPagesOptions();
    AfficheSelection();
    MajOptionsComposition();
}

void TPanneauOptions::RemplitPagesOptions() {
    // Nothing is lost by returning here: ConstruitPagesOptions calls this method itself once the
    // controls exist.
    if (!PagesOptionsConstruites()) return;
    FiltresOptions& f = *filtres_;
    const BlocParametres& b = parametres_->bloc;
    {
        // The slots of the two lengths push each other's box, which the filling flag does not
        // prevent, so here the signals themselves are blocked.
        const QSignalBlocker b1(LongMin), b2(LongMax);
        LongMin->setValue(b.Octet(champ::LongueurMin));
        LongMax->setValue(b.Octet(champ::LongueurMax));
    }
    // For the remaining controls the flag is enough: their slots run, but their requests stop in
    // ModifieOption.
    Remplissage r(remplissageEnCours_);
    f.CSpinMinAna->setValue(b.Octet(champ::NbAnaMin));
    f.CSpinMaxAna->setValue(SpinDepuisNbAna(b.Octet(champ::NbAnaMax)));
    f.CheckLibreNb->setChecked(b.Octet(champ::NbAnaLibre) != 0);
    const PaireBornes bornes[] = {kBornesVal1, kBornesVal4, kBornesVal10};
    const size_t libres[] = {champ::Val1Libre, champ::Val4Libre, champ::Val10Libre};
    for (int k = 0; k < 3; ++k) {
        f.CSpinDe[k]->setValue(b.Octet(bornes[k].de));
        f.CSpinA[k]->setValue(b.Octet(bornes[k].a));
        f.CheckLibre[k]->setChecked(b.Octet(libres[k]) != 0);
    }
    f.EditAvec->setText(QString::fromLatin1(b.Texte(champ::LettresAvec, kTailleLettresFiltre).c_str()));
    f.EditSans->setText(QString::fromLatin1(b.Texte(champ::LettresSans, kTailleLettresFiltre).c_str()));
    MontreCompteurs();
}

void TPanneauOptions::AfficheSelection() {
    if (!PagesOptionsConstruites()) return;
    Remplissage r(remplissageEnCours_);
    const int n = parametres_->bloc.Octet(champ::Selection);
    for (int i = 0; i < kNbSelections; ++i)
        if (i == n) filtres_->RBSelection[i]->setChecked(true);
    // Any other value checks none.
    if (n >= kNbSelections)
        for (QRadioButton* b : filtres_->RBSelection) {
            // Qt refuses to uncheck the checked button of an exclusive set, so exclusivity is
            // lifted for the moment it takes.
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
        }
}

void TPanneauOptions::MajOptionsComposition() {
    if (filtres_ == nullptr) return;
    FiltresOptions& f = *filtres_;
    Remplissage r(remplissageEnCours_);
    // The qualified name is needed: inside the class the plain name finds this method, which takes
    // no argument. The function works out which controls are active from the block, and the rest
    // of the method only applies its answer.
    const EtatOptions e = pelorn::MajOptionsComposition(parametres_->bloc);
    for (QWidget* w : std::initializer_list<QWidget*>{findChild<QWidget*>(QStringLiteral("SBPerso")), f.STFichierPerso, f.LabPerso})
        if (w != nullptr) w->setEnabled(e.persoActif);
    CBNouveautes->setEnabled(e.nouveautesActif);
    CBNouveautes->setChecked(e.nouveautesCoche);
    // What comes before concerns the first page, which exists from the start; what follows needs
    // the controls of the two others.
    if (!PagesOptionsConstruites()) return;
    // Where selections do not apply, the whole file is shown as chosen and the other buttons are
    // greyed; button 0 is left enabled.
    if (!e.selectionsActives) f.RBSelection[0]->setChecked(true);
    for (int i = 1; i < kNbSelections; ++i) f.RBSelection[i]->setEnabled(e.selectionsActives);
    f.CheckLibreNb->setEnabled(e.libreNbActif);
    for (QWidget* w : std::initializer_list<QWidget*>{f.LabNbDe, f.LabNbA, f.CSpinMinAna, f.CSpinMaxAna, f.Text15})
        w->setEnabled(e.nbAnaActifs);
    f.Text15->setVisible(e.plusDe15Visible);
    const bool classes[] = {e.val1Actifs, e.val4Actifs, e.val10Actifs};
    for (int k = 0; k < 3; ++k)
        for (QWidget* w : std::initializer_list<QWidget*>{f.LabDe[k], f.LabA[k], f.CSpinDe[k], f.CSpinA[k]}) w->setEnabled(classes[k]);
}

// Brings the captions and buttons of the saved lists in line with their contents. The table is in
// source order, so entry i is source i + 1.
void TPanneauOptions::AfficheBase() {
    if (filtres_ == nullptr) return;
    FiltresOptions& f = *filtres_;
    const BlocParametres& b = parametres_->bloc;
    struct Liste {
        const ListeSauvee& l;
        QLabel* legende;
        QRadioButton* bouton;
        const char* vide;
    } listes[] = {{listes_->favoris, f.STFavori, RBSource[1], "SBFavori"},
                  {listes_->rates, f.STRate, RBSource[2], "SBRate"},
                  {listes_->trouves, f.STTrouve, RBSource[3], "SBTrouve"}};
    for (int i = 0; i < 3; ++i) {
        const Liste& l = listes[i];
        l.legende->setText(QString::fromUtf8(LegendeListeSauvee(b, i + 1, l.l.compteurs, l.l.lignes.size())));
        const bool lignes = !l.l.lignes.empty();
        l.bouton->setEnabled(lignes);
        // The caption is greyed when the list has no draw between the chosen lengths, even though
        // its button stays enabled as long as the list has lines.
        l.legende->setEnabled(CompteEntreLongueurs(l.l.compteurs, b.Octet(champ::LongueurMin), b.Octet(champ::LongueurMax)) != 0);
        // A list can be emptied only if it has lines and is not the source in use: with source 2
        // the button of the missed draws is off.
        if (auto* vide = findChild<QPushButton*>(QString::fromUtf8(l.vide)))
            vide->setEnabled(lignes && b.Octet(champ::Source) != i + 1);
    }
    f.STPerso->setText(QString::fromUtf8(LegendePerso(b, listes_->compteursPerso, listes_->perso.size())));
    f.STPerso->setEnabled(RBSource[4]->isEnabled());
}

void TPanneauOptions::ChangeOption(size_t position, uint8_t valeur) {
    ModifieOption([position, valeur](BlocParametres& b) { b.FixeOctet(position, valeur); });
}

// Shows the block on the whole panel without reporting anything as a change. The source buttons
// come before RemplitFiltres because for source 0 the hidden RBSource[0] is checked first, and the
// base button must take over from it.
void TPanneauOptions::Remplit() {
    const BlocParametres& b = parametres_->bloc;
    const QSignalBlocker b3(CBNouveautes);
    CBNouveautes->setChecked(b.Octet(champ::NouveautesSeules) != 0);
    const int source = b.Octet(champ::Source);
    for (int i = 0; i < 5; ++i) {
        const QSignalBlocker bl(RBSource[i]);
        RBSource[i]->setChecked(i == source);
    }
    RemplitFiltres();
}

// No possible draw means there is no list, and the three counters show a dash. The texts and the
// colour are kept in the panel as well as shown, because the labels may not be built yet and
// CleTaillesOptions needs the texts before they are.
void TPanneauOptions::AfficheCompteurs() {
    const BlocParametres& b = parametres_->bloc;
    const int32_t restants = b.Entier(champ::NbRestants);
    const bool liste = b.Entier(champ::NbPossibles) != 0;
    compteurs_ = {liste ? QString::number(b.Entier(champ::NbPossibles)) : QStringLiteral("-"),
                  liste ? QString::number(b.Entier(champ::NbCherches)) : QStringLiteral("-"),
                  liste ? QString::number(restants) : QStringLiteral("-")};
    // Red when the list is used up.
    couleurRestant_ = restants != 0 ? QColor(0x000080) : QColor(Qt::red);
    MontreCompteurs();
}

void TPanneauOptions::CompteursEnAttente() {
    compteurs_ = {QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")};
    couleurRestant_ = Qt::black;
    MontreCompteurs();
}

void TPanneauOptions::MontreCompteurs() {
    // Before the pages are built there is no label to write to; the kept texts are shown when
    // RemplitPagesOptions ends.
    if (STPossible == nullptr) return;
    plateforme::qt::Applique(STRestant, {.gras = true, .texte = couleurRestant_});
    STPossible->setText(compteurs_[0]);
    STCherche->setText(compteurs_[1]);
    STRestant->setText(compteurs_[2]);
}

// The panel's top edge in screen coordinates.
int TPanneauOptions::HautGlobal() const { return mapToGlobal(QPoint(0, 0)).y(); }
