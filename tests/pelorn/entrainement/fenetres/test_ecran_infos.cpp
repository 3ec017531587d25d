// The information panel of a finished draw on a real display (Xvfb with openbox), at the designed
// size 1024x740 and maximised, with lists of 7, of 8 and of 7 to 10 letters: every caption, label,
// tree line and list row is drawn whole, and the panel keeps out of the score's column. The draw is
// missed by Escape, a solution hovered by a real pointer move (its prolongements and cousins, and
// the caption of their group, follow it), the trees rolled out by their button. Only the
// prolongements' tree may scroll sideways, by design: its lines follow the pointer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTreeWidget>

#include <string>
#include <vector>

#include "pelorn/entrainement/fenetres/ecran.h"
#include "pelorn/entrainement/reglages.h"
#include "plateforme/qt/places.h"
#include "plateforme/qt/textes.h"
#include "tests/pelorn/entrainement/fenetres/ecran_x11.h"
#include "tests/pelorn/entrainement/fenetres/install_reelle.h"
#include "tests/plateforme/donnees_installees.h"
#include "tests/plateforme/qt/aides_qt.h"

using namespace pelorn;
using namespace essais_pelorn_x11;

namespace {

QRect DansFenetre(QWidget* w) { return QRect(w->mapTo(w->window(), QPoint()), w->size()); }

std::string Nom(const QWidget* w) { return w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName().toStdString(); }

// The texts of the information panel that are not drawn whole, each told by its widget and text.
std::vector<std::string> TextesCoupes(TEcran& e) {
    std::vector<std::string> coupes;
    auto coupe = [&coupes](const QWidget* w, const QString& texte, int besoin, int place) {
        coupes.push_back(Nom(w) + " \"" + texte.toStdString() + "\" : " + std::to_string(besoin) + " px pour " +
                         std::to_string(place));
    };
    QWidget* infos = C(e, "PanInfos");
    const QRect panneau = DansFenetre(infos);
    // The score's column stays clear of the panels.
    for (const char* nom : {"BOptions", "PanHigh", "SBDeroule", "SBEnroule"}) {
        QWidget* w = e.findChild<QWidget*>(QString::fromLatin1(nom));
        if (w != nullptr && w->isVisible() && DansFenetre(w).intersects(panneau)) coupes.push_back(std::string(nom) + " sous les panneaux");
    }
    for (QWidget* w : infos->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        const QRect r = DansFenetre(w);
        if (!panneau.contains(r)) coupes.push_back(Nom(w) + " déborde du panneau");
        if (auto* g = qobject_cast<QGroupBox*>(w)) {
            QStyleOptionGroupBox o;
            o.initFrom(g);
            o.text = g->title();
            o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect titre = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
            if (titre.left() < 0 || titre.right() >= g->width()) coupe(g, g->title(), titre.right() + 1, g->width());
        } else if (auto* l = qobject_cast<QLabel*>(w); l != nullptr && !l->text().isEmpty()) {
            const int place = l->contentsRect().width();
            if (l->wordWrap()) {
                if (l->heightForWidth(l->width()) > l->height()) coupe(l, l->text(), l->heightForWidth(l->width()), l->height());
            } else if (const int besoin = l->fontMetrics().horizontalAdvance(l->text()); besoin > place) {
                coupe(l, l->text(), besoin, place);
            }
        } else if (auto* t = qobject_cast<QTreeWidget*>(w)) {
            // The column takes its lines' width: it is whole when the tree never scrolls sideways.
            // The prolongements' tree, whose lines follow the pointer, gets all the room the trees
            // of the draw leave, and scrolls sideways by design beyond it.
            const int besoin = t->header()->sectionSize(0), place = t->viewport()->width();
            const bool defile = t->objectName() == QStringLiteral("TreeProl") && t->horizontalScrollBar()->isVisible();
            if (besoin > place && !defile) coupe(t, t->topLevelItemCount() > 0 ? t->topLevelItem(0)->text(0) : QString(), besoin, place);
        } else if (auto* liste = qobject_cast<QListWidget*>(w)) {
            QFont gras = liste->font();
            gras.setBold(true);
            for (int i = 0; i < liste->count(); ++i) {
                // The row's text, bold at worst, after the row's left offset (5 pixels).
                const int besoin = 5 + QFontMetrics(gras).horizontalAdvance(liste->item(i)->text());
                if (besoin > liste->viewport()->width()) coupe(liste, liste->item(i)->text(), besoin, liste->viewport()->width());
            }
        }
    }
    for (const char* nom : {"SBDeroule", "SBEnroule"}) {
        auto* b = e.findChild<QAbstractButton*>(QString::fromLatin1(nom));
        if (b != nullptr && b->isVisible() && b->width() < b->sizeHint().width()) coupe(b, b->text(), b->sizeHint().width(), b->width());
    }
    return coupes;
}

struct Cas {
    const char* nom;
    bool maximisee;
    int longueurMin, longueurMax;
    std::vector<std::string> tirages;
};

}  // namespace

TEST(EcranInfos, ToutEstEntierA1024x740EtMaximisee) {
    essais_qt::Application();
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    const std::vector<Cas> cas = {
        {"7_lettres_1024", false, 7, 7, {"AEINRST"}},
        {"8_lettres_1024", false, 8, 8, {"ADEEINRS", "AEINRSTU"}},
        {"7_a_10_lettres_1024", false, 7, 10, {"AEEILNRSST", "AEEINRSST"}},
        {"7_lettres_maximisee", true, 7, 7, {"AEINRST"}},
        {"8_lettres_maximisee", true, 8, 8, {"ADEEINRS"}},
        {"7_a_10_lettres_maximisee", true, 7, 10, {"AEEILNRSST"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        essais_pelorn::InstallReelle install;
        if (!install.presente) KB_SANS_DONNEES_INSTALLEES("KB_REP_INSTALL sans liste");
        essais_qt::DossierCourant courant(install.dossier.Chemin());
        plateforme::qt::FixeFichierReglages(install.dossier / "Pelorn.ini");
        essais_qt::SonsEnregistres sons;
        ASSERT_TRUE(install.Depart(c.tirages, [&c](BlocParametres& b) {
            b.FixeOctet(champ::Base, kBaseComplete);
            b.FixeOctet(champ::LongueurMin, static_cast<uint8_t>(c.longueurMin));
            b.FixeOctet(champ::LongueurMax, static_cast<uint8_t>(c.longueurMax));
            b.FixeOctet(champ::SansInfoTirage, 0);
            b.FixeOctet(champ::InfoSolutions, 1);
            b.FixeOctet(champ::GrasListes, 1);
            b.FixeEntier(champ::NbPossibles, static_cast<int32_t>(c.tirages.size()));
        }));
        {
            ReglagesPelorn r = LitReglages(install.dossier / "Pelorn.ini", install.dossier.Chemin(), 740, 1024);
            r.haut = c.maximisee ? -1 : 30, r.gauche = c.maximisee ? -1 : 50, r.largeur = 1024, r.hauteur = 740;
            r.listesDeroulees = false;
            ASSERT_TRUE(EcritReglages(install.dossier / "Pelorn.ini", r));
        }
        essais_qt::GardeModale garde(600000);
        std::unique_ptr<TEcran> ecran = Demarre();
        ASSERT_NE(ecran, nullptr);
        TEcran& e = *ecran;
        if (c.maximisee) {
            ASSERT_TRUE(Attends([&e] { return e.isMaximized() && e.width() > 1024; })) << "pas maximisée";
        } else {
            EXPECT_EQ(e.size(), QSize(1024, 740));
        }
        for (const std::string& tirage : c.tirages) {
            SCOPED_TRACE(tirage);
            // F5, then Escape on the empty answer: the draw is missed, its information shows.
            if (C(e, "PanInfos")->isVisible()) Touches({"Return"});
            else Touches({"F5"});
            ASSERT_TRUE(Attends([&] { return e.Cycle().EnCours() && e.Cycle().Tirage() == tirage; })) << "pas de tirage";
            Touches({"Escape"});
            ASSERT_TRUE(Attends([&] { return !e.Cycle().EnCours() && C(e, "PanInfos")->isVisible(); })) << "pas d'information";
            auto* origines = C<QTreeWidget>(e, "TreeViewO");
            ASSERT_TRUE(Attends([origines] { return origines->topLevelItemCount() > 0; })) << "pas d'origines";
            // The rolled trees, then rolled out by their button: both ways whole.
            for (const char* bouton : {"SBDeroule", "SBEnroule"}) {
                QWidget* b = C(e, bouton);
                if (b->isVisible()) Clique(b);
                // The click handled (the other button shown in its place) before the next is read.
                ASSERT_TRUE(essais_qt::XTraite(e));
            }
            Clique(C(e, "SBDeroule"));
            ASSERT_TRUE(Attends([&e] { return C(e, "SBEnroule")->isVisible(); }));
            // The pointer over the first solution: its prolongements and cousins, their caption.
            QWidget* solution = C(e, "PanS1");
            ASSERT_TRUE(solution->isVisible());
            const QPoint centre = solution->mapToGlobal(solution->rect().center());
            Pointe(centre - QPoint(3, 0));
            Pointe(centre);
            auto* prolonge = C<QTreeWidget>(e, "TreeProl");
            ASSERT_TRUE(Attends([prolonge] { return prolonge->isVisible() && prolonge->topLevelItemCount() > 0; }))
                << "pas de prolongements";
            // The pointer's events handled, and the layout they posted, before the texts are read.
            ASSERT_TRUE(essais_qt::XTraite(e));
            const std::string image = std::string(c.nom) + "_" + tirage;
            Capture(QStringLiteral("infos_%1").arg(QString::fromStdString(image)));
            for (const std::string& t : TextesCoupes(e)) ADD_FAILURE() << t;
        }
        Touches({"alt+F4"});
        ASSERT_TRUE(Attends([&e] { return !e.isVisible(); })) << "Alt+F4 n'a pas fermé la fenêtre";
    }
}
