// The run's found and missed draws on every road that ends draws or merges them: a draw's end, a
// session's end whose pseudo is being asked, an option change (with or without a new list played
// after it), a regular close, a close whose second write fails, the list of draws played to its
// end; each road stopped there as a kill stops it (the files as they stand), for every source of
// draws, with and without the automatic management of the missed draws. Started again, each
// road is held to the same checks: the found and missed files hold exactly the run's draws
// merged by the source each was played from, each once, nothing lost; nothing is left waiting;
// the list of draws to search on disk is the one the run had, counted by the block; a close of
// the new run merges nothing again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "pelorn/entrainement/changement_options.h"
#include "pelorn/entrainement/fin_session.h"
#include "pelorn/entrainement/preparation_liste.h"
#include "tests/outils/aides_essais.h"
#include "tests/pelorn/entrainement/fixture_pelorn.h"
#include "tests/plateforme/echec_ecriture.h"

using namespace pelorn;
namespace fs = std::filesystem;

namespace {

using Liste = std::vector<std::string>;

// The list of the run: missed (abandoned), found (its only word AIDER), and a third one.
constexpr const char* kRate = "AEEMR";
constexpr const char* kTrouve = "ADEIR";
constexpr const char* kTroisieme = "AEEIM";
const Liste kTravail = {kRate, kTrouve, kTroisieme};
// The saved lists before the run: the found draw is among the missed ones.
const Liste kRatesAvant = {"ADEIR", "AEIM", "AEIMR"};
const Liste kTrouvesAvant = {"AEIMR"};
const Liste kFavoris = {"AEIMR"};
const Liste kPerso = {"ADEIR"};
const Liste kPrepares = {"AEIMR", "ADEIR"};

// The merge as the close makes it, by the source played (the model the files are held to).
void Fusionne(uint8_t source, bool gestionAuto, const Liste& trouvesRun, const Liste& ratesRun, Liste& rates, Liste& trouves) {
    auto contient = [](const Liste& l, const std::string& d) { return std::find(l.begin(), l.end(), d) != l.end(); };
    if (source != 1 && source != 3)
        for (const std::string& d : trouvesRun) {
            if (source == 2 && gestionAuto)
                if (const auto it = std::find(rates.begin(), rates.end(), d); it != rates.end()) rates.erase(it);
            if (!contient(trouves, d)) trouves.push_back(d);
        }
    if (source != 1 && source != 2)
        for (const std::string& d : ratesRun)
            if (!contient(rates, d)) rates.push_back(d);
}

// One install folder and word engine for every case; each case writes its own files in it.
struct Installation {
    essais_pelorn::InstallFixture f;
    MoteurMots moteur{f.Dossier()};
    static Installation& Commune() {
        static Installation i;
        return i;
    }
};

// One run of the trainer's logic on the folder, as the window's start makes it: the end of a
// session a stop cut in two carried out, the block read, the saved lists read and the run's
// draws a stop left waiting merged, the list of draws to search read back.
struct Lancement {
    const essais_pelorn::InstallFixture& f = Installation::Commune().f;
    MoteurMots& moteur = Installation::Commune().moteur;
    ParametresPelorn parametres{f / "Param\xC3\xA8tres/Standard.Trivo"};
    ListesPelorn listes{f.Dossier()};
    ScoreSession score;
    bool gestionAuto = true;
    std::function<void()> auPseudo = [] {};
    std::unique_ptr<ContexteCycle> c;
    std::unique_ptr<CycleTirage> cycle;

    explicit Lancement(bool gestionAutoRates = true) : gestionAuto(gestionAutoRates) {
        ReprendFinSession(f / kFichierScores, parametres);
        parametres.Lit();
        listes.favoris.Lit();
        listes.rates.Lit();
        listes.trouves.Lit();
        listes.ReprendSessionEnAttente();
        listes.perso = kPerso;
        listes.LitTravail();
        c = std::make_unique<ContexteCycle>(ContexteCycle{moteur, parametres, listes, score});
        c->cheminScores = f / kFichierScores;
        c->demandePseudo = [this]() -> std::optional<std::string> {
            auPseudo();
            return "Alice";
        };
        c->gestionAutoRates = [this] { return gestionAuto; };
        cycle = std::make_unique<CycleTirage>(*c);
    }
    // The regular close's writes, in their order.
    void Ferme() {
        parametres.Ecrit();
        listes.EcritTravail();
        listes.favoris.Ecrit();
        listes.rates.Ecrit();
        listes.trouves.Ecrit();
        listes.FusionneListes(parametres.bloc.Octet(champ::Source), gestionAuto);
    }
    void Abandonne() {
        ASSERT_TRUE(cycle->NouveauTirage());
        cycle->Abandon();
    }
    void Trouve(const char* tirage, const char* mots) {
        ASSERT_TRUE(cycle->NouveauTirage());
        ASSERT_EQ(cycle->Tirage(), tirage);
        for (const char* m = mots; *m != 0; ++m) cycle->Touche(*m);
        ASSERT_FALSE(cycle->EnCours());
    }
};

// The folder's files (below Trivo and Paramètres, hidden ones included), to stop a run where a
// kill would: the files as they stand at that moment.
using Instantane = std::map<std::string, std::vector<uint8_t>>;
Instantane Prend(const essais_pelorn::InstallFixture& f) {
    Instantane i;
    for (const char* d : {"Trivo", "Param\xC3\xA8tres"})
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(f / d))
            if (e.is_regular_file() && !e.is_symlink()) i[e.path().string()] = essais::LitFichier(e.path().string());
    return i;
}
void Remet(const essais_pelorn::InstallFixture& f, const Instantane& i) {
    for (const char* d : {"Trivo", "Param\xC3\xA8tres"}) {
        std::vector<fs::path> fichiers;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(f / d))
            if (e.is_regular_file() && !e.is_symlink()) fichiers.push_back(e.path());
        for (const fs::path& p : fichiers) fs::remove(p);
    }
    for (const auto& [chemin, octets] : i) essais::EcritFichier(chemin, octets);
}

// The folder before each case: the saved lists, the prepared files, the list of the run, the block.
void Prepare(const essais_pelorn::InstallFixture& f, uint8_t source) {
    for (const char* d : {"Trivo", "Param\xC3\xA8tres"})
        for (const fs::directory_entry& e : fs::directory_iterator(f / d))
            if (e.is_regular_file()) fs::remove(e.path());
    ASSERT_TRUE(pelorn::EcritListe(f / kFichierRates, kRatesAvant));
    ASSERT_TRUE(pelorn::EcritListe(f / kFichierTrouves, kTrouvesAvant));
    ASSERT_TRUE(pelorn::EcritListe(f / kFichierFavoris, kFavoris));
    fs::create_directories(f / "Trivo/LXD8 Complet");
    ASSERT_TRUE(pelorn::EcritListe(f / NomFichierPrepare(0, false, 0, 5), kPrepares));
    essais_pelorn::PrepareSeance(f, kTravail, 1, 5, 5, [source](BlocParametres& b) {
        b.FixeOctet(champ::Source, source);
        b.FixeEntier(champ::NbPossibles, 3);
    });
}

Liste ListeSurDisque(const essais_pelorn::InstallFixture& f, const char* nom) {
    Liste l;
    pelorn::LitListe(f / nom, l);
    return l;
}

// What a road leaves: the found and missed files it is to end with, once started again.
struct Attendu {
    Liste rates = kRatesAvant, trouves = kTrouvesAvant;
};

struct Route {
    const char* nom;
    // Plays the road on `r` (source `source`, management `gestionAuto`), stops it as a kill does
    // (returns the files as they stand at the kill), and says what the files are to hold.
    std::function<Instantane(Lancement& r, uint8_t source, bool gestionAuto, Attendu& a)> joue;
};

// The new source of a change: every other source in turn.
uint8_t Autre(uint8_t source) { return static_cast<uint8_t>((source + 1) % 5); }

const Route kRoutes[] = {
    {"tué après un tirage raté",
     [](Lancement& r, uint8_t source, bool g, Attendu& a) {
         r.Abandonne();
         Fusionne(source, g, {}, {kRate}, a.rates, a.trouves);
         return Prend(r.f);
     }},
    {"tué après un tirage raté et un trouvé",
     [](Lancement& r, uint8_t source, bool g, Attendu& a) {
         r.Abandonne();
         r.Trouve(kTrouve, "AIDER");
         Fusionne(source, g, {kTrouve}, {kRate}, a.rates, a.trouves);
         return Prend(r.f);
     }},
    {"tué pendant un tirage",
     [](Lancement& r, uint8_t source, bool g, Attendu& a) {
         r.Abandonne();
         r.Trouve(kTrouve, "AIDER");
         EXPECT_TRUE(r.cycle->NouveauTirage());
         Fusionne(source, g, {kTrouve}, {kRate}, a.rates, a.trouves);
         return Prend(r.f);
     }},
    {"tué pendant le pseudo de la fin de séance",
     [](Lancement& r, uint8_t source, bool g, Attendu& a) {
         Instantane tue;
         r.auPseudo = [&] { tue = Prend(r.f); };
         r.Abandonne();
         r.Trouve(kTrouve, "AIDER");
         r.Abandonne();  // the session's words: its pseudo asked
         EXPECT_FALSE(tue.empty()) << "pas de pseudo demandé";
         Fusionne(source, g, {kTrouve}, {kRate, kTroisieme}, a.rates, a.trouves);
         return tue;
     }},
    {"liste jouée jusqu'au bout, tué",
     [](Lancement& r, uint8_t source, bool g, Attendu& a) {
         r.Abandonne();
         r.Abandonne();
         r.Abandonne();
         EXPECT_FALSE(r.cycle->NouveauTirage());
         Fusionne(source, g, {}, {kRate, kTrouve, kTroisieme}, a.rates, a.trouves);
         return Prend(r.f);
     }},
    {"fermeture",
     [](Lancement& r, uint8_t source, bool g, Attendu& a) {
         r.Abandonne();
         r.Trouve(kTrouve, "AIDER");
         r.Ferme();
         Fusionne(source, g, {kTrouve}, {kRate}, a.rates, a.trouves);
         return Prend(r.f);
     }},
    {"fermeture dont la seconde écriture échoue, tué",
     [](Lancement& r, uint8_t source, bool g, Attendu& a) {
         r.Abandonne();
         r.Trouve(kTrouve, "AIDER");
         {
             // The found file written, the missed one refused: the run stops between the two.
             essais::EchecEcriture disque(ENOSPC, "tirages rat");
             r.Ferme();
         }
         plateforme::OublieEchecs();
         Fusionne(source, g, {kTrouve}, {kRate}, a.rates, a.trouves);
         return Prend(r.f);
     }},
    {"changement de source, tué avant OUI",
     [](Lancement& r, uint8_t source, bool g, Attendu& a) {
         r.Abandonne();
         r.Trouve(kTrouve, "AIDER");
         ChangementOptions changement;
         changement.Modifie(*r.cycle, *r.c, g, {}, [source](BlocParametres& b) { b.FixeOctet(champ::Source, Autre(source)); });
         Fusionne(source, g, {kTrouve}, {kRate}, a.rates, a.trouves);
         return Prend(r.f);
     }},
    {"changement de source, OUI, un tirage de la nouvelle liste raté, tué",
     [](Lancement& r, uint8_t source, bool g, Attendu& a) {
         r.Abandonne();
         r.Trouve(kTrouve, "AIDER");
         ChangementOptions changement;
         changement.Modifie(*r.cycle, *r.c, g, {}, [source](BlocParametres& b) { b.FixeOctet(champ::Source, Autre(source)); });
         EXPECT_TRUE(changement.Valide(*r.c, g).listeRenouvelee);
         Fusionne(source, g, {kTrouve}, {kRate}, a.rates, a.trouves);
         EXPECT_TRUE(r.cycle->NouveauTirage());
         const std::string nouveau = r.cycle->Tirage();
         r.cycle->Abandon();
         Fusionne(Autre(source), g, {}, {nouveau}, a.rates, a.trouves);
         return Prend(r.f);
     }},
};

}  // namespace

TEST(SessionEnAttente, ChaqueRouteTueeOuFermeeGardeChaqueTirageUneFois) {
    const essais_pelorn::InstallFixture& f = Installation::Commune().f;
    ASSERT_EQ(Installation::Commune().moteur.Charge(kBaseComplete), CodeChargement::Ok);
    for (const Route& route : kRoutes)
        for (uint8_t source = 0; source < 5; ++source)
            for (const bool gestionAuto : {true, false}) {
                SCOPED_TRACE(testing::Message() << route.nom << ", source " << int(source)
                                                << (gestionAuto ? ", gestion automatique" : ""));
                Prepare(f, source);
                if (HasFatalFailure()) return;
                Attendu a;
                Liste travail;
                {
                    Lancement r(gestionAuto);
                    const Instantane tue = route.joue(r, source, gestionAuto, a);
                    if (HasFatalFailure()) return;
                    travail = r.listes.travail;
                    r.cycle.reset();
                    Remet(f, tue);
                }
                // Started again on the files the stop left.
                Lancement relance;
                EXPECT_EQ(ListeSurDisque(f, kFichierRates), a.rates);
                EXPECT_EQ(ListeSurDisque(f, kFichierTrouves), a.trouves);
                EXPECT_EQ(relance.listes.rates.lignes, a.rates);
                EXPECT_EQ(relance.listes.trouves.lignes, a.trouves);
                EXPECT_TRUE(relance.listes.trouvesSession.empty());
                EXPECT_TRUE(relance.listes.ratesSession.empty());
                EXPECT_FALSE(fs::exists(relance.listes.CheminSessionEnAttente())) << "des tirages attendent encore";
                // The list of draws to search on disk is the run's, as its block counts it.
                EXPECT_EQ(relance.listes.travail, travail);
                EXPECT_EQ(relance.parametres.bloc.Entier(champ::NbRestants), static_cast<int32_t>(travail.size()));
                // The run started again closes without merging anything a second time.
                relance.Ferme();
                EXPECT_EQ(ListeSurDisque(f, kFichierRates), a.rates);
                EXPECT_EQ(ListeSurDisque(f, kFichierTrouves), a.trouves);
            }
}

// The record of the draws waiting: read back as written; anything else is not taken.
TEST(SessionEnAttente, EnregistrementLuTelQuEcrit) {
    const SessionEnAttente s{2, false, {"ADEIR", "AB?"}, {"AEEMR"}};
    const std::optional<SessionEnAttente> lu = SessionEnAttente::Decode(s.Encode());
    ASSERT_TRUE(lu.has_value());
    EXPECT_EQ(lu->source, 2);
    EXPECT_FALSE(lu->gestionAutoRates);
    EXPECT_EQ(lu->trouves, (Liste{"ADEIR", "AB?"}));
    EXPECT_EQ(lu->rates, Liste{"AEEMR"});
    const std::string texte = s.Encode();
    for (const std::string& abime : {texte.substr(0, 10), texte + "X=ABC\r\n", texte + "T=abc\r\n", std::string("source=2\r\n"),
                                     std::string("Pelorn session 1\r\nsource=5\r\nauto=1\r\nT=ABC\r\n")})
        EXPECT_FALSE(SessionEnAttente::Decode(abime).has_value()) << abime;
}

// A damaged record is removed at start and merges nothing.
TEST(SessionEnAttente, EnregistrementAbimeRetire) {
    essais::DossierTemporaire d;
    fs::create_directories(d / "Trivo");
    ListesPelorn l(d.Chemin());
    ASSERT_TRUE(pelorn::EcritListe(l.rates.chemin, {"ABC"}));
    const std::string abime = "Pelorn session 1\r\nsource=0\r\nauto=1\r\nR=a\xE9\r\n";
    essais::EcritFichier(l.CheminSessionEnAttente(), std::vector<uint8_t>(abime.begin(), abime.end()));
    l.rates.Lit();
    l.ReprendSessionEnAttente();
    EXPECT_FALSE(fs::exists(l.CheminSessionEnAttente()));
    EXPECT_EQ(l.rates.lignes, Liste{"ABC"});
    EXPECT_TRUE(l.ratesSession.empty());
}

// A record of the draws waiting that the disk refuses is told once; once the draws are merged it
// is no longer among the files to write (the close would ask to try it again for nothing).
TEST(SessionEnAttente, EnregistrementRefuseOublieUneFoisFusionne) {
    essais::DossierTemporaire d;
    fs::create_directories(d / "Trivo");
    ListesPelorn l(d.Chemin());
    l.rates.Lit();
    l.trouves.Lit();
    l.trouvesSession = {"ADEIR"};
    l.ratesSession = {"AEEMR"};
    plateforme::OublieEchecs();
    {
        essais::EchecEcriture disque(ENOSPC, ".Tirages");
        EXPECT_FALSE(l.EcritSessionEnAttente(0, true));
    }
    EXPECT_EQ(plateforme::FichiersNonEcrits(), std::vector<std::string>{l.CheminSessionEnAttente()});
    l.FusionneListes(0, true);
    EXPECT_TRUE(plateforme::FichiersNonEcrits().empty());
    EXPECT_EQ(l.trouves.lignes, Liste{"ADEIR"});
    EXPECT_EQ(l.rates.lignes, Liste{"AEEMR"});
}
