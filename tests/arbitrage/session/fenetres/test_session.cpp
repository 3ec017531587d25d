// The session's rules of F4 without a window: the refusals in their order, the rack taken as it
// is once the bag is empty, the settings kept through the file side.
#include "arbitrage/session/session.h"
#include "arbitrage/session/fenetres/noms_session.h"
#include "tests/arbitrage/session/fenetres/acces_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cstring>
#include <string>

#include "plateforme/ini.h"
#include "tests/outils/aides_essais.h"

using namespace zozodurad;
using namespace zozodurad::fenetres;

namespace {

// The draw's questions answered yes, its messages dropped.
class DialogueOui : public ServicesDialogue {
public:
    bool Question(std::string_view, std::string_view) override { return true; }
    void Message(std::string_view, std::string_view, Icone) override {}
};
// A rack drawn at random and kept, as the draw window does.
bool TireEtGarde(SessionArbitrage& s) {
    s.DebutTirage();
    if (s.TirageAuto() != ResultatTirage::Tire) return false;
    DialogueOui oui;
    const std::string rack(s.SacDuJeu().chevalet.lettres, strnlen(s.SacDuJeu().chevalet.lettres, kTailleTirage));
    return s.VerifieTirage(rack, oui) == ResultatVerification::Garde;
}

TEST(SessionSansFenetre, TirageRefusOuSansSac) {
    SessionArbitrage s("");
    Sac& sac = AccesSession::SacDe(s);
    Partie& jeu = AccesSession::PartieDe(s);  // the game set up; read back through PartieEnCours()
    sac.PrepareSac(s.Parametres());
    EXPECT_EQ(s.RefusTirage()->texte, "Veuillez saisir le nom de vos joueurs !\n\r               ( Ctrl + I )\n\r");
    jeu.nbTables = 2;
    EXPECT_FALSE(s.RefusTirage().has_value());
    // Every tile out of the bag before any move: a new game is asked for.
    for (int e = 0; e < kNbLettres; ++e)
        while (sac.PrendLettre(LettreDIndex(e), true)) {
        }
    ASSERT_EQ(s.SacDuJeu().Compteurs().lettres, 0);
    EXPECT_EQ(s.RefusTirage()->texte, "Veuillez Démarrez une nouvelle partie !\n\r               ( Ctrl + D )\n\r");
    // At a later move the letters left on the rack become the move's rack without a draw.
    jeu.coups[0].joue = 1;
    jeu.coupCourant = jeu.coupAffiche = 1;
    std::strcpy(sac.chevalet.lettres, "EIS");
    sac.chevalet.nbGardees = 3;
    EXPECT_FALSE(s.RefusTirage().has_value());
    ASSERT_TRUE(s.TirageSansSac());
    EXPECT_STREQ(s.PartieEnCours().coups[1].tirage, "EIS");
    EXPECT_EQ(s.PartieEnCours().coups[1].tire, 1);
    EXPECT_EQ(s.PartieEnCours().coups[1].nbGardees, 3);
    jeu.finPartie = 1;
    EXPECT_EQ(s.RefusTirage()->icone, ServicesDialogue::Icone::Information);
    EXPECT_FALSE(s.RefusTirage(true).has_value());  // a claim-search window open lets it go on
}

// F4 on an empty bag: the choice follows when every played move's points are in, as the rules
// count them then, whatever the sheet's last drawing of its headings left in the game's flag
// (drawn before the last points typed: not complete); one move without all its points: no choice.
TEST(SessionSansFenetre, TirageSansSacSuitLesSaisiesDuMoment) {
    ServicesArbitrage services;
    essais::DossierTemporaire d;
    SessionArbitrage s(d.Chemin());
    s.CreeArbitrage(services);
    Partie& jeu = AccesSession::PartieDe(s);
    Sac& sac = AccesSession::SacDe(s);
    s.Fichiers().cheminPartie = "Parties/Sac.CLP";
    jeu.nbTables = jeu.nbInscrits = 2;
    sac.PrepareSac(s.Parametres());
    for (int e = 0; e < kNbLettres; ++e)
        while (sac.PrendLettre(LettreDIndex(e), true)) {
        }
    for (int m = 0; m < 2; ++m) jeu.coups[m].tire = jeu.coups[m].joue = 1;
    jeu.coupCourant = jeu.coupAffiche = 2;
    std::strcpy(sac.chevalet.lettres, "EIS");
    sac.chevalet.nbGardees = 3;
    for (const bool complet : {true, false}) {
        SCOPED_TRACE(complet ? "every move's points in" : "move 2 without all its points");
        jeu.coups[0].pointsComplets = 1;
        jeu.coups[1].pointsComplets = complet ? 1 : 0;
        jeu.saisiesCompletes = complet ? 0 : 1;  // what the last drawing left
        jeu.coups[2].tire = 0;
        ASSERT_TRUE(s.TirageSansSac());
        EXPECT_EQ(s.FinTirage(), complet);
    }
}

// A new game after a TRAP's game follows the series unless a new one is asked: its count kept
// and its tables reseated by the ranking when asked (the ranking computed only then); any other
// new game starts the series' count again.
TEST(SessionSansFenetre, NouvellePartieSuitOuNonLaSerie) {
    struct Cas {
        const char* nom;
        uint8_t type;
        uint8_t numero;
        bool nouvelleSerie;
        bool parClassement;
        bool suite;
    };
    for (const Cas& c : {Cas{"TRAP suivi", 4, 2, false, false, true}, Cas{"TRAP suivi par classement", 4, 2, false, true, true},
                         Cas{"nouveau TRAP", 4, 2, true, true, false}, Cas{"TRAP pas commencé", 4, 0, false, true, false},
                         Cas{"club", 2, 2, false, true, false}}) {
        SCOPED_TRACE(c.nom);
        SessionArbitrage s("");
        Partie& jeu = AccesSession::PartieDe(s);
        jeu.nbTables = jeu.nbInscrits = 2;
        std::strcpy(jeu.tables[0].nom, "Premier");
        std::strcpy(jeu.tables[1].nom, "Second");
        jeu.regles.numeroPartieSerie = jeu.regles.nbPartiesSerie = c.numero;
        AccesSession::ParametresDe(s).FixeTypePartie(c.type);
        int classements = 0;
        std::function<std::vector<int>()> ordre;
        if (c.parClassement)
            ordre = [&classements] {
                ++classements;
                return std::vector<int>{1, 0};  // the second table ranked first
            };
        EXPECT_EQ(s.SuiteDeSerie(c.nouvelleSerie, ordre), c.suite);
        EXPECT_EQ(s.PartieEnCours().regles.numeroPartieSerie, c.suite ? c.numero : 0);
        EXPECT_EQ(s.PartieEnCours().regles.nbPartiesSerie, c.suite ? c.numero : 0);
        EXPECT_EQ(classements, c.suite && c.parClassement ? 1 : 0);
        EXPECT_STREQ(s.PartieEnCours().tables[0].nom, c.suite && c.parClassement ? "Second" : "Premier");
    }
}

// The draw of a move not drawn yet starts with no list of that move: the replay of a game at its
// load searched its kept letters alone, which would stay on the screen once the rack is drawn. A
// drawn move's list (its rack searched) is kept.
TEST(SessionSansFenetre, LeTirageDUnCoupNonTireOublieLaRechercheDuReliquat) {
    for (const bool tire : {false, true}) {
        SCOPED_TRACE(tire ? "coup tiré" : "coup non tiré");
        SessionArbitrage s("");
        AccesSession::SacDe(s).PrepareSac(s.Parametres());
        Partie& jeu = AccesSession::PartieDe(s);
        jeu.nbTables = 2;
        jeu.coups[0].joue = 1;
        jeu.coupCourant = jeu.coupAffiche = 1;
        jeu.coups[1].tire = tire ? 1 : 0;
        AccesSession::MoteurDe(s).resultats[1].nbPlacements = 4;
        s.DebutTirage();
        EXPECT_EQ(s.NbPlacements(1), tire ? 4 : 0);
    }
}

// A drawn move's rack drawn again and kept: the search of the rack it replaces is forgotten
// (no list, no frame of it), the move waits for F5. A draw abandoned keeps the search.
TEST(SessionSansFenetre, UnTirageGardeOublieLaRechercheDuTirageRemplace) {
    for (const bool garde : {true, false}) {
        SCOPED_TRACE(garde ? "gardé" : "abandonné");
        SessionArbitrage s("");
        AccesSession::SacDe(s).PrepareSac(s.Parametres());
        Partie& jeu = AccesSession::PartieDe(s);
        jeu.nbTables = 2;
        ASSERT_TRUE(TireEtGarde(s));  // the first rack, kept
        // and searched
        AccesSession::MoteurDe(s).resultats[0].nbPlacements = 4;
        for (int i = 0; i < 4; ++i)
            std::snprintf(AccesSession::MoteurDe(s).resultats[0].solutions.slots[size_t(i)].mot, kTailleMotSolution, "MOT%d", i);
        s.ChoisitHorlogeTirage([] { return int64_t(4242); });
        s.DebutTirage();
        ASSERT_EQ(s.TirageAuto(), ResultatTirage::Tire);
        if (garde) {
            DialogueOui oui;
            const std::string rack(s.SacDuJeu().chevalet.lettres, strnlen(s.SacDuJeu().chevalet.lettres, kTailleTirage));
            ASSERT_EQ(s.VerifieTirage(rack, oui), ResultatVerification::Garde);
        } else {
            s.AbandonneTirage();
        }
        EXPECT_EQ(s.NbPlacements(0), garde ? 0 : 4);
        EXPECT_EQ(s.AffichageDuCoup(0).index, garde ? -1 : 0);
    }
}

// What the main window shows of a move, one rule for every road: the board before the move, the
// list of the move (of the move before while it is not searched), its chosen solution selected
// and framed in white; none chosen yet, nothing selected and the list's first solution framed in
// aqua; a line picked by the arbiter framed instead; an empty list frames nothing.
TEST(SessionSansFenetre, AffichageDUnCoupUneRegle) {
    SessionArbitrage s("");
    Partie& jeu = AccesSession::PartieDe(s);
    Moteur& m = AccesSession::MoteurDe(s);
    auto liste = [&](int coup, int nb) {
        m.resultats[size_t(coup)].nbPlacements = nb;
        for (int i = 0; i < nb; ++i) {
            Solution& x = m.resultats[size_t(coup)].solutions.slots[size_t(i)];
            std::snprintf(x.mot, sizeof x.mot, "MOT%c", 'A' + i);
            x.score = 30 - i;
        }
    };
    liste(0, 3);
    liste(1, 5);
    jeu.coups[0].joue = 1;
    jeu.coups[0].indexChoisi = 2;
    jeu.coups[1].indexChoisi = -1;
    jeu.coupCourant = 2;
    struct Cas {
        const char* nom;
        int coup, ligneChoisie;
        AffichageCoup attendu;
    };
    const Cas cas[] = {
        {"coup joué", 0, -1, {0, 0, 2, 2, true, true}},
        {"coup joué, autre ligne prise", 0, 1, {0, 0, 1, 1, false, true}},
        {"coup cherché, aucun mot choisi", 1, -1, {1, 1, -1, 0, false, true}},
        {"coup cherché, ligne prise", 1, 3, {1, 1, 3, 3, false, true}},
        {"ligne hors de la liste", 1, 9, {1, 1, -1, 0, false, true}},
        {"coup pas encore cherché", 2, -1, {2, 1, -1, 0, false, true}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const AffichageCoup a = s.AffichageDuCoup(c.coup, c.ligneChoisie);
        EXPECT_EQ(a.coupGrille, c.attendu.coupGrille);
        EXPECT_EQ(a.coupListe, c.attendu.coupListe);
        EXPECT_EQ(a.ligne, c.attendu.ligne);
        EXPECT_EQ(a.index, c.attendu.index);
        EXPECT_EQ(a.choisie, c.attendu.choisie);
        EXPECT_EQ(a.clignote, c.attendu.clignote);
    }
    // Before the first move, nothing searched: nothing framed, no blink.
    SessionArbitrage vide("");
    const AffichageCoup a = vide.AffichageDuCoup(0);
    EXPECT_EQ(a.index, -1);
    EXPECT_FALSE(a.clignote);
}

// A game ends with letters left on the rack (MPRU kept after the last word), a word on the
// board and a move's list; whatever the new game keeps of the tables (a club with the same
// tables, a new TRAP, a pairs game), it starts with an empty rack, a full bag, an empty board,
// no move, and its first draw takes seven letters from the full bag.
TEST(SessionSansFenetre, UneNouvellePartieNeGardeRienDuJeuPrecedent) {
    struct Cas {
        const char* nom;
        uint8_t type;
        uint8_t paires;
        bool memesTables;
    };
    for (const Cas& c : {Cas{"club, mêmes tables", 2, 0, true}, Cas{"nouveau TRAP", 4, 0, false},
                         Cas{"paires", 2, 1, false}}) {
        SCOPED_TRACE(c.nom);
        SessionArbitrage s("");
        Sac& sac = AccesSession::SacDe(s);
        sac.PrepareSac(s.Parametres());
        Partie& jeu = AccesSession::PartieDe(s);
        jeu.nbTables = jeu.nbInscrits = 2;
        std::strcpy(jeu.tables[1].nom, "Joueur 2");
        // The end of the previous game: FRÊNE on the board, MPRU left on the rack.
        for (char l : std::string("FRENEMPRU")) ASSERT_TRUE(sac.PrendLettre(l, true));
        for (int k = 0; k < 5; ++k) PoseTuile(AccesSession::MoteurDe(s).grille, 7, 5 + k, "FRENE"[k], 1, 9);
        std::strcpy(sac.chevalet.lettres, "MPRU");
        sac.chevalet.nbGardees = 4;
        jeu.coupCourant = jeu.coupAffiche = 10;
        std::strcpy(jeu.coups[10].reliquat, "MPRU");
        jeu.coups[10].nbGardees = 4;
        jeu.coups[9].topCumule = 591;
        AccesSession::MoteurDe(s).resultats[9].nbPlacements = 12;

        AccesSession::ParametresDe(s).FixeTypePartie(c.type);
        AccesSession::ParametresDe(s).FixePartieEnPaires(c.paires);
        s.Fichiers().memesTables = c.memesTables;
        s.Fichiers().NouvellePartie(0);

        EXPECT_EQ(s.SacDuJeu().chevalet.lettres[0], 0);
        EXPECT_EQ(s.SacDuJeu().chevalet.nbGardees, 0);
        EXPECT_EQ(s.SacDuJeu().Compteurs().lettres, 102);
        for (int e = 0; e < kNbLettres; ++e) EXPECT_EQ(s.PartieEnCours().lettres[e].dansSac, s.PartieEnCours().lettres[e].nombre) << e;
        for (const Case& k : s.MoteurDuJeu().grille.cases) EXPECT_FALSE(k.Occupee());
        EXPECT_EQ(s.PartieEnCours().coupCourant, 0);
        EXPECT_EQ(s.PartieEnCours().coupAffiche, 0);
        for (int m = 0; m < kNbCoups; ++m) {
            EXPECT_EQ(s.PartieEnCours().coups[m].tirage[0], 0) << m;
            EXPECT_EQ(s.PartieEnCours().coups[m].reliquat[0], 0) << m;
            EXPECT_EQ(s.PartieEnCours().coups[m].nbGardees, 0) << m;
            EXPECT_EQ(s.PartieEnCours().coups[m].topCumule, 0) << m;
        }
        EXPECT_EQ(s.NbPlacements(9), 0);
        EXPECT_EQ(s.PartieEnCours().nbTables, c.memesTables ? 2 : 0);

        // The first draw of the new game: seven letters out of the full bag, none kept.
        jeu.nbTables = std::max(jeu.nbTables, 1);
        ASSERT_FALSE(s.RefusTirage().has_value());
        s.DebutTirage();
        ASSERT_EQ(s.TirageAuto(), ResultatTirage::Tire);
        EXPECT_EQ(strnlen(s.SacDuJeu().chevalet.lettres, kTailleTirage), 7u);
        EXPECT_EQ(s.SacDuJeu().chevalet.nbGardees, 0);
        EXPECT_EQ(s.SacDuJeu().Compteurs().lettres, 95);
    }
}

TEST(SessionSansFenetre, ReglagesGardesParLeFichierDesReglages) {
    essais::DossierTemporaire d;
    {
        SessionArbitrage s(d.Chemin());
        // Never placed yet: the main window centred, F5 at once.
        EXPECT_EQ(s.ReglagesDuProgramme().principale.haut, -999);
        EXPECT_TRUE(s.ReglagesDuProgramme().f5Automatique);
        s.Fichiers().fichierReglages = d / "Zozodurad.INI";
        s.Fichiers().cheminPartie = "Parties/Été.CLP";
        AccesSession::ReglagesDe(s).principaleMaximisee = true;
        AccesSession::ReglagesDe(s).choix = {5, 6, 7, 8};
        AccesSession::ReglagesDe(s).f5Automatique = false;
        ASSERT_TRUE(s.EcritFichierIni());
        EXPECT_EQ(s.journal, std::vector<std::string>{"Zozodurad.INI"});
    }
    Reglages lu;
    fichiers::LitReglages(plateforme::FichierIni(d / "Zozodurad.INI", plateforme::CodageIni::Utf8), lu);
    EXPECT_EQ(lu.cheminPartie, "Parties/Été.CLP");
    EXPECT_TRUE(lu.principaleMaximisee);
    EXPECT_EQ(lu.choix.largeur, 8);
    EXPECT_FALSE(lu.f5Automatique);
    // No settings file named: nothing is written.
    SessionArbitrage sans(d.Chemin());
    EXPECT_FALSE(sans.EcritFichierIni());
    EXPECT_TRUE(sans.journal.empty());
}

// The windows' commands on the settings: each window's frame kept in its own entry, the main
// window's frame kept only when it is not maximized, F5 at once written at once, and what was
// kept read back from the file.
TEST(SessionSansFenetre, CommandesDesReglages) {
    using Cadre = SessionArbitrage::Cadre;
    struct Cas {
        Cadre cadre;
        RectangleSauve Reglages::* champ;
    };
    const Cas cas[] = {{Cadre::Principale, &Reglages::principale}, {Cadre::Chrono, &Reglages::chrono},
                       {Cadre::Choix, &Reglages::choix},           {Cadre::Partie, &Reglages::partie},
                       {Cadre::Prolongement, &Reglages::prolongement}, {Cadre::Aide, &Reglages::aide},
                       {Cadre::SeptPlusUn, &Reglages::septPlusUn}, {Cadre::Sac, &Reglages::sac},
                       {Cadre::F2, &Reglages::f2},                 {Cadre::F12, &Reglages::f12}};
    essais::DossierTemporaire d;
    {
        SessionArbitrage s(d.Chemin());
        s.Fichiers().fichierReglages = d / "Zozodurad.INI";
        int n = 0;
        for (const Cas& c : cas) {
            ++n;
            s.GardeCadre(c.cadre, {10 * n, 20 * n, 30 * n, 40 * n});
        }
        n = 0;
        for (const Cas& c : cas) {
            ++n;
            const RectangleSauve attendu{10 * n, 20 * n, 30 * n, 40 * n};
            EXPECT_EQ(s.ReglagesDuProgramme().*c.champ, attendu) << n;
            EXPECT_EQ(s.CadreGarde(c.cadre), attendu) << n;
        }
        // Maximized: the frame it had before stays the one to come back to.
        s.GardeFenetrePrincipale(true, {1, 2, 3, 4});
        EXPECT_TRUE(s.ReglagesDuProgramme().principaleMaximisee);
        EXPECT_EQ(s.ReglagesDuProgramme().principale, (RectangleSauve{10, 20, 30, 40}));
        s.ChoisitFermetureRecherche(false);
        EXPECT_FALSE(s.ReglagesDuProgramme().f2Fermeture);
        s.ChoisitF5Automatique(false);
        EXPECT_EQ(s.journal, std::vector<std::string>{"Zozodurad.INI"});  // written at once
    }
    Reglages lu;
    fichiers::LitReglages(plateforme::FichierIni(d / "Zozodurad.INI", plateforme::CodageIni::Utf8), lu);
    EXPECT_FALSE(lu.f5Automatique);
    EXPECT_TRUE(lu.principaleMaximisee);
    int n = 0;
    for (const Cas& c : cas) {
        ++n;
        if (c.cadre == Cadre::Principale) continue;  // maximized: the file keeps no frame
        EXPECT_EQ((lu.*c.champ).gauche, 10 * n) << n;
        EXPECT_EQ((lu.*c.champ).haut, 20 * n) << n;
    }
}

}  // namespace

#include <unistd.h>

#include <filesystem>

#include "plateforme/registre.h"

namespace {

TEST(SessionSansFenetre, DossierDuProgramme) {
    essais::DossierTemporaire d;
    const std::string courant = std::filesystem::current_path().string();
    std::filesystem::create_directories(d / "install/Razuvir");
    std::filesystem::create_directories(d / "ailleurs");
    ::setenv("KB_REGISTRE", (d / "registre.ini").c_str(), 1);
    ASSERT_TRUE(plateforme::EcritValeurRegistre(plateforme::kValeurRepInstall, d / "install"));
    // Started elsewhere: the install folder of the registry.
    ASSERT_EQ(::chdir((d / "ailleurs").c_str()), 0);
    EXPECT_EQ(DossierDuProgramme(), d / "install");
    // Started in a folder that holds the word lists: that folder.
    ASSERT_EQ(::chdir((d / "install").c_str()), 0);
    EXPECT_EQ(std::filesystem::path(DossierDuProgramme()), std::filesystem::current_path());
    ASSERT_EQ(::chdir(courant.c_str()), 0);
    ::unsetenv("KB_REGISTRE");
}

}  // namespace

// The sheet's place (its first table shown and its first row in view) is the game's: a scroll
// of the referee's marks the game to be saved, the save writes it, and every road that puts a
// game in service shows that game's own place: a file opened (whatever the game before it
// showed), the game of the last start read again, a new game and the next game of a series (the
// first table, at the top).
TEST(SessionSansFenetre, PlaceDeLaFeuilleGardeeParLaPartie) {
    struct Places : ServicesArbitrage {
        void PlaceModifiee() override { ++modifiees; }
        int modifiees = 0;
    } services;
    essais::DossierTemporaire d;
    SessionArbitrage s(d.Chemin());
    Arbitrage& a = s.CreeArbitrage(services);
    Partie& jeu = AccesSession::PartieDe(s);
    AccesSession::ParametresDe(s).FixeTypePartie(uint8_t(TypePartie::Club));
    jeu.regles.type = TypePartie::Club;
    auto place = [&] { return std::pair{a.PremiereTableVue(), a.PremiereLigneVue()}; };
    // A game of 20 tables, shown from its first table at the top.
    auto partie = [&](const std::string& nom, std::pair<int, int> p) {
        s.Fichiers().cheminPartie = nom;
        jeu.nbTables = jeu.nbInscrits = 20;
        a.PlaceFeuille(p.first, p.second);
        ASSERT_TRUE(s.Sauve());
    };
    EXPECT_EQ(place(), std::pair(0, 0));
    ASSERT_NO_FATAL_FAILURE(partie("Parties/Place.CLP", {12, 4}));
    EXPECT_EQ(services.modifiees, 1);
    // Written as the record's left column (3 + 3 x table) and top row (1 the first).
    Partie lue;
    ASSERT_EQ(lue.LitFichier((d / "Parties/Place.CLP").c_str()), kPartieLue);
    EXPECT_EQ(lue.colonneGaucheFeuille, 3 + 3 * 12);
    EXPECT_EQ(lue.ligneHautFeuille, 5);
    a.PlaceFeuille(12, 4);
    EXPECT_EQ(services.modifiees, 1) << "the same place changes nothing";
    ASSERT_NO_FATAL_FAILURE(partie("Parties/Autre.CLP", {3, 0}));

    struct Route {
        const char* nom;
        std::function<void()> route;
        std::pair<int, int> attendue;
    };
    auto ouvre = [&](const char* nom) {
        return [&, nom] {
            a.PlaceFeuille(7, 2);  // the game left showed other tables
            s.Fichiers().cheminPartie = nom;
            ASSERT_TRUE(s.Fichiers().ChargePartie());
        };
    };
    auto nouvelle = [&](uint8_t type) {
        return [&, type] {
            a.PlaceFeuille(7, 2);
            AccesSession::ParametresDe(s).FixeTypePartie(type);
            if (type == uint8_t(TypePartie::Trap)) jeu.regles.numeroPartieSerie = jeu.regles.nbPartiesSerie = 1;
            s.Fichiers().memesTables = true;
            s.Fichiers().NouvellePartie(0);
        };
    };
    const Route routes[] = {
        {"ouverture d'une partie", ouvre("Parties/Place.CLP"), {12, 4}},
        {"ouverture d'une autre partie", ouvre("Parties/Autre.CLP"), {3, 0}},
        {"dernière partie au démarrage",
         [&] {
             a.PlaceFeuille(7, 2);
             s.Fichiers().cheminPartie = "Parties/Place.CLP";
             s.Fichiers().ChargeDernierePartie();
         },
         {12, 4}},
        {"nouvelle partie, mêmes tables", nouvelle(uint8_t(TypePartie::Club)), {0, 0}},
        {"partie suivante d'un TRAP", nouvelle(uint8_t(TypePartie::Trap)), {0, 0}},
    };
    for (const Route& r : routes) {
        SCOPED_TRACE(r.nom);
        ASSERT_NO_FATAL_FAILURE(r.route());
        EXPECT_EQ(place(), r.attendue);
        EXPECT_EQ(s.PartieEnCours().colonneGaucheFeuille, 3 + 3 * r.attendue.first);
        EXPECT_EQ(s.PartieEnCours().ligneHautFeuille, 1 + r.attendue.second);
    }
}
