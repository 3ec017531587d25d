/*
 * Fills and reads the player grid of the players windows, and supplies their sunken text cells,
 * click actions and registration questions. PrepareGrille must run before RemplitGrille: it sets
 * the columns and the heading in row 0, and RemplitGrille then writes the entries from row 1. The
 * grid itself holds the choice: DeplaceSelection moves its current row, and JoueurSelectionne
 * rebuilds a Licencie from the texts of that row. Texts are Windows-1252 in the records and
 * Unicode in the widgets, so they are converted in both directions.
 */
#include "arbitrage/joueurs/fenetres/commun.h"

#include <algorithm>

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>

#include "arbitrage/joueurs/fenetres/nouveau_joueur.h"
#include "outils/parametres.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/noms_sons.h"
#include "plateforme/qt/sons.h"
#include "plateforme/qt/textes.h"

namespace zozodurad::fenetres {

using plateforme::qt::DepuisCp1252;

void PrepareGrille(QTableWidget* grille, const std::vector<int>& largeurs, bool avecFede) {
    const QStringList titres = {QStringLiteral("Nom et prénom"), QStringLiteral("Licence"), QStringLiteral("Série"),
                                QStringLiteral("Club"), QStringLiteral("Fédé")};
    const int n = avecFede ? 5 : 4;
    grille->setColumnCount(n);
    // The heading and one blank row, so that row 1 exists before the first filling.
    grille->setRowCount(2);
    grille->horizontalHeader()->hide();
    grille->verticalHeader()->hide();
    grille->setSelectionBehavior(QAbstractItemView::SelectRows);
    grille->setSelectionMode(QAbstractItemView::SingleSelection);
    grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A column is never narrower than its heading: the cell keeps a margin on each side of its
    // text and the grid line takes a pixel.
    const int marge = 2 * (grille->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grille) + 1) + 1;
    for (int c = 0; c < n; ++c) {
        // `largeurs` must hold a width for each of the n columns.
        grille->setColumnWidth(c, std::max(largeurs[size_t(c)], grille->fontMetrics().horizontalAdvance(titres[c]) + marge));
        auto* titre = new QTableWidgetItem(titres[c]);
        // Enabled without being selectable: a click on the heading selects no player.
        titre->setFlags(Qt::ItemIsEnabled);
        titre->setBackground(grille->palette().button());
        grille->setItem(0, c, titre);
    }
    grille->verticalHeader()->setDefaultSectionSize(18);
}

void RemplitGrille(QTableWidget* grille, const FichiersJoueurs& f, const std::vector<int>& entrees, bool avecFede) {
    const int n = int(entrees.size());
    // Read before the row count changes, since removing rows can move the current one. With row 7
    // current and 3 entries, the selection becomes row 3; with no current row (-1) it becomes row
    // 1.
    const int selection = std::clamp(grille->currentRow(), 1, std::max(1, n));
    grille->setRowCount(std::max(2, n + 1));
    auto cellule = [&](int r, int c, std::string_view t) {
        grille->setItem(r, c, new QTableWidgetItem(DepuisCp1252(t)));
    };
    for (int r = 1; r < grille->rowCount(); ++r) {
        if (r - 1 < n) {
            const Licencie& e = f.Entree(entrees[size_t(r - 1)]);
            cellule(r, 0, Champ(e.nom));
            cellule(r, 1, Champ(e.licence));
            cellule(r, 2, Champ(e.serie));
            cellule(r, 3, Champ(e.club));
            // The federation column stays blank while the players file is absent.
            if (avecFede) cellule(r, 4, f.FichierJoueursPresent() ? Champ(e.fede) : "");
        } else {
            for (int c = 0; c < grille->columnCount(); ++c) cellule(r, c, "");
        }
    }
    grille->setCurrentCell(selection, 0);
}

std::optional<Licencie> JoueurSelectionne(const QTableWidget* grille) {
    const int r = grille->currentRow();
    // Row 0 is the heading and -1 means no current row.
    if (r < 1) return std::nullopt;
    auto texte = [&](int c) {
        const QTableWidgetItem* i = grille->item(r, c);
        return i ? plateforme::qt::VersCp1252(i->text()) : std::string();
    };
    // Windows-1252 takes one byte per character, so this size counts characters; blank rows are
    // rejected here too.
    if (texte(0).size() < 2) return std::nullopt;
    Licencie l;
    CopieChamp(l.nom, texte(0));
    CopieChamp(l.licence, texte(1));
    CopieChamp(l.serie, texte(2));
    CopieChamp(l.club, texte(3));
    if (grille->columnCount() > 4) CopieChamp(l.fede, texte(4));
    return l;
}

void DeplaceSelection(QTableWidget* grille, int pas) {
    // Stops at both ends: in a grid of 4 rows, a step of +1 from row 3 stays on row 3.
    const int r = std::clamp(grille->currentRow() + pas, 1, std::max(1, grille->rowCount() - 1));
    grille->setCurrentCell(r, 0);
}

QLabel* Cellule(QWidget* parent, const QString& nom, int x, int y, int largeur, bool enfoncee, int hauteur) {
    auto* c = new QLabel(parent);
    c->setObjectName(nom);
    c->setGeometry(x, y, largeur, hauteur);
    if (enfoncee) {
        c->setFrameShape(QFrame::Panel);
        c->setFrameShadow(QFrame::Sunken);
        c->setAutoFillBackground(true);
    }
    return c;
}

namespace {

// Event filter that turns a plain widget into something clickable. Being a child of the widget, it
// is deleted with it.
class Clic : public QObject {
public:
    Clic(QWidget* w, std::function<void()> action) : QObject(w), action_(std::move(action)) {
        w->installEventFilter(this);
        w->setCursor(Qt::PointingHandCursor);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease) action_();
        // The event goes on to the widget, which keeps its own reaction to the mouse.
        return false;
    }

private:
    std::function<void()> action_;
};

}  // namespace

void SurClic(QWidget* w, std::function<void()> action) { new Clic(w, std::move(action)); }

// Any answer but Yes, including a closed box, counts as a refusal.
bool DialogueQt::Demande(const std::string& texte, const std::string& titre) {
    return plateforme::qt::BoiteMessage(parent_, QString::fromStdString(texte), QString::fromStdString(titre),
                                        plateforme::qt::IconeMessage::Question,
                                        QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void DialogueQt::Avertit(const std::string& texte, const std::string& titre) {
    plateforme::qt::BoiteMessage(parent_, QString::fromStdString(texte), QString::fromStdString(titre),
                                 plateforme::qt::IconeMessage::Avertissement);
}

void DialogueQt::Son() {
    plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, ctx_.parametres.OrdinateurSilencieux() != 0);
}

// The name goes on in Windows-1252, whereas the texts of Demande and Avertit are read as UTF-8.
std::optional<Licencie> DialogueQt::NouveauJoueur(const std::string& nomCp1252) {
    return TNewJou::NouveauJoueur(parent_, ctx_.fichiers, nomCp1252, OrigineAjout::Inscriptions);
}

}  // namespace zozodurad::fenetres
