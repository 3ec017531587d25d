// The close of the arbiter's program while its game cannot be written: every answer to the
// failure's question, the window closed by its close box. The program closes only on a game
// written (here or elsewhere) or on "Quitter sans enregistrer" confirmed; the old file stays
// whole until then.
#include <QMessageBox>

#include "plateforme/fichiers.h"
#include "tests/arbitrage/session/fenetres/aides_zozodurad.h"
#include "tests/plateforme/echec_ecriture.h"
#include "tests/arbitrage/session/fenetres/acces_session.h"

namespace {

using namespace essais_zozodurad;
using B = QMessageBox::StandardButton;

// Answers each box through `reponse`, and keeps the questions.
class Repondeur : public plateforme::qt::ServiceMessages {
public:
    explicit Repondeur(std::function<B(const plateforme::qt::DemandeMessage&)> r) : reponse_(std::move(r)) {
        plateforme::qt::FixeServiceMessages(this);
    }
    ~Repondeur() override { plateforme::qt::FixeServiceMessages(nullptr); }
    B Affiche(const plateforme::qt::DemandeMessage& d) override {
        demandes.push_back(d);
        return reponse_(d);
    }
    std::vector<plateforme::qt::DemandeMessage> demandes;

private:
    std::function<B(const plateforme::qt::DemandeMessage&)> reponse_;
};

TEST(FermetureEchec, LaFenetreNeSeFermeQueSurUnChoixDeLArbitre) {
    const struct {
        const char* nom;
        std::vector<B> reponses;  // after "Quitter ?" OK, in order; the disk gets room on the last Retry
        bool ferme;
        bool ecrite;   // the game is in its own file at the end
        bool ailleurs; // ... or in the one chosen in the save dialog
    } cas[] = {
        {"Annuler", {B::Cancel}, false, false, false},
        {"Réessayer, toujours plein, puis Annuler", {B::Retry, B::Cancel}, false, false, false},
        {"Quitter sans enregistrer, puis Non", {B::Discard, B::No, B::Cancel}, false, false, false},
        {"Quitter sans enregistrer, puis Oui", {B::Discard, B::Yes}, true, false, false},
        {"Réessayer quand le disque a de la place", {B::Retry}, true, true, false},
        {"Enregistrer ailleurs", {B::Save}, true, false, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        DossierProgramme d;
        SANS_DONNEES_PASSE(d);
        fs::create_directories(d / "Secours");
        const auto ancien = plateforme::LitFichier(d / kPartieEssai);
        ASSERT_TRUE(ancien);
        essais::EchecEcriture disque(ENOSPC, "/Parties/");
        size_t suivante = 0;
        bool questionEchec = false;
        Repondeur r([&](const plateforme::qt::DemandeMessage& q) {
            if (q.texte == "Quitter l'Zozodurad ?") return B::Ok;
            if (q.titre == QString::fromUtf8(plateforme::kTitreEchecEcriture)) return B::Ok;  // the failure, told once
            questionEchec = questionEchec || q.texte.contains("Le disque est plein");
            if (suivante >= c.reponses.size()) return B::Cancel;
            const B b = c.reponses[suivante++];
            if (b == B::Retry && suivante == c.reponses.size() && c.ferme) disque.Change(0);
            return b;
        });
        Lancement l(d);
        ASSERT_EQ(l.code, 0);
        l.Fenetre().AutoSave().stop();
        l.Session().demandeNomPartie = [&](bool, const std::string&, int) {
            return std::optional<std::string>(d / "Secours/Sauvée");
        };
        // A change of the arbiter's (a table renamed) that the full disk cannot take.
        std::strcpy(AccesSession::PartieDe(l.Session()).tables[0].nom, "Nouveau nom");
        l.Session().SauvePartie();
        EXPECT_TRUE(l.Session().Fichiers().PartieNonEnregistree());
        l.Fenetre().show();
        l.Fenetre().close();
        EXPECT_EQ(!l.Fenetre().isVisible(), c.ferme);
        EXPECT_TRUE(questionEchec);
        EXPECT_EQ(suivante, c.reponses.size()) << "every answer asked for";
        const auto apres = plateforme::LitFichier(d / kPartieEssai);
        EXPECT_EQ(apres != ancien, c.ecrite);
        EXPECT_EQ(fs::exists(d / "Secours/Sauvée.CLP"), c.ailleurs);
        if (c.ecrite || c.ailleurs) {
            auto relue = std::make_unique<Partie>();
            const std::string f = d / (c.ecrite ? kPartieEssai : "Secours/Sauvée.CLP");
            ASSERT_EQ(relue->LitFichier(f.c_str()), kPartieLue);
            EXPECT_STREQ(relue->tables[0].nom, "Nouveau nom");
        }
        if (!c.ferme) {
            EXPECT_STREQ(l.Session().PartieEnCours().tables[0].nom, "Nouveau nom") << "the change stays in memory";
            // Back at work, the window closes once the disk has room.
            disque.Change(0);
            l.Fenetre().close();
            EXPECT_FALSE(l.Fenetre().isVisible());
        }
    }
}

// A close on a read-only install, the game changed since its last save: the game's failure is told
// once, by the close's question; the settings and the parameters, which the close writes last,
// say what the close loses, not what would stay in memory of a program that ends.
TEST(FermetureEchec, UneInstallationEnLectureSeuleDitCeQueLaFermeturePerd) {
    DossierProgramme d;
    SANS_DONNEES_PASSE(d);
    Repondeur r([](const plateforme::qt::DemandeMessage& q) {
        if (q.texte == "Quitter l'Zozodurad ?") return B::Ok;
        if (q.texte.startsWith(QString::fromUtf8("Quitter sans enregistrer la partie ?"))) return B::Yes;
        if (q.boutons & B::Discard) return B::Discard;
        return B::Ok;
    });
    Lancement l(d);
    ASSERT_EQ(l.code, 0);
    l.Fenetre().AutoSave().stop();
    essais::EchecEcriture lectureSeule(EROFS, d.Chemin());
    std::strcpy(AccesSession::PartieDe(l.Session()).tables[0].nom, "Nouveau nom");
    l.Session().Fichiers().partieModifiee = true;
    r.demandes.clear();
    l.Fenetre().show();
    l.Fenetre().close();
    EXPECT_FALSE(l.Fenetre().isVisible());
    std::vector<QString> echecs;
    int questions = 0;
    for (const auto& q : r.demandes) {
        if (q.boutons & B::Discard) ++questions;
        if (q.titre == QString::fromUtf8(plateforme::kTitreEchecEcriture)) echecs.push_back(q.texte);
    }
    EXPECT_EQ(questions, 1);
    ASSERT_FALSE(echecs.empty());
    for (const QString& e : echecs) {
        SCOPED_TRACE(e.toStdString());
        EXPECT_FALSE(e.contains(QString::fromUtf8("en mémoire"))) << "the program ends";
        EXPECT_FALSE(e.contains(QString::fromStdString(kPartieEssai))) << "the game's failure told by the question";
    }
    const auto dit = [&](const char* suite) {
        return std::any_of(echecs.begin(), echecs.end(), [&](const QString& e) { return e.endsWith(QString::fromUtf8(suite)); });
    };
    EXPECT_TRUE(dit(zozodurad::fichiers::kSuiteReglagesPerdus));
    EXPECT_TRUE(dit(zozodurad::fichiers::kSuiteParametresPerdus));
}

}  // namespace
