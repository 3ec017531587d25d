// The run's found and missed draws on every road that ends draws or merges them: a draw's end, a
// session's end whose pseudo is being asked, a draw in play (killed, or the program closed, or
// ended by a change of level or of options), an option change (with or without a new list played
// after it, or cancelled), the missed file emptied during the run, a regular close, a close whose
// second write fails, the list of draws played to its end; each road stopped there as a kill
// stops it (the files as they stand), for every source of draws, with and without the automatic
// management of the missed draws. Started again, each road is held to the same checks: the found
// and missed files hold exactly the run's draws merged by the source each was played from, each
// once, nothing lost; nothing is left waiting; the list of draws to search on disk is the one the
// run had (a draw a kill caught in play back in it, neither it nor its words counted; a close
// keeps the session as it stands), counted by the block; a close of the new run merges nothing
// again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>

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
    // With `differe`, the writes a window makes once the draw is painted wait in `differees`
    // until the road runs them (EcritDifferees); else they are made at once.
    bool differe = false;
    std::vector<std::function<void()>> differees;
    std::unique_ptr<ContexteCycle> c;
    std::unique_ptr<CycleTirage> cycle;

    explicit Lancement(bool gestionAutoRates = true) : gestionAuto(gestionAutoRates) {
        ReprendFinSession(f / kFichierScores, parametres);
        parametres.Lit();
        ReprendTirageEnJeu(listes, parametres);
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
        c->differe = [this](std::function<void()> travail) {
            if (differe) differees.push_back(std::move(travail));
            else travail();
        };
        cycle = std::make_unique<CycleTirage>(*c);
    }
    void EcritDifferees() {
        for (const std::function<void()>& t : std::exchange(differees, {})) t();
    }
    // The regular close's writes, in their order: the session as it stands (a draw in play taken
    // and counted), the record of the draw in play gone once everything is written.
    void Ferme() {
        listes.enJeu.reset();
        parametres.Ecrit();
        listes.EcritTravail();
        listes.favoris.Ecrit();
        listes.rates.Ecrit();
        listes.trouves.Ecrit();
        listes.FusionneListes(parametres.bloc.Octet(champ::Source), gestionAuto);
        if (plateforme::FichiersNonEcrits().empty()) listes.RetireTirageEnJeu();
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
    // The list of draws to search, when it is not the run's as it stood in memory (a draw in play
    // is back in it); the session's words and the draws searched the block counts, when the road
    // says.
    std::optional<Liste> travail;
    std::optional<int32_t> mots, cherches;
};

struct Route {
    const char* nom;
    // Plays the road on `r` (source `source`, management `gestionAuto`), stops it as a kill does
    // (returns the files as they stand at the kill), and says what the files are to hold.
    std::function<Instantane(Lancement& r, uint8_t source, bool gestionAuto, Attendu& a)> joue;
};

// The new source of a change: every other source in turn.
uint8_t Autre(uint8_t source) { return static_cast<uint8_t>((source + 1) % 5); }

// Runs `etape` and stops it as a kill would just before its first write of the list of draws to
// search begins: the files as they stand then.
Instantane TueAvantListe(Lancement& r, const std::function<void()>& etape) {
    std::optional<Instantane> tue;
    plateforme::InjecteEchecEcriture([&](const std::string& chemin) {
        if (!tue && chemin.find("chercher") != std::string::npos) tue = Prend(r.f);
        return 0;
    });
    etape();
    plateforme::InjecteEchecEcriture({});
    EXPECT_TRUE(tue.has_value()) << "la liste des tirages à chercher n'a pas été écrite";
    return tue.value_or(Prend(r.f));
}

// As in the window: the writes of each draw's start and end once it is painted; the first draw
// missed (no word: no session recorded), the second taken, its start saved.
void DeuxiemeTirageEnJeu(Lancement& r) {
    r.differe = true;
    r.Abandonne();
    r.EcritDifferees();
    EXPECT_TRUE(r.cycle->NouveauTirage());
    EXPECT_EQ(r.cycle->Tirage(), kTrouve);
    r.EcritDifferees();
}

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
         EXPECT_EQ(r.cycle->Tirage(), kTroisieme);
         Fusionne(source, g, {kTrouve}, {kRate}, a.rates, a.trouves);
         // The draw in play is still to search, not counted; the session has the word of the draw
         // before.
         a.travail = Liste{kTroisieme};
         a.mots = 1;
         a.cherches = 1 + 2;
         return Prend(r.f);
     }},
    {"fermé pendant un tirage",
     [](Lancement& r, uint8_t source, bool g, Attendu& a) {
         r.Abandonne();
         r.Trouve(kTrouve, "AIDER");
         EXPECT_TRUE(r.cycle->NouveauTirage());
         r.Ferme();
         Fusionne(source, g, {kTrouve}, {kRate}, a.rates, a.trouves);
         // The close keeps the session as it stands: the draw in play taken and counted, in no
         // list of the run.
         a.travail = Liste{};
         a.mots = 1;
         a.cherches = 1 + 3;
         return Prend(r.f);
     }},
    {"tué dans l'image entre la fin d'un tirage trouvé et ses écritures",
     [](Lancement& r, uint8_t source, bool g, Attendu& a) {
         DeuxiemeTirageEnJeu(r);
         for (const char* m = "AIDER"; *m != 0; ++m) r.cycle->Touche(*m);
         EXPECT_FALSE(r.cycle->EnCours());
         // Nothing of its end reached the disk: the draw is still to search, neither it nor its
         // word counted, in no file.
         Fusionne(source, g, {}, {kRate}, a.rates, a.trouves);
         a.travail = Liste{kTrouve, kTroisieme};
         a.mots = 0;
         a.cherches = 1 + 1;
         return Prend(r.f);
     }},
    {"tué entre les tirages de la séance et la liste après un tirage trouvé",
     [](Lancement& r, uint8_t source, bool g, Attendu& a) {
         DeuxiemeTirageEnJeu(r);
         for (const char* m = "AIDER"; *m != 0; ++m) r.cycle->Touche(*m);
         EXPECT_FALSE(r.cycle->EnCours());
         // The draws of the run written, the list still holding the draw: still to search, not
         // counted, and so in no file.
         const Instantane tue = TueAvantListe(r, [&] { r.EcritDifferees(); });
         Fusionne(source, g, {}, {kRate}, a.rates, a.trouves);
         a.travail = Liste{kTrouve, kTroisieme};
         a.mots = 0;
         a.cherches = 1 + 1;
         return tue;
     }},
    {"tué entre les tirages de la séance et la liste à la fin de séance",
     [](Lancement& r, uint8_t source, bool g, Attendu& a) {
         DeuxiemeTirageEnJeu(r);
         for (const char* m = "AIDER"; *m != 0; ++m) r.cycle->Touche(*m);
         r.EcritDifferees();
         EXPECT_TRUE(r.cycle->NouveauTirage());
         EXPECT_EQ(r.cycle->Tirage(), kTroisieme);
         r.EcritDifferees();
         // Missed: the session's end writes the run's draws, then the list, then asks the pseudo.
         const Instantane tue = TueAvantListe(r, [&] { r.cycle->Abandon(); });
         Fusionne(source, g, {kTrouve}, {kRate}, a.rates, a.trouves);
         a.travail = Liste{kTroisieme};
         a.mots = 1;
         a.cherches = 1 + 2;
         return tue;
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
    {"niveau changé pendant un tirage, tué",
     [](Lancement& r, uint8_t source, bool g, Attendu& a) {
         r.Abandonne();
         r.Trouve(kTrouve, "AIDER");
         EXPECT_TRUE(r.cycle->NouveauTirage());
         // The draw in play ends missed, the session (its word) is recorded at the old level.
         ChangeNiveau(*r.cycle, *r.c, 2, true);
         EXPECT_FALSE(r.cycle->EnCours());
         Fusionne(source, g, {kTrouve}, {kRate, kTroisieme}, a.rates, a.trouves);
         a.mots = 0;
         a.cherches = 1 + 3;
         EXPECT_EQ(LitScores(r.f / kFichierScores).size(), 1u);
         return Prend(r.f);
     }},
    {"niveau changé pendant le premier tirage de la séance, tué",
     [](Lancement& r, uint8_t source, bool g, Attendu& a) {
         // No word in the session: no pseudo, the block written by the change alone.
         EXPECT_TRUE(r.cycle->NouveauTirage());
         ChangeNiveau(*r.cycle, *r.c, 2, true);
         EXPECT_FALSE(r.cycle->EnCours());
         Fusionne(source, g, {}, {kRate}, a.rates, a.trouves);
         a.mots = 0;
         a.cherches = 1 + 1;
         return Prend(r.f);
     }},
    {"niveau changé pendant le premier tirage de la séance, écritures après l'image, tué",
     [](Lancement& r, uint8_t source, bool g, Attendu& a) {
         // As in the window: the draw's start saved once painted, then the change (no word: the
         // block written at once), then the draw's end written once painted.
         r.differe = true;
         EXPECT_TRUE(r.cycle->NouveauTirage());
         r.EcritDifferees();
         ChangeNiveau(*r.cycle, *r.c, 2, true);
         EXPECT_FALSE(r.cycle->EnCours());
         r.EcritDifferees();
         Fusionne(source, g, {}, {kRate}, a.rates, a.trouves);
         a.mots = 0;
         a.cherches = 1 + 1;
         return Prend(r.f);
     }},
    {"options changées pendant un tirage, Annuler, tué",
     [](Lancement& r, uint8_t source, bool g, Attendu& a) {
         r.Abandonne();
         r.Trouve(kTrouve, "AIDER");
         EXPECT_TRUE(r.cycle->NouveauTirage());
         ChangementOptions changement;
         changement.Modifie(*r.cycle, *r.c, g, {}, [source](BlocParametres& b) { b.FixeOctet(champ::Source, Autre(source)); });
         changement.Annule(r.parametres.bloc);
         EXPECT_EQ(r.parametres.bloc.Octet(champ::Source), source);
         Fusionne(source, g, {kTrouve}, {kRate, kTroisieme}, a.rates, a.trouves);
         a.mots = 0;
         a.cherches = 1 + 3;
         return Prend(r.f);
     }},
    {"fichier des ratés vidé pendant la séance, tué",
     [](Lancement& r, uint8_t source, bool g, Attendu& a) {
         r.Abandonne();
         EXPECT_TRUE(r.listes.rates.Vide());
         r.Trouve(kTrouve, "AIDER");
         // The draws of the run still merged, into the emptied file.
         a.rates.clear();
         Fusionne(source, g, {kTrouve}, {kRate}, a.rates, a.trouves);
         a.mots = 1;
         a.cherches = 1 + 2;
         return Prend(r.f);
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
                // The list of draws to search on disk is the run's (with a draw a kill caught in play
                // back in it), as its block counts it: no draw taken is lost, none counted twice.
                const Liste attendue = a.travail.value_or(travail);
                EXPECT_EQ(relance.listes.travail, attendue);
                EXPECT_EQ(relance.parametres.bloc.Entier(champ::NbRestants), static_cast<int32_t>(attendue.size()));
                if (a.cherches) {
                    EXPECT_EQ(relance.parametres.bloc.Entier(champ::NbCherches), *a.cherches) << "draws searched miscounted";
                }
                if (a.mots) {
                    EXPECT_EQ(relance.parametres.bloc.Entier(champ::MotsSession), *a.mots);
                }
                EXPECT_FALSE(fs::exists(relance.listes.CheminTirageEnJeu())) << "the record of a draw in play is left";
                // The run started again closes without merging anything a second time.
                relance.Ferme();
                EXPECT_EQ(ListeSurDisque(f, kFichierRates), a.rates);
                EXPECT_EQ(ListeSurDisque(f, kFichierTrouves), a.trouves);
            }
}

// The record of the draws waiting: read back as written; anything else is not taken.
TEST(SessionEnAttente, EnregistrementLuTelQuEcrit) {
    for (const std::optional<TirageTermine>& termine :
         {std::optional<TirageTermine>(), std::optional<TirageTermine>(TirageTermine{false, "AEEMR", 2, 3})}) {
        const SessionEnAttente s{2, false, {"ADEIR", "AB?"}, {"AEEMR"}, termine};
        const std::optional<SessionEnAttente> lu = SessionEnAttente::Decode(s.Encode());
        ASSERT_TRUE(lu.has_value());
        EXPECT_EQ(lu->source, 2);
        EXPECT_FALSE(lu->gestionAutoRates);
        EXPECT_EQ(lu->trouves, (Liste{"ADEIR", "AB?"}));
        EXPECT_EQ(lu->rates, Liste{"AEEMR"});
        EXPECT_EQ(lu->termine, termine);
    }
    const std::string texte = SessionEnAttente{2, false, {"ADEIR", "AB?"}, {"AEEMR"}, std::nullopt}.Encode();
    const std::string debut = "Pelorn session 1\r\nsource=2\r\nauto=1\r\n";
    for (const std::string& abime :
         {texte.substr(0, 10), texte + "X=ABC\r\n", texte + "T=abc\r\n", std::string("source=2\r\n"),
          std::string("Pelorn session 1\r\nsource=5\r\nauto=1\r\nT=ABC\r\n"),
          // the draw that ended last: of a kind the record lacks, below its list, a damaged line
          debut + "fin=T;0;1;ABC\r\nR=ABC\r\n", debut + "fin=R;1;1;ABC\r\nR=ABC\r\n", debut + "fin=R;0;1;abc\r\nR=ABC\r\n",
          debut + "fin=X;0;1;ABC\r\nR=ABC\r\n", debut + "fin=R;0;99999999999;ABC\r\nR=ABC\r\n", debut + "fin=R;-1;2;ABC\r\nR=ABC\r\n",
          debut + "R=ABC\r\nfin=R;0;1;ABC\r\n"})
        EXPECT_FALSE(SessionEnAttente::Decode(abime).has_value()) << abime;
}

// The numbers of a list's place and line count, as both records beside the lists read them: the
// same texts taken and refused, within the 32 bits of the block's counters.
TEST(SessionEnAttente, LesDeuxEnregistrementsLisentLesNombresPareil) {
    const struct {
        const char* lignes;
        bool lu;
    } cas[] = {{"1", true},           {"0000000003", true}, {"2147483647", true}, {"2147483648", false},
               {"4294967297", false}, {"9999999999", false}, {"99999999999", false}, {"0", false},
               {"-3", false},         {"+3", false},         {" 3", false},         {"3 ", false},
               {"", false},           {"3a", false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.lignes);
        const std::string session =
            std::string("Pelorn session 1\r\nsource=2\r\nauto=1\r\nfin=R;0;") + c.lignes + ";ABC\r\nR=ABC\r\n";
        std::string enJeu = TirageEnJeu{"ABC", 0, 1, 0, 0, 0, 0}.Encode();
        enJeu.replace(enJeu.find("lignes=1"), 8, std::string("lignes=") + c.lignes);
        const std::optional<SessionEnAttente> s = SessionEnAttente::Decode(session);
        const std::optional<TirageEnJeu> t = TirageEnJeu::Decode(enJeu);
        EXPECT_EQ(s.has_value(), c.lu) << session;
        EXPECT_EQ(t.has_value(), c.lu) << enJeu;
        if (s && t) {
            EXPECT_EQ(s->termine->lignes, t->lignes);
        }
    }
}

// The record of a draw in play: read back as written; anything else is not taken. Read at start,
// it gives the block back its counters from before the draw only when the list and the block are
// those the draw's start wrote; it goes in every case.
TEST(SessionEnAttente, TirageEnJeuLuTelQuEcritEtReprisSeulementSurSesFichiers) {
    const TirageEnJeu t{"AB?", 1, 3, 7, -1, 12, 345};
    const std::optional<TirageEnJeu> lu = TirageEnJeu::Decode(t.Encode());
    ASSERT_TRUE(lu.has_value());
    EXPECT_EQ(lu->ligne, "AB?");
    EXPECT_EQ(lu->place, 1u);
    EXPECT_EQ(lu->lignes, 3u);
    EXPECT_EQ(lu->cherches, 7);
    EXPECT_EQ(lu->restants, -1);
    EXPECT_EQ(lu->mots, 12);
    EXPECT_EQ(lu->secondes, 345);
    const std::string texte = t.Encode();
    for (const std::string& abime :
         {texte.substr(0, 30), texte + "X=1\r\n", std::string("Pelorn tirage en jeu 1\r\ntirage=ab\r\n"),
          TirageEnJeu{"AB", 3, 3, 0, 0, 0, 0}.Encode(), TirageEnJeu{"AB", -1ULL, 3, 0, 0, 0, 0}.Encode(),
          std::string(texte).replace(texte.find("mots=12"), 7, "mots=99999999999")})
        EXPECT_FALSE(TirageEnJeu::Decode(abime).has_value()) << abime;

    struct Cas {
        const char* nom;
        Liste travail;           // the list on disk
        int32_t cherches, restants;  // the block on disk
        bool repris;
    } cas[] = {{"the draw's start", {"AEIMR", "ADEIR"}, 5, 1, true},
               {"a close (the list without the draw)", {"ADEIR"}, 5, 1, false},
               {"another list", {"ADEIR", "AEIMR"}, 5, 1, false},
               {"a block not counting it", {"AEIMR", "ADEIR"}, 4, 2, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        essais::DossierTemporaire d;
        fs::create_directories(d / "Trivo");
        ListesPelorn l(d.Chemin());
        ASSERT_TRUE(pelorn::EcritListe(l.CheminTravail(), c.travail));
        ParametresPelorn p(d / "Standard.Trivo");
        p.bloc.FixeEntier(champ::NbCherches, c.cherches);
        p.bloc.FixeEntier(champ::NbRestants, c.restants);
        p.bloc.FixeEntier(champ::MotsSession, 9);
        const std::string e = TirageEnJeu{"AEIMR", 0, 2, 4, 2, 3, 30}.Encode();
        essais::EcritFichier(l.CheminTirageEnJeu(), std::vector<uint8_t>(e.begin(), e.end()));
        ReprendTirageEnJeu(l, p);
        EXPECT_FALSE(fs::exists(l.CheminTirageEnJeu()));
        ParametresPelorn relu(d / "Standard.Trivo");
        EXPECT_EQ(relu.Lit() && relu.bloc.Entier(champ::NbCherches) == 4, c.repris);
        EXPECT_EQ(p.bloc.Entier(champ::NbCherches), c.repris ? 4 : c.cherches);
        EXPECT_EQ(p.bloc.Entier(champ::NbRestants), c.repris ? 2 : c.restants);
        EXPECT_EQ(p.bloc.Entier(champ::MotsSession), c.repris ? 3 : 9);
    }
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
