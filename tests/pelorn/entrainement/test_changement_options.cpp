// An option change as the logic carries it out: every source played to every new source, with and
// without the automatic management of the missed draws, a run that ends with words (its last
// draw found, or in course) or without, then "OUI" or "Annuler". After each command the files on
// disk and the state agree with what the source played asks for: the run's draws merged by it,
// the session ended through its pseudo with its record and its end written together, the file
// keeping the options played until "OUI".
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "pelorn/entrainement/changement_options.h"
#include "pelorn/entrainement/fin_session.h"
#include "pelorn/entrainement/preparation_liste.h"
#include "tests/pelorn/entrainement/fixture_pelorn.h"

using namespace pelorn;

namespace {

using Liste = std::vector<std::string>;

// The run's three draws of the fixture list: missed, found (its only word AIDER), and one that the
// change finds in course.
constexpr const char* kRate = "AEEMR";
constexpr const char* kTrouve = "ADEIR";
constexpr const char* kEnCours = "AEEIM";
// The saved lists before the run: the found draw is among the missed ones.
const Liste kRatesAvant = {"ADEIR", "AEIM", "AEIMR"};
const Liste kTrouvesAvant = {"AEIMR"};
const Liste kFavoris = {"AEIMR"};
const Liste kPerso = {"ADEIR"};
const Liste kPrepares = {"AEIMR", "ADEIR"};

enum class Seance { SansMots, MotsTirageFini, MotsTirageEnCours };

// One install folder and word engine for every case; each case writes its own files in it.
struct Installation {
    essais_pelorn::InstallFixture f;
    MoteurMots moteur{f.Dossier()};
    static Installation& Commune() {
        static Installation i;
        return i;
    }
};

struct Essai {
    const essais_pelorn::InstallFixture& f = Installation::Commune().f;
    MoteurMots& moteur = Installation::Commune().moteur;
    ParametresPelorn parametres{f / "Param\xC3\xA8tres/Standard.Trivo"};
    ListesPelorn listes{f.Dossier()};
    ScoreSession score;
    int pseudos = 0;
    std::unique_ptr<ContexteCycle> c;
    std::unique_ptr<CycleTirage> cycle;

    explicit Essai(uint8_t source) {
        if (moteur.BaseChargee() != kBaseComplete) {
            EXPECT_EQ(moteur.Charge(kBaseComplete), CodeChargement::Ok);
        }
        std::filesystem::remove(f / kFichierScores);
        std::filesystem::remove(parametres.CheminJournal());
        EXPECT_TRUE(pelorn::EcritListe(f / kFichierRates, kRatesAvant));
        EXPECT_TRUE(pelorn::EcritListe(f / kFichierTrouves, kTrouvesAvant));
        EXPECT_TRUE(pelorn::EcritListe(f / kFichierFavoris, kFavoris));
        std::filesystem::create_directories(f / "Trivo/LXD8 Complet");
        EXPECT_TRUE(pelorn::EcritListe(f / NomFichierPrepare(0, false, 0, 5), kPrepares));
        listes.favoris.Lit();
        listes.rates.Lit();
        listes.trouves.Lit();
        listes.perso = kPerso;
        BlocParametres& b = parametres.bloc;
        b.FixeOctet(champ::Source, source);
        b.FixeOctet(champ::OrdreSequentiel, 1);
        b.FixeOctet(champ::LongueurMin, 5);
        b.FixeOctet(champ::LongueurMax, 5);
        listes.travail = {kRate, kTrouve, kEnCours};
        b.FixeEntier(champ::NbPossibles, 3);
        b.FixeEntier(champ::NbRestants, 3);
        EXPECT_TRUE(parametres.Ecrit());
        c = std::make_unique<ContexteCycle>(ContexteCycle{moteur, parametres, listes, score});
        c->cheminScores = f / kFichierScores;
        c->demandePseudo = [this]() -> std::optional<std::string> {
            ++pseudos;
            return "Alice";
        };
        cycle = std::make_unique<CycleTirage>(*c);
    }

    void Joue(Seance s) {
        ASSERT_TRUE(cycle->NouveauTirage());
        ASSERT_EQ(cycle->Tirage(), kRate);
        cycle->Abandon();
        if (s == Seance::SansMots) return;
        ASSERT_TRUE(cycle->NouveauTirage());
        ASSERT_EQ(cycle->Tirage(), kTrouve);
        for (char t : std::string("AIDER")) cycle->Touche(t);
        ASSERT_FALSE(cycle->EnCours());
        if (s == Seance::MotsTirageEnCours) {
            ASSERT_TRUE(cycle->NouveauTirage());
        }
    }

    BlocParametres SurDisque() const {
        ParametresPelorn lu(parametres.Chemin());
        lu.Lit();
        return lu.bloc;
    }
    Liste Fichier(const char* nom) const {
        Liste l;
        pelorn::LitListe(f / nom, l);
        return l;
    }
};

// The saved lists once the run's draws are merged by the source played.
void Attendus(uint8_t jouee, bool gestionAuto, Seance s, Liste& rates, Liste& trouves) {
    rates = kRatesAvant;
    trouves = kTrouvesAvant;
    Liste rateSession = {kRate}, trouveSession;
    if (s != Seance::SansMots) trouveSession.push_back(kTrouve);
    if (s == Seance::MotsTirageEnCours) rateSession.push_back(kEnCours);
    if (jouee != 1 && jouee != 3)
        for (const std::string& d : trouveSession) {
            if (jouee == 2 && gestionAuto) rates.erase(std::find(rates.begin(), rates.end(), d));
            if (std::find(trouves.begin(), trouves.end(), d) == trouves.end()) trouves.push_back(d);
        }
    if (jouee != 1 && jouee != 2)
        for (const std::string& d : rateSession)
            if (std::find(rates.begin(), rates.end(), d) == rates.end()) rates.push_back(d);
}

// The new list of draws of 5 letters from a source: its lines in alphabetical order, once each.
Liste ListeDe(uint8_t source, const Liste& rates, const Liste& trouves) {
    const Liste& l = source == 0 ? kPrepares : source == 1 ? kFavoris : source == 2 ? rates : source == 3 ? trouves : kPerso;
    std::set<std::string> tri;
    for (const std::string& d : l)
        if (d.size() == 5) tri.insert(d);
    return {tri.begin(), tri.end()};
}

const char* NomSeance(Seance s) {
    return s == Seance::SansMots ? "sans mots" : s == Seance::MotsTirageFini ? "mots, tirage fini" : "mots, tirage en cours";
}

}  // namespace

TEST(ChangementOptions, ChaqueSourceVersChaqueSource) {
    for (uint8_t jouee = 0; jouee < 5; ++jouee)
        for (uint8_t nouvelle = 0; nouvelle < 5; ++nouvelle)
            for (bool gestionAuto : {true, false})
                for (Seance seance : {Seance::SansMots, Seance::MotsTirageFini, Seance::MotsTirageEnCours})
                    for (bool oui : {true, false}) {
                        SCOPED_TRACE(testing::Message() << "source " << int(jouee) << " -> " << int(nouvelle)
                                                        << (gestionAuto ? ", gestion automatique" : "") << ", "
                                                        << NomSeance(seance) << (oui ? ", OUI" : ", Annuler"));
                        Essai e(jouee);
                        e.Joue(seance);
                        if (HasFatalFailure()) return;
                        const bool mots = seance != Seance::SansMots;
                        ChangementOptions changement;
                        changement.Modifie(*e.cycle, *e.c, gestionAuto, {},
                                           [nouvelle](BlocParametres& b) { b.FixeOctet(champ::Source, nouvelle); });
                        // The session is over, through its pseudo when it had words; its record and its
                        // end are on disk together.
                        EXPECT_FALSE(e.cycle->EnCours());
                        EXPECT_EQ(e.pseudos, mots ? 1 : 0);
                        const std::vector<FicheScore> fiches = LitScores(e.f / kFichierScores);
                        ASSERT_EQ(fiches.size(), mots ? 1u : 0u);
                        if (mots) {
                            EXPECT_EQ(fiches[0].mots, 1);
                        }
                        EXPECT_EQ(e.parametres.bloc.Entier(champ::MotsSession), 0);
                        EXPECT_FALSE(std::filesystem::exists(e.parametres.CheminJournal()));
                        // The file keeps the options played until "OUI"; the block shows the change.
                        BlocParametres disque = e.SurDisque();
                        EXPECT_EQ(disque.Octet(champ::Source), jouee);
                        EXPECT_EQ(disque.Entier(champ::MotsSession), 0);
                        EXPECT_EQ(e.parametres.bloc.Octet(champ::Source), nouvelle);
                        // The run's draws, merged by the source played, are on disk and no longer in memory.
                        Liste rates, trouves;
                        Attendus(jouee, gestionAuto, seance, rates, trouves);
                        EXPECT_EQ(e.Fichier(kFichierRates), rates);
                        EXPECT_EQ(e.Fichier(kFichierTrouves), trouves);
                        EXPECT_TRUE(e.listes.ratesSession.empty());
                        EXPECT_TRUE(e.listes.trouvesSession.empty());
                        // The count of the new source reads the merged lists and ends nothing.
                        const Liste nouvelleListe = ListeDe(nouvelle, rates, trouves);
                        EXPECT_EQ(ChangementOptions::Compte(*e.c, gestionAuto).compte, static_cast<int32_t>(nouvelleListe.size()));
                        EXPECT_EQ(e.Fichier(kFichierRates), rates);
                        if (oui) {
                            const ResultatPreparation r = changement.Valide(*e.c, gestionAuto);
                            EXPECT_TRUE(r.listeRenouvelee);
                            EXPECT_EQ(e.listes.travail, nouvelleListe);
                            EXPECT_EQ(e.SurDisque().Octet(champ::Source), nouvelle);
                            EXPECT_EQ(e.SurDisque().Entier(champ::NbRestants), static_cast<int32_t>(nouvelleListe.size()));
                        } else {
                            changement.Annule(e.parametres.bloc);
                            EXPECT_EQ(e.parametres.bloc, disque) << "the options played, the session ended";
                            EXPECT_EQ(e.SurDisque(), disque);
                        }
                        EXPECT_FALSE(changement.Ouvert());
                        EXPECT_EQ(e.Fichier(kFichierRates), rates);
                        EXPECT_EQ(e.Fichier(kFichierTrouves), trouves);
                        EXPECT_EQ(LitScores(e.f / kFichierScores).size(), mots ? 1u : 0u) << "recorded once";
                    }
}

// Later changes of the same opening change the block only: no second merge, no second end.
TEST(ChangementOptions, SecondChangementNeRefermeRien) {
    Essai e(0);
    e.Joue(Seance::MotsTirageFini);
    ChangementOptions changement;
    changement.Modifie(*e.cycle, *e.c, true, {}, [](BlocParametres& b) { b.FixeOctet(champ::Source, 2); });
    const Liste rates = e.Fichier(kFichierRates);
    changement.Modifie(*e.cycle, *e.c, true, {}, [](BlocParametres& b) { b.FixeOctet(champ::Source, 1); });
    EXPECT_EQ(e.pseudos, 1);
    EXPECT_EQ(e.Fichier(kFichierRates), rates);
    EXPECT_EQ(e.SurDisque().Octet(champ::Source), 0);
    changement.Annule(e.parametres.bloc);
    EXPECT_EQ(e.parametres.bloc.Octet(champ::Source), 0);
}

// "Annuler" puts back the options of the change (the source, the word list, the composition, the
// lengths) and leaves the settings tab's options as the player set them while the confirmation
// window was open: the level, the order of the draws, the countdown, the help, the sounds.
TEST(ChangementOptions, AnnulerGardeLesOptionsDeLOngletParametrages) {
    struct Cas {
        size_t champ;
        uint8_t valeur;
    } cas[] = {{champ::Niveau, 0}, {champ::OrdreSequentiel, 0}, {champ::SansChrono, 1}, {champ::AideJeu, 0},
               {champ::Silence, 1}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.champ);
        Essai e(0);
        const BlocParametres joue = e.parametres.bloc;
        ASSERT_NE(joue.Octet(c.champ), c.valeur);
        ChangementOptions changement;
        changement.Modifie(*e.cycle, *e.c, true, {}, [](BlocParametres& b) {
            b.FixeOctet(champ::Source, 2);
            b.FixeOctet(champ::Base, 1);
            b.FixeOctet(champ::LongueurMax, 9);
            b.FixeOctet(champ::Selection, 6);
        });
        e.parametres.bloc.FixeOctet(c.champ, c.valeur);
        changement.Annule(e.parametres.bloc);
        BlocParametres attendu = joue;
        attendu.FixeOctet(c.champ, c.valeur);
        EXPECT_EQ(e.parametres.bloc, attendu);
    }
}

// A count on its own leaves the session's words to its end (which asks the pseudo).
TEST(ChangementOptions, CompterNeTerminePasLaSeance) {
    Essai e(0);
    e.Joue(Seance::MotsTirageFini);
    ASSERT_EQ(e.parametres.bloc.Entier(champ::MotsSession), 1);
    EXPECT_GT(ChangementOptions::Compte(*e.c, true).compte, 0);
    EXPECT_EQ(e.parametres.bloc.Entier(champ::MotsSession), 1);
    EXPECT_EQ(e.listes.trouvesSession, Liste{kTrouve}) << "nothing merged by a count";
}

TEST(ChangementOptions, TexteDuCompte) {
    EXPECT_EQ(TexteTiragesPossibles(0), "0 tirage possible");
    EXPECT_EQ(TexteTiragesPossibles(1), "1 tirage possible");
    EXPECT_EQ(TexteTiragesPossibles(2), "2 tirages possibles");
}
