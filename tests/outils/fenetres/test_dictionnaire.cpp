// The dictionary consultation window, driven through its controls while ConsultLXD runs.
#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include <cstdio>

#include "jeu_essai.h"
#include "tests/plateforme/qt/deux_ecrans.h"
#include "outils/fenetres/dictionnaire.h"
#include "outils/fenetres/fenetre_conjugaison.h"
#include "outils/fenetres/ligne_definition.h"
#include "outils/fenetres/ruriva_fenetres.h"
#include "tests/plateforme/echec_ecriture.h"
#include "tests/plateforme/fichier_illisible.h"
#include "tests/plateforme/qt/fenetre_ouverte.h"

namespace {

using essais_fenetres::Controle;
using essais_fenetres::Tape;

class Dictionnaire : public essais_fenetres::JeuEssai {
protected:
    // Runs `test` on the open window, then closes it; checks that the window is gone after.
    void Consulte(const std::function<void(TDicLXD&)>& test) {
        bool vue = false;
        essais_qt::PendantModal([&] {
            auto* fenetre = essais_qt::FenetreOuverte<TDicLXD>();
            ASSERT_NE(fenetre, nullptr);
            vue = true;
            TDicLXD& d = *fenetre;
            box_ = Controle<QComboBox>(&d, "BoxSaisie");
            saisie_ = box_->lineEdit();
            liste_ = Controle<QListWidget>(&d, "BoiteDef");
            test(d);
            if (auto* encore = essais_qt::FenetreOuverte<TDicLXD>()) encore->close();
        });
        ConsultLXD();
        EXPECT_TRUE(vue);
        EXPECT_EQ(essais_qt::FenetreOuverte<TDicLXD>(), nullptr);
    }
    std::vector<QString> Elements() const {
        std::vector<QString> e;
        for (int i = 0; i < box_->count(); ++i) e.push_back(box_->itemText(i));
        return e;
    }
    std::vector<int32_t> Textes(const TDicLXD& d) const {
        std::vector<int32_t> t;
        for (const auto& l : d.Lignes()) t.push_back(l.texte);
        return t;
    }
    void Touche(QWidget* w, Qt::Key k) { QTest::keyClick(w, k); }

    QComboBox* box_ = nullptr;
    QLineEdit* saisie_ = nullptr;
    QListWidget* liste_ = nullptr;
};

TEST_F(Dictionnaire, SaisieCompletionsEtDefinitions) {
    Consulte([&](TDicLXD& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Kalimbor 7 LXD 8 - Consultation de la liste LXD 8"));
        EXPECT_TRUE(d.isMaximized());
        EXPECT_EQ(d.NombreTextes(), essais_fenetres::kNbTextes);

        // Letters list the completions; the key itself never reaches the box.
        Tape(saisie_, "bou");
        EXPECT_EQ(Elements(), (std::vector<QString>{"BOUT", "BOUTE", "BOUTER"}));
        EXPECT_EQ(saisie_->text(), "BOU");
        EXPECT_EQ(saisie_->cursorPosition(), 3);
        EXPECT_EQ(box_->maxVisibleItems(), 3);
        Touche(saisie_, Qt::Key_Backspace);
        EXPECT_EQ(saisie_->text(), "BO");
        Tape(saisie_, "UT");
        Touche(saisie_, Qt::Key_Return);
        ASSERT_EQ(liste_->count(), 1);
        EXPECT_EQ(liste_->item(0)->text(), QStringLiteral("BOUT n.m. Extrémité."));
        EXPECT_EQ(liste_->currentRow(), 0);
        EXPECT_TRUE(Controle<QFrame>(&d, "CacheOeil")->isVisible());
        EXPECT_EQ(saisie_->text(), "");
        EXPECT_EQ(d.DernierMot(), "BOUT");

        // One letter lists nothing here (no word begins with Z A) and is taken off the prefix;
        // the next letter makes a single completion, which shows its definition at once.
        Tape(saisie_, "z");
        EXPECT_EQ(box_->count(), 0);
        EXPECT_EQ(d.Prefixe(), "");
        Tape(saisie_, "y");
        EXPECT_EQ(Textes(d), std::vector<int32_t>{7});
        EXPECT_EQ(liste_->item(0)->text(), QStringLiteral("ZYTHUM n.m. Bière de l'Égypte ancienne."));

        // A cross-reference brings the one definition of the referenced word that names it.
        Tape(saisie_, "allez");
        EXPECT_EQ(Textes(d), (std::vector<int32_t>{1, 0}));
        EXPECT_EQ(liste_->item(0)->text(), QStringLiteral("ALLEZ forme de → aller."));

        // An unknown word shows nothing new; a single character clears the entry.
        Tape(saisie_, "al");
        Touche(saisie_, Qt::Key_Return);
        EXPECT_EQ(Textes(d), (std::vector<int32_t>{1, 0})) << "AL is no word";
        EXPECT_EQ(saisie_->text(), "");
        saisie_->setText("B");
        Controle<QPushButton>(&d, "BValideDico")->click();
        EXPECT_EQ(saisie_->text(), "");
        EXPECT_EQ(d.DernierMot(), "");
    });
}

// A definition file that cannot serve is told in a box titled "Attention", naming the file and why,
// once for each opening: the offsets or the texts when the window opens (its first page reads
// them), the numbers when a word is looked up. A pipe is never opened. A missing file, as before,
// leaves the list empty without a word.
TEST_F(Dictionnaire, FichierDeDefinitionsInutilisableDit) {
    enum class Pose { Rien, Absent, Dossier, Tube, Refuse };
    struct Cas {
        const char* fichier;
        Pose pose;
        const char* raison;  // nullptr: nothing told
        bool pageVide;       // the first page shows nothing
        bool motSansLigne;   // BOUT shows no definition
    };
    const Cas cas[] = {
        {"Razuvir.004", Pose::Rien, nullptr, false, false},
        {"Razuvir.003", Pose::Absent, nullptr, true, true},
        {"Razuvir.004", Pose::Absent, nullptr, false, true},
        {"Razuvir.003", Pose::Dossier, "c'est un dossier, pas un fichier", true, true},
        {"Razuvir.004", Pose::Tube, "c'est un tube nommé (FIFO), pas un fichier", false, true},
        {"Razuvir.002", Pose::Refuse, "accès refusé", true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.fichier) + " " + std::to_string(static_cast<int>(c.pose)));
        const std::string chemin = install_ / (std::string("Razuvir/") + c.fichier);
        std::unique_ptr<essais::TubeGuette> tube;
        std::unique_ptr<essais::EchecLecture> refus;
        switch (c.pose) {
            case Pose::Rien: break;
            case Pose::Absent: ASSERT_TRUE(std::filesystem::remove(chemin)); break;
            case Pose::Dossier: ASSERT_TRUE(essais::PoseFichierIllisible(chemin, essais::kFichiersIllisibles[0])); break;
            case Pose::Tube:
                tube = std::make_unique<essais::TubeGuette>(chemin);
                ASSERT_TRUE(tube->Pose());
                break;
            case Pose::Refuse: refus = std::make_unique<essais::EchecLecture>(EACCES, c.fichier); break;
        }
        essais_qt::MessagesEnregistres messages;
        std::vector<std::string> dits;
        Consulte([&](TDicLXD& d) {
            EXPECT_EQ(liste_->count() == 0, c.pageVide);
            Tape(saisie_, "bout");
            Touche(saisie_, Qt::Key_Return);
            EXPECT_EQ(d.Lignes().empty(), c.motSansLigne);
            // Looked up again: not told twice.
            Tape(saisie_, "bout");
            Touche(saisie_, Qt::Key_Return);
            if (c.raison != nullptr) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.demandes.empty(); }, 30000));
            }
            QCoreApplication::processEvents();
            dits = d.ProblemesDits();
        });
        if (c.raison == nullptr) {
            EXPECT_TRUE(messages.demandes.empty()) << messages.demandes[0].texte.toStdString();
            EXPECT_TRUE(dits.empty());
        } else {
            ASSERT_EQ(messages.demandes.size(), 1u);
            const std::string attendu = "Le fichier de définitions " +
                                        (std::filesystem::current_path() / "Razuvir" / c.fichier).string() +
                                        " n'a pas pu être lu : " + c.raison +
                                        ".\nLes définitions qu'il contient ne peuvent pas être affichées.";
            EXPECT_EQ(messages.demandes[0].texte.toStdString(), attendu);
            EXPECT_EQ(messages.demandes[0].titre, QStringLiteral("Attention"));
            EXPECT_EQ(messages.demandes[0].icone, plateforme::qt::IconeMessage::Avertissement);
            EXPECT_EQ(dits, std::vector<std::string>{attendu});
        }
        if (tube) {
            EXPECT_FALSE(tube->Fin()) << "tube ouvert";
        }
        // The next test case starts from whole files.
        refus.reset();
        std::error_code e;
        std::filesystem::remove_all(chemin, e);
        const auto source = definitions::SourceDefinitions::DuDossierInstall(install_.Chemin());
        ASSERT_EQ(definitions::EcritFichiersDefinitions(install_ / "Razuvir", essais_fenetres::Textes(), essais_fenetres::Numeros(),
                                                        essais_fenetres::Numeros(), source.graine),
                  definitions::CodeEcriture::Ok);
    }
}

// A definitions file damaged at two places is told once, by the first damage met: the later
// lookup that meets the other shows no second box.
TEST_F(Dictionnaire, FichierEndommageDeuxFoisDitUneFois) {
    ASSERT_TRUE(essais::PlacesImpossibles(install_ / "Razuvir/Razuvir.003", {5, 9}));
    essais_qt::MessagesEnregistres messages;
    std::vector<std::string> dits;
    Consulte([&](TDicLXD& d) {
        for (const char* mot : {"bout", "ubac", "bout"}) {
            Tape(saisie_, mot);
            Touche(saisie_, Qt::Key_Return);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.demandes.empty(); }, 30000)) << mot;
        }
        ASSERT_TRUE(essais_qt::EvenementsTraites());
        dits = d.ProblemesDits();
    });
    ASSERT_EQ(messages.demandes.size(), 1u) << messages.demandes.back().texte.toStdString();
    const std::string texte = messages.demandes[0].texte.toStdString();
    EXPECT_NE(texte.find("Razuvir.003 est endommagé"), std::string::npos) << texte;
    EXPECT_EQ(dits, std::vector<std::string>{texte});
}

TEST_F(Dictionnaire, TouchesRefuseesEtAccents) {
    struct Cas {
        char sansSon;
        size_t sons;
    } cas[] = {{0, 2}, {1, 0}};
    for (const Cas& c : cas) {
        Passe(c.sansSon);
        essais_qt::SonsEnregistres sons;
        Consulte([&](TDicLXD&) {
            Tape(saisie_, "u");
            ASSERT_EQ(box_->count(), 4);
            Tape(saisie_, QStringLiteral("éŒ"));
            EXPECT_EQ(saisie_->text(), "U") << "accented letters are ignored";
            EXPECT_TRUE(sons.joues.empty());
            Tape(saisie_, "5-");
            EXPECT_EQ(saisie_->text(), "U");
            EXPECT_EQ(box_->count(), 4);
            // Escape in the box closes the window.
            Touche(saisie_, Qt::Key_Escape);
            EXPECT_FALSE(essais_qt::FenetreOuverte<TDicLXD>()->isVisible());
        });
        EXPECT_EQ(sons.joues, std::vector<std::string>(c.sons, plateforme::qt::kSonAttention1)) << int(c.sansSon);
    }
}

TEST_F(Dictionnaire, PagesConsecutivesPartagentUneLigne) {
    Consulte([&](TDicLXD& d) {
        const int page = d.TaillePage();
        ASSERT_GT(page, 3);
        ASSERT_LT(2 * page, essais_fenetres::kNbTextes) << "the list needs three pages";
        auto* avant = Controle<QToolButton>(&d, "SBAvant");
        auto* apres = Controle<QToolButton>(&d, "SBApres");
        EXPECT_EQ(avant->toolTip(), QStringLiteral("page précédente"));
        EXPECT_EQ(apres->toolTip(), QStringLiteral("page suivante"));
        ASSERT_EQ(liste_->count(), page);
        EXPECT_EQ(d.Lignes().front().texte, 0);
        EXPECT_FALSE(avant->isEnabled());
        EXPECT_TRUE(apres->isEnabled());

        apres->click();
        EXPECT_EQ(d.Lignes().front().texte, page - 1);
        EXPECT_TRUE(avant->isEnabled());
        Touche(liste_, Qt::Key_PageDown);
        EXPECT_EQ(d.Lignes().front().texte, 2 * (page - 1));
        Touche(saisie_, Qt::Key_Up);
        EXPECT_EQ(d.Lignes().front().texte, page - 1);
        Touche(liste_, Qt::Key_Home);
        EXPECT_EQ(d.Lignes().front().texte, 0);

        while (apres->isEnabled()) apres->click();
        EXPECT_EQ(d.Lignes().back().texte, essais_fenetres::kNbTextes - 1);
        Touche(liste_, Qt::Key_End);
        EXPECT_EQ(d.Lignes().back().texte, essais_fenetres::kNbTextes - 1) << "no page past the last";
    });
}

TEST_F(Dictionnaire, VoirAvantEtApres) {
    Consulte([&](TDicLXD& d) {
        Tape(saisie_, "bout");
        Touche(saisie_, Qt::Key_Return);
        auto* oeil = Controle<QFrame>(&d, "CacheOeil");
        ASSERT_TRUE(oeil->isVisible());
        QTest::mouseClick(oeil, Qt::LeftButton);
        EXPECT_FALSE(oeil->isVisible());
        EXPECT_EQ(d.Lignes().front().texte, 4) << "the page starts at the definition";
        EXPECT_EQ(static_cast<int>(d.Lignes().size()), d.TaillePage());
        EXPECT_EQ(liste_->currentRow(), 0);
    });
}

TEST_F(Dictionnaire, BoutonsDeConjugaisonSuiventLaLigneEtOuvrentLaFenetre) {
    Consulte([&](TDicLXD& d) {
        auto* b1 = Controle<QPushButton>(&d, "BConjugue");
        auto* b2 = Controle<QPushButton>(&d, "BConjugue2");
        EXPECT_FALSE(b1->isEnabled());
        EXPECT_FALSE(b2->isEnabled());

        Tape(saisie_, "boute");
        Touche(saisie_, Qt::Key_Return);
        EXPECT_EQ(b1->text(), QStringLiteral("&Tableau n° : 12"));
        EXPECT_EQ(b2->text(), QStringLiteral("T&ableau n° : 34"));
        EXPECT_TRUE(b1->isEnabled() && b2->isEnabled());

        // A line that is not a verb line, then the verb line of the cross-reference.
        Tape(saisie_, QStringLiteral("ete"));
        Touche(saisie_, Qt::Key_Return);
        ASSERT_EQ(liste_->count(), 2);
        EXPECT_EQ(b1->text(), QStringLiteral("Tableau de conjugaison"));
        EXPECT_FALSE(b1->isEnabled() || b2->isEnabled());
        liste_->setCurrentRow(1);
        EXPECT_EQ(b1->text(), QStringLiteral("&Tableau n° : 3"));
        EXPECT_EQ(b2->text(), QStringLiteral("Tableau de conjugaison"));

        // LEVE: the verb LEVER, table 11, with the searched form in bold.
        Tape(saisie_, "leve");
        Touche(saisie_, Qt::Key_Return);
        ASSERT_TRUE(b1->isEnabled());
        bool ouverte = false;
        essais_qt::PendantModal([&] {
            auto* conjugaison = essais_qt::FenetreOuverte<TConjugaison>();
            ASSERT_NE(conjugaison, nullptr);
            ouverte = true;
            EXPECT_EQ(Controle<QLabel>(conjugaison, "Titre")->text(), "11 : LEVER");
            auto* je = Controle<QLabel>(conjugaison, "IndPrJe");
            EXPECT_EQ(je->text(), QStringLiteral("je lève"));
            EXPECT_TRUE(je->font().bold());
            EXPECT_FALSE(Controle<QLabel>(conjugaison, "IndImpJe")->font().bold());
            Controle<QPushButton>(conjugaison, "BoutonFermer")->click();
        });
        b1->click();
        EXPECT_TRUE(ouverte);
        EXPECT_EQ(essais_qt::FenetreOuverte<TConjugaison>(), nullptr);
        EXPECT_EQ(conjugaison::EtatRuriva().verbe, "LEVER");
        EXPECT_EQ(conjugaison::EtatRuriva().PremierTableau(), 11);
    });
}

TEST_F(Dictionnaire, SansFichiersDeDefinitions) {
    for (const char* f : {"Razuvir/Razuvir.002", "Razuvir/Razuvir.003", "Razuvir/Razuvir.004"})
        std::remove(f);
    Consulte([&](TDicLXD& d) {
        EXPECT_EQ(d.NombreTextes(), 0);
        EXPECT_EQ(liste_->count(), 0);
        EXPECT_FALSE(Controle<QToolButton>(&d, "SBApres")->isEnabled());
        Tape(saisie_, "bout");
        Touche(saisie_, Qt::Key_Return);
        EXPECT_EQ(liste_->count(), 0);
        EXPECT_EQ(saisie_->text(), "");
    });
}

// Opened before any list was handed over: nothing to complete or number, nothing breaks.
TEST_F(Dictionnaire, SansListeTransmise) {
    PasseVariable(nullptr, 0, nullptr, nullptr, nullptr, 0);
    Consulte([&](TDicLXD& d) {
        Tape(saisie_, "bout");
        EXPECT_EQ(box_->count(), 0);
        EXPECT_EQ(saisie_->text(), "BOUT");
        QTest::keyClick(saisie_, Qt::Key_Return);
        EXPECT_EQ(saisie_->text(), "");
        EXPECT_EQ(static_cast<int>(d.Lignes().size()), d.TaillePage()) << "no word shown; the texts still page";
        EXPECT_EQ(d.Lignes().front().texte, 0);
    });
}

// Called from a window on the second screen, the consultation opens maximised on that screen.
class DictionnaireDeuxEcrans : public Dictionnaire {
protected:
    void SetUp() override {
        essais_qt::DeuxEcransHorsEcran();  // before the application
        Dictionnaire::SetUp();
    }
    // The calling window, shown and active at `place`, on the screen named `ecran`.
    static void MontreAppelant(QWidget& appelant, QPoint place, const char* ecran) {
        appelant.setGeometry(QRect(place, QSize(400, 300)));
        appelant.show();
        appelant.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&appelant, 30000));
        ASSERT_EQ(appelant.screen()->name(), QString::fromLatin1(ecran));
    }
};

TEST_F(DictionnaireDeuxEcrans, OuvertSurLEcranDeLAppelant) {
    QWidget appelant;
    ASSERT_NO_FATAL_FAILURE(MontreAppelant(appelant, QPoint(1400, 100), "Tableau"));
    Consulte([&](TDicLXD& d) {
        EXPECT_TRUE(d.isMaximized());
        EXPECT_EQ(d.screen()->name(), QStringLiteral("Tableau"));
        EXPECT_TRUE(appelant.screen()->geometry().contains(d.geometry().center()));
    });
}

// On a 1280-pixel screen the "Voir" panel takes a row of its own: the list shrinks when it shows
// and grows back when it hides, and still shows the definition, then the page it asked for.
TEST_F(DictionnaireDeuxEcrans, VoirAvantEtApresSurUnEcranEtroit) {
    QWidget appelant;
    ASSERT_NO_FATAL_FAILURE(MontreAppelant(appelant, QPoint(100, 100), "Principal"));
    Consulte([&](TDicLXD& d) {
        Tape(saisie_, "bout");
        Touche(saisie_, Qt::Key_Return);
        auto* oeil = Controle<QFrame>(&d, "CacheOeil");
        ASSERT_TRUE(oeil->isVisible());
        QApplication::processEvents();  // laid out: the list at its new height
        ASSERT_GE(oeil->mapTo(&d, QPoint(0, 0)).y(), box_->mapTo(&d, QPoint(0, box_->height())).y()) << "a row of its own";
        EXPECT_EQ(Textes(d), std::vector<int32_t>{4}) << "the definition stays";
        EXPECT_EQ(liste_->currentRow(), 0);
        QTest::mouseClick(oeil, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(oeil->isVisible());
        ASSERT_FALSE(d.Lignes().empty());
        EXPECT_EQ(d.Lignes().front().texte, 4) << "the page starts at the definition";
        EXPECT_EQ(d.TaillePage(), consultation::TaillePage(liste_->viewport()->height())) << "a page of the list's height";
        EXPECT_EQ(static_cast<int>(d.Lignes().size()), d.TaillePage());
        EXPECT_EQ(liste_->currentRow(), 0);
    });
}

// After a search the "Voir avant... et après" panel joins the input row: on a screen narrower
// than that row the window stays within the screen, and every caption of the row stays whole.
TEST_F(DictionnaireDeuxEcrans, ApresUneRechercheLaFenetreTientDansLEcran) {
    QWidget appelant;
    ASSERT_NO_FATAL_FAILURE(MontreAppelant(appelant, QPoint(100, 100), "Principal"));
    Consulte([&](TDicLXD& d) {
        const QRect ecran = appelant.screen()->availableGeometry();
        Tape(saisie_, "allez");
        Touche(saisie_, Qt::Key_Return);
        auto* oeil = Controle<QFrame>(&d, "CacheOeil");
        ASSERT_TRUE(oeil->isVisible());
        QApplication::processEvents();
        const int cadre = d.frameGeometry().width() - d.width();
        EXPECT_LE(d.minimumSizeHint().width() + cadre, ecran.width()) << "the least width of the window";
        EXPECT_TRUE(ecran.contains(d.frameGeometry())) << d.frameGeometry().width() << " > " << ecran.width();
        const QRect visible = d.rect();
        for (QWidget* w : Controle<QFrame>(&d, "PanneauSaisie")->findChildren<QWidget*>()) {
            if (!w->isVisible() || (qobject_cast<QLabel*>(w) == nullptr && qobject_cast<QAbstractButton*>(w) == nullptr))
                continue;
            const QString nom = w->objectName().isEmpty() ? w->property("text").toString() : w->objectName();
            EXPECT_GE(w->width(), w->minimumSizeHint().width()) << nom.toStdString();
            EXPECT_TRUE(visible.contains(QRect(w->mapTo(&d, QPoint(0, 0)), w->size()))) << nom.toStdString();
            if (auto* l = qobject_cast<QLabel*>(w); l != nullptr && !l->text().isEmpty()) {
                EXPECT_GE(l->contentsRect().width(), l->fontMetrics().horizontalAdvance(l->text())) << nom.toStdString();
            }
        }
    });
}

}  // namespace
