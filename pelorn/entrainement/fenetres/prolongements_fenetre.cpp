// The prolongements and cousins of the hovered solution on the training tab, and the clicks on
// the words of the information trees.
#include "pelorn/entrainement/fenetres/prolongements_fenetre.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "pelorn/recherche/listes_dessinees.h"
#include "pelorn/recherche/recherche.h"
#include "pelorn/entrainement/cycle_tirage.h"
#include "pelorn/entrainement/fenetres/dessin_listes.h"
#include "pelorn/entrainement/reglages.h"
#include "plateforme/qt/textes.h"

using namespace pelorn;

namespace {

// The wait window of a long prolongement search, shown without a modal loop and painted once.
class TAttenteProl : public QLabel {
public:
    explicit TAttenteProl(QWidget* parent)
        : QLabel(QStringLiteral("Recherche des prolongements"), parent, Qt::FramelessWindowHint | Qt::Window) {
        setObjectName(QStringLiteral("AttenteProl"));
        setAlignment(Qt::AlignCenter);
        setFrameShape(QFrame::Box);
        resize(260, 60);
        if (parent != nullptr) move(parent->geometry().center() - rect().center());
        show();
        repaint();
    }
};

}  // namespace

TProlongements::TProlongements(QObject* parent, Vue v) : QObject(parent), vue_(std::move(v)) {}

QGroupBox* TProlongements::Construit(const std::array<QTreeWidget*, 3>& arbres) {
    // The caption stands in a label of the box's own that wraps onto a second line where the
    // box is narrower than it: the trees of the draw keep the width their words need.
    GroupProlonge = new QGroupBox;
    GroupProlonge->setObjectName(QStringLiteral("GroupProlonge"));
    auto* v = new QVBoxLayout(GroupProlonge);
    v->setContentsMargins(4, 2, 4, 4);
    v->setSpacing(2);
    LegendeProlonge = new QLabel(QString::fromUtf8("Prolongements et cousins du MOT survol\xC3\xA9 (maxi + 7 lettres)"));
    LegendeProlonge->setObjectName(QStringLiteral("LegendeProlonge"));
    LegendeProlonge->setWordWrap(true);
    LegendeProlonge->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    v->addWidget(LegendeProlonge);
    auto* h = new QHBoxLayout;
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    TreeProl = new QTreeWidget;
    TreeProl->setObjectName(QStringLiteral("TreeProl"));
    TreeProl->setHeaderHidden(true);
    TreeProl->setIndentation(kIndentationInfos);
    ListCousins = new QListWidget;
    ListCousins->setObjectName(QStringLiteral("ListCousins"));
    h->addWidget(TreeProl, 1);
    h->addWidget(ListCousins);
    v->addLayout(h, 1);
    connect(TreeProl, &QTreeWidget::itemClicked, this, [this] { TreeProlClick(); });
    connect(TreeProl, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* n) {
        if (n == nullptr) return;
        vue_.definition(MotDuNoeud(plateforme::qt::VersCp1252(n->text(0)), ExtractionMot::SansBlancs, 0));
    });
    connect(ListCousins, &QListWidget::itemClicked, this, [this] { ListCousinsClick(); });
    // The trees of the draw show the definitions of the word of the node clicked or selected.
    const auto [TreeViewO, TreeViewD, TreeViewDD] = arbres;
    auto motDe = [this, TreeViewO = TreeViewO, TreeViewD = TreeViewD](QTreeWidget* t, QTreeWidgetItem* n) {
        const std::string texte = plateforme::qt::VersCp1252(n->text(0));
        if (t == TreeViewO) return MotDuNoeud(texte, ExtractionMot::Debut, LongueurPremierMot(t));
        if (t == TreeViewD) return MotDuNoeud(texte, ExtractionMot::Fin, static_cast<int>(vue_.cycle.Tirage().size()) + 1);
        return MotDuNoeud(texte, ExtractionMot::Fin, LongueurDernierMot(t));
    };
    for (QTreeWidget* t : {TreeViewO, TreeViewD, TreeViewDD}) {
        auto montre = [this, motDe, t = t](QTreeWidgetItem* n) {
            if (n == nullptr) return;
            vue_.definition(motDe(t, n));
        };
        connect(t, &QTreeWidget::currentItemChanged, this, montre);
        connect(t, &QTreeWidget::itemClicked, this, montre);
    }
    // Its lists drawn as the draw's trees are.
    const TestGras gras = [this](std::string_view mot) {
        return EnGras(vue_.parametres.bloc.Octet(champ::GrasListes) != 0, mot,
                      [this](std::string_view m) { return vue_.moteur.MotNouveau(m); });
    };
    DessineArbre(TreeProl, ListeDessinee::TreeProl,
                 [](const QString& s) { return MotDuNoeud(plateforme::qt::VersCp1252(s), ExtractionMot::SansBlancs, 0); }, gras);
    DessineCousins(ListCousins, gras, [this] { return motSurvole_; },
                   [this] { return static_cast<int>(vue_.cycle.Tirage().size()); });
    return GroupProlonge;
}

void TProlongements::Vide() {
    prolongements_.Reinitialise();
    motProlongeAffiche_.clear();
    // Not built yet: nothing shown.
    if (TreeProl == nullptr) return;
    TreeProl->clear();
    ListCousins->clear();
}

bool TProlongements::Cherche(int place, const std::string& mot) {
    // The cousins are drawn against the word hovered last, whether their list follows it or not.
    motSurvole_ = mot;
    const BlocParametres& b = vue_.parametres.bloc;
    if (!b.Octet(champ::InfoSolutions) || b.Octet(champ::SansInfoTirage)) return false;
    // The 21st place has no lists of its own: the panel keeps what it shows.
    if (place < 0 || place >= kNbSlotsProlongement) return false;
    vue_.panneau();
    if (motSurvole_ != motProlongeAffiche_) {
        // The wait window comes up before the work: a walk of the word list, or the regrouping
        // of more than 100 kept lines.
        std::unique_ptr<TAttenteProl> attente;
        if (AttenteProlongements(prolongements_.Emplacement(place))) attente = std::make_unique<TAttenteProl>(vue_.fenetre);
        std::optional<VueProlongements> v = prolongements_.Cherche(vue_.moteur, place, motSurvole_);
        if (!v) return false;
        RemplitArbre(TreeProl, v->arbre, false);
        if (v->arbre.empty()) {
            // Nothing found: the panel says so, on a line that cannot be chosen.
            auto* rien = new QTreeWidgetItem(TreeProl, {QString::fromUtf8(kPasDeProlongement)});
            rien->setFlags(Qt::ItemIsEnabled);
        }
        ListCousins->clear();
        for (const std::string& c : v->cousins) ListCousins->addItem(plateforme::qt::DepuisCp1252(c));
        LegendeProlonge->setText(QString::fromUtf8(v->legende));
        GroupProlonge->setStyleSheet(v->partielle ? QStringLiteral("QGroupBox{background:rgb(255,208,208)} QLabel{font-weight:bold}")
                                                  : QStringLiteral("QGroupBox{background:rgb(166,202,240)}"));
        motProlongeAffiche_ = motSurvole_;
    }
    RameneArbre(TreeProl, vue_.reglages.listesDeroulees);
    const QSignalBlocker bloque(ListCousins);
    ListCousins->clearSelection();
    ListCousins->setCurrentItem(nullptr);
    GroupProlonge->raise();
    return true;
}

void TProlongements::FinSurvol() {
    if (ListCousins == nullptr) return;
    const QSignalBlocker bloque(ListCousins);
    ListCousins->setCurrentRow(-1);
}

void TProlongements::TreeProlClick() {
    QTreeWidgetItem* n = TreeProl->currentItem();
    if (n == nullptr) return;
    vue_.definition(MotDuNoeud(plateforme::qt::VersCp1252(n->text(0)), ExtractionMot::SansBlancs, 0));
}

void TProlongements::ListCousinsClick() {
    QListWidgetItem* i = ListCousins->currentItem();
    if (i == nullptr) return;
    vue_.definition(plateforme::qt::VersCp1252(i->text()));
}
