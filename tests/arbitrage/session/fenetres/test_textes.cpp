// Title line, decision captions, bag texts, entry line and rack ruler.
#include "arbitrage/session/textes.h"

#include "arbitrage/session/fenetres/noms_session.h"
#include <gtest/gtest.h>

#include <tuple>

#include <cstring>

#include "arbitrage/modele/listes_sortie.h"
#include "outils/parametres.h"

using namespace zozodurad;
using namespace zozodurad::fenetres;

namespace {

// Builds a game from the default parameters, then forces the club type, the normal style and the
// arbiter's name, so the texts checked below don't depend on those defaults. The result isn't
// void, so ASSERT_TRUE can't be used here: a failed setup is reported and the calling test still
// runs on.
std::unique_ptr<Partie> PartieClub() {
    auto p = std::make_unique<Partie>();
    EXPECT_TRUE(AppliqueParametres(*p, parametres::ParametresParDefaut()));
    p->regles.type = TypePartie::Club;
    p->regles.style = StylePartie::Normale;
    std::strcpy(p->nomArbitre, "Dupont");
    return p;
}

TEST(TitreFenetre, PiecesSelonLeTypeLeStyleEtLesJoueurs) {
    auto p = PartieClub();
    p->nbTables = 12;
    ContexteTitre c{"7.0.0", "Mardi", ""};
    EXPECT_EQ(TitreFenetre(*p, c), "Zozodurad 7.0.0 - Club. Partie normale. : Mardi - Arbitre : Dupont - 12 joueurs.");
    p->nbTables = 3;
    // Tables out of play are taken off the count: 3 - 2 = 1, which also drops the plural "s" of
    // "joueurs".
    p->nbTablesHorsJeu = 2;
    EXPECT_EQ(TitreFenetre(*p, c), "Zozodurad 7.0.0 - Club. Partie normale. : Mardi - Arbitre : Dupont - 1 joueur.");
    p->regles.type = TypePartie::Trap;
    // The game's type stays Trap for both titles; the identifier alone decides the name. Ten
    // characters give TSAP, five give TRAP.
    c.identifiant = "0123456789";
    EXPECT_NE(TitreFenetre(*p, c).find(" - TSAP. "), std::string::npos);
    c.identifiant = "01234";
    EXPECT_NE(TitreFenetre(*p, c).find(" - TRAP. "), std::string::npos);
    // A special style writes its rules.
    p->regles.type = TypePartie::Homologue;
    p->regles.style = StylePartie::Speciale;
    // The rack size is the second number of the title and the most tiles placed the first, each
    // padded to two characters: 7 of 8 is written "( 7/ 8".
    p->regles.tailleTirage = 8;
    p->regles.maxPlacees = 7;
    p->regles.septSurHuit = 1;
    EXPECT_NE(TitreFenetre(*p, c).find("Tournoi Homologué. Partie Spéciale.( 7/ 8 Joker complétif; Prime à 7 lettres)"),
              std::string::npos)
        << TitreFenetre(*p, c);
    // The pairs mark goes after the style and its rules, just before the " : " that leads to the
    // day.
    p->regles.partiePaires = 1;
    EXPECT_NE(TitreFenetre(*p, c).find(" (PAIRES) : "), std::string::npos);
}

TEST(TitreFenetre, TypeInconnuSansDebutDeTitre) {
    // An unknown game type starts the title from an empty text, never from an older text.
    auto p = PartieClub();
    p->regles.type = static_cast<TypePartie>(9);
    p->nbTables = 2;
    // The program's name and version go with the type's opening, so the "7.0.0" passed here
    // doesn't appear in the expected title.
    EXPECT_EQ(TitreFenetre(*p, {"7.0.0", "X", ""}), "Partie normale. : X - Arbitre : Dupont - 2 joueurs.");
}

TEST(CaptionsDecisions, LargeursEtValeurs) {
    auto p = PartieClub();
    // The score of the move's solution is the number expected after "Ctrl+T=" and "&Top=".
    p->coups[2].solution.score = 64;
    struct Cas {
        // Given to both buttons. An unknown sub-top takes more room before it is written: at 150
        // its caption is still short and at 151 it ends in "= ?", while a sub-top of 40 is already
        // written at 141. One unit less, at 140, both captions are short.
        int largeur;
        // -1 stands for a sub-top not known yet, shown as " ?" when there is room.
        int sousTop;
        const char* ctrlT;
        const char* ctrlS;
    } cas[] = {{140, -1, "Ctrl+T", "Ctrl+S"}, {150, -1, "Ctrl+T=64", "Ctrl+S"}, {151, -1, "Ctrl+T=64", "Ctrl+S= ?"},
               {140, 40, "Ctrl+T", "Ctrl+S"}, {141, 40, "Ctrl+T=64", "Ctrl+S=40"}};
    for (const Cas& c : cas) {
        p->coups[2].sousTop = c.sousTop;
        const CaptionsDecisions d = CaptionsDuCoup(*p, 2, {c.largeur, c.largeur, 100}, 3);
        EXPECT_EQ(d.ctrlT, c.ctrlT) << c.largeur;
        EXPECT_EQ(d.ctrlS, c.ctrlS) << c.largeur;
    }
    // Relies on the loop above: its last case leaves sousTop at 40, the value expected in
    // "&STop=40". A new case added at the end with another sub-top would change this result.
    CaptionsDecisions d = CaptionsDuCoup(*p, 2, {0, 0, 95}, 3);
    EXPECT_EQ(d.top, "&Top=64");
    EXPECT_EQ(d.sousTop, "&STop=40");
    EXPECT_EQ(d.moyenne, "&Moy= ?");
    EXPECT_TRUE(d.moyenneActive);
    EXPECT_EQ(d.solo, "s&Olo");
    EXPECT_FALSE(d.soloActif);
    // The opposite case of the call above: with 0 as last argument the average is off and the solo
    // on, where 3 gave the reverse. The solo's bonus is written here at a width of 96; the call
    // above, at 95, left it out.
    d = CaptionsDuCoup(*p, 0, {0, 0, 96}, 0);
    EXPECT_EQ(d.solo, "s&Olo=+10");
    EXPECT_FALSE(d.moyenneActive);
    EXPECT_TRUE(d.soloActif);
    // Starts at true so that the false expected below proves the call writes it. The 3 of the
    // caption comes from the game as PartieClub builds it.
    bool rouge = true;
    EXPECT_EQ(TexteAvertissementsGratuits(*p, &rouge), "3 &Av.");
    EXPECT_FALSE(rouge);
    p->avertissementsGratuits = 5;
    EXPECT_EQ(TexteAvertissementsGratuits(*p, &rouge), "5 &Av.");
    EXPECT_TRUE(rouge);
}

TEST(ResteSac, LesCasDuSac) {
    struct Cas {
        // In order: all the letters, consonants, vowels, jokers and Ys. {45, 24, 19, 1, 1} reads
        // as 24 + 19 + 1 + 1 = 45 letters. Each noun agrees with its own number, so 1 gives
        // "Consonne" and 2 "Consonnes".
        ContenuSac c;
        const char* l1;
        // Filled when consonants and vowels both remain in a bag already begun. Otherwise it is
        // one space, not an empty text, and a comparison with "" would fail.
        const char* l2;
    } cas[] = {
        {{102, 50, 45, 2, 1}, "Il reste TOUTES les lettres.", " "},
        {{0, 0, 0, 0, 0}, "Il ne reste plus de lettre.", " "},
        {{45, 24, 19, 1, 1}, "Reste 45 lettres, dont 1 Joker, 1 Y,", "24 Consonnes et 19 Voyelles."},
        {{2, 1, 1, 0, 0}, "Reste 2 lettres, dont :", "1 Consonne et 1 Voyelle."},
        {{3, 2, 1, 0, 0}, "Reste 3 lettres, dont :", "2 Consonnes et 1 Voyelle."},
        {{7, 2, 2, 2, 1}, "Reste 7 lettres, dont 2 Jokers, 1 Y,", "2 Consonnes et 2 Voyelles."},
        {{9, 2, 2, 1, 4}, "Reste 9 lettres, dont 1 Joker, 4 Y,", "2 Consonnes et 2 Voyelles."},
        {{3, 0, 0, 2, 1}, "Reste 2 Jokers et 1 Y.", " "},
        {{1, 0, 0, 0, 1}, "Reste 1 Y.", " "},
        {{4, 0, 3, 1, 0}, "Reste 3 Voyelles.", " "},
        {{5, 4, 0, 1, 0}, "Reste 4 Consonnes.", " "},
        {{1, 1, 0, 0, 0}, "Reste 1 Consonne.", " "},
    };
    for (const Cas& c : cas) {
        const ResteSac r = TexteResteSac(c.c);
        EXPECT_EQ(r.ligne1, c.l1);
        EXPECT_EQ(r.ligne2, c.l2);
    }
}

TEST(Reglette, MarquesEtPlacesDesLettres) {
    Regles r;
    r.tailleTirage = 7;
    // 3 kept letters: the '+' after the third, the drawn letters one tile further.
    Reglette g = RegletteDe("ABCDEFG", 3, false, r, 22);
    // Stops the test here if letters are missing, since the checks below index into the list.
    ASSERT_EQ(g.lettres.size(), 7u);
    EXPECT_EQ(g.marge, 2);
    // A tile of 22 takes a step of 23. The '+' comes after three steps, at 3 x 23 + 2 = 71, the 2
    // being the margin checked above.
    EXPECT_EQ(g.xPlus, 3 * 23 + 2);
    EXPECT_EQ(g.lettres[2].x, 2 * 23 + 1);
    // The mark takes a whole step of its own: the fourth letter stands at 23 + 69 + 1 = 93 instead
    // of 70.
    EXPECT_EQ(g.lettres[3].x, 23 + 3 * 23 + 1);
    // Letters are numbered from A = 1, which leaves 0 for the joker, as the '?' of the rejected
    // rack shows below.
    EXPECT_EQ(g.lettres[0].indexLettre, 1);
    // Seven letters and the '+' make eight steps, so the width is 8 x 23 + 1 = 185.
    EXPECT_EQ(g.largeur, 8 * 23 + 1);
    // A rejected rack: the reject mark and every letter shifted.
    g = RegletteDe("AB?", 0, true, r, 40);
    EXPECT_TRUE(g.rejet);
    // -1 means that no '+' is drawn.
    EXPECT_EQ(g.xPlus, -1);
    ASSERT_EQ(g.lettres.size(), 3u);
    // With tiles of 40 the step is 41, and the reject mark takes the first one: the first letter
    // starts at 42 instead of 1.
    EXPECT_EQ(g.lettres[0].x, 41 + 1);
    EXPECT_EQ(g.lettres[2].indexLettre, 0);
    // Drawing stops at the first empty slot.
    EXPECT_EQ(RegletteDe("AB\0D", 0, false, r, 22).lettres.size(), 2u);
    // A typed draw keeps its marks out of the letters.
    EXPECT_EQ(RegletteSaisie("AB+CD", 2, false, r, 28).lettres.size(), 4u);
    // Two letters are given as kept, but the rejection wins: a rejected rack has no '+'.
    EXPECT_EQ(RegletteSaisie("-ABCDEFG", 2, true, r, 28).xPlus, -1);
}

TEST(SaisieTirage, LigneAOuverture) {
    auto p = PartieClub();
    Chevalet ch;
    SaisieInitiale s = SaisieAOuverture(*p, ch);
    EXPECT_EQ(s.texte, "");
    // The limit counts the marks as well as the letters. It goes from 8 to 9 below, once kept
    // letters put a '+' on the line.
    EXPECT_EQ(s.longueurMax, 8);
    std::strcpy(ch.lettres, "ABC");
    ch.nbGardees = 3;
    s = SaisieAOuverture(*p, ch);
    EXPECT_EQ(s.texte, "ABC+");
    EXPECT_EQ(s.longueurMax, 9);
    // "7 sur 8": a rack of 8 with 3 kept letters starts with them and '+' and takes 9 characters.
    p->regles.tailleTirage = 8;
    p->regles.septSurHuit = 1;
    s = SaisieAOuverture(*p, ch);
    EXPECT_EQ(s.texte, "ABC+");
    EXPECT_EQ(s.longueurMax, 9);
    Coup c;
    std::strcpy(c.tirage, "ABCDEFG");
    c.nbGardees = 2;
    // The '+' is put in after nbGardees letters, here after the second; the stored rack itself
    // holds no mark.
    EXPECT_EQ(TexteTirage(c), "AB+CDEFG");
    c.rejete = 1;
    // nbGardees is still 2, yet the '+' is gone: a rejected rack is written whole behind its '-'.
    EXPECT_EQ(TexteTirage(c), "-ABCDEFG");
}

}  // namespace

namespace {

TEST(Accents, GraphieDuMot) {
    struct Cas {
        const char* mot;
        uint8_t fiche[10];
        // Windows-1252 bytes: C9 is É, E9 é, C8 È and 8C the ligature Œ. A literal must be cut in
        // two where a letter from A to F follows the escape, as in "\x8C" "D", or the compiler
        // would read that letter as one more hexadecimal digit.
        const char* attendu;
    } cas[] = {
        {"ETE", {1, 3, 0, 0, 0, 3, 3, 0, 0, 0}, "\xC9T\xC9"},
        {"eTE", {1, 3, 0, 0, 0, 3, 3, 0, 0, 0}, "\xE9T\xC9"},         // a joker takes the small accent
        {"COEUR", {2, 0, 0, 0, 0, 25, 0, 0, 0, 0}, "C\x8CUR"},        // the ligature stands for two letters
        {"OEDEME", {1, 3, 0, 0, 0, 25, 13, 0, 0, 0}, "\x8C" "D\xC8ME"},
        {"oEDEME", {1, 3, 0, 0, 0, 25, 13, 0, 0, 0}, "oED\xC8ME"},    // a joker in it: no ligature, later accents move
        {"MOT", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "MOT"},
        {"AB", {7, 0, 0, 0, 0, 3, 0, 0, 0, 0}, "AB"},                 // a position past the word is ignored
    };
    for (const Cas& c : cas) EXPECT_EQ(AppliqueAccents(c.mot, c.fiche), c.attendu) << c.mot;
}

TEST(TableVide, Modele) {
    const Joueur j = ModeleTableVide();
    EXPECT_STREQ(j.nom, "--table vide--");
    EXPECT_STREQ(j.licence, "-------");
    EXPECT_STREQ(j.serie, "--");
    EXPECT_STREQ(j.club, "----");
    EXPECT_STREQ(j.categorie, "-");
    EXPECT_STREQ(j.federation, "--");
    EXPECT_STREQ(j.libelleTable, "----");
    EXPECT_EQ(j.cumulReclame, -10000);
    EXPECT_EQ(j.cumulPrecedent, -10000);
    // Goes through all the move slots, so a model filled for the first moves alone would fail.
    for (int m = 0; m < kNbCoups; ++m) {
        EXPECT_EQ(j.points[m], -1);
        EXPECT_EQ(j.cumuls[m], -1);
        EXPECT_EQ(j.decisions[m], 100);
    }
}

}  // namespace

namespace {

TEST(Menus, SelonLeTypeEtLaPartie) {
    // One game is changed step by step through the whole test, and each block keeps what the
    // blocks before it set: coupCourant 3 and finPartie 1, for example, still hold for the TRAP
    // and approved games at the end. Moving a block changes what it checks.
    auto p = PartieClub();
    // The second argument is the type held by the parameters, passed apart from the type in the
    // game's own rules, and the third is the series' identifier.
    EtatMenus e = EtatDesMenus(*p, 2, "");
    EXPECT_EQ(e.captionClub, "&Club");
    EXPECT_TRUE(e.menuClub);
    EXPECT_FALSE(e.menuPap);
    EXPECT_FALSE(e.menuTrap);
    EXPECT_FALSE(e.avecCoups);
    EXPECT_TRUE(e.jeuEnCours);
    EXPECT_TRUE(e.dictionnaire);
    EXPECT_FALSE(e.enregistreSous);
    EXPECT_FALSE(e.modifCoup);
    EXPECT_FALSE(e.topsVisibles);
    // The caption numbers moves from 1 while the game indexes them from 0: current move 0 is "coup
    // n° 1".
    EXPECT_EQ(e.captionTops, "Enregistrer les tops du coup n° 1");
    EXPECT_FALSE(e.internetVisible);
    EXPECT_FALSE(e.tsapVisible);
    EXPECT_TRUE(e.inscription);
    p->coups[0].tire = 1;
    EXPECT_TRUE(EtatDesMenus(*p, 2, "").topsVisibles);  // move 0 drawn
    p->regles.type = TypePartie::Simultane;
    p->coupCourant = 3;
    p->finPartie = 1;
    p->typeListe = 2;
    e = EtatDesMenus(*p, 1, "");
    EXPECT_EQ(e.captionClub, "&Simultané");
    EXPECT_TRUE(e.menuClub);  // the parameters' type is a simultaneous one
    EXPECT_TRUE(e.avecCoups);
    EXPECT_FALSE(e.jeuEnCours);
    EXPECT_FALSE(e.dictionnaire);
    EXPECT_TRUE(e.enregistreSous);
    EXPECT_TRUE(e.modifCoup);
    EXPECT_TRUE(e.internetVisible);
    EXPECT_FALSE(e.inscription);  // a simultaneous game past its third move
    p->regles.type = TypePartie::Trap;
    e = EtatDesMenus(*p, 4, "0123456789");
    EXPECT_TRUE(e.menuTrap);
    EXPECT_FALSE(e.menuClub);
    EXPECT_EQ(e.captionTrap, "T&SAP");
    // The current move is still 3, as in the simultaneous game just above where the registration
    // was closed: that limit doesn't apply to a TRAP.
    EXPECT_TRUE(e.inscription);
    EXPECT_TRUE(e.tsapVisible);
    EXPECT_FALSE(e.tsapActif);  // game 1 of the series
    p->regles.numeroPartieSerie = 2;
    e = EtatDesMenus(*p, 4, "0123456789");
    EXPECT_TRUE(e.tsapActif);
    EXPECT_FALSE(e.enregistreSous);  // past game 1 of a series: no new name
    // Same game and same parameters, another identifier: one that isn't of the ten-character kind
    // brings back the TRAP caption and hides the TSAP entry.
    EXPECT_EQ(EtatDesMenus(*p, 4, "TRAP").captionTrap, "T&.R.A.P.");
    EXPECT_FALSE(EtatDesMenus(*p, 4, "TRAP").tsapVisible);
    // The cumulated ranking of an approved game, once a table in use brings a previous total.
    p->regles.type = TypePartie::Homologue;
    p->nbTables = 2;
    e = EtatDesMenus(*p, 5, "");
    EXPECT_TRUE(e.classCumVisible);
    EXPECT_FALSE(e.classCumActif);
    p->tables[2].cumulPrecedent = 50;  // a table not in use
    EXPECT_FALSE(EtatDesMenus(*p, 5, "").classCumActif);
    // With nbTables at 2 the tables in use are 0 and 1. Index 2 is the first one outside and index
    // 1 the last one inside, so the two checks together hold the limit on both sides.
    p->tables[1].cumulPrecedent = 50;
    EXPECT_TRUE(EtatDesMenus(*p, 5, "").classCumActif);
}

}  // namespace

#include "tests/outils/aides_essais.h"

namespace {

TEST(BoiteDeMot, BoutonEtTouches) {
    // "MAIS" is both a word and the beginning of "MAISON", so the button must follow the end of a
    // word and not the end of a path. The graph is a local that has to outlive the pointer taken
    // by g.data() in the loop.
    const auto g = essais::ConstruitGraphe({"AA", "MAISON", "MAIS"});
    struct Cas {
        const char* texte;
        const char* legende;
        // An empty text turns the button into "Ferme", which stays usable. Any typed text gives
        // "Valide", usable when the text is a whole word: "MAI" is just a beginning and "MAISONS"
        // goes past the last word.
        bool actif;
    } cas[] = {{"", "Ferme", true}, {"M", "Valide", false}, {"MAI", "Valide", false}, {"MAIS", "Valide", true},
               {"MAISON", "Valide", true}, {"MAISONS", "Valide", false}};
    for (const Cas& c : cas) {
        const BoutonValide b = EtatBoutonValide(c.texte, g.data());
        EXPECT_EQ(b.legende, c.legende) << c.texte;
        EXPECT_EQ(b.actif, c.actif) << c.texte;
    }
    EXPECT_EQ(ClasseToucheMot(U'a'), ToucheMot::Lettre);
    EXPECT_EQ(ClasseToucheMot(U'Z'), ToucheMot::Lettre);
    // 8, 13 and 27 are the control characters of Backspace, Enter and Escape.
    EXPECT_EQ(ClasseToucheMot(8), ToucheMot::Effacement);
    EXPECT_EQ(ClasseToucheMot(13), ToucheMot::Validation);
    EXPECT_EQ(ClasseToucheMot(27), ToucheMot::Fermeture);
    // Accented letters and ligatures get a class of their own, apart from the digit below, which
    // is refused.
    EXPECT_EQ(ClasseToucheMot(U'é'), ToucheMot::Ignoree);
    EXPECT_EQ(ClasseToucheMot(U'Œ'), ToucheMot::Ignoree);
    EXPECT_EQ(ClasseToucheMot(U'5'), ToucheMot::Refusee);
}

}  // namespace

namespace {

TEST(AspectDesLignes, ChoixEtApercu) {
    Solution s;
    std::strcpy(s.mot, "MAiSON");
    s.score = 40;
    s.masqueJoker = 1u << 4;  // the O played by a joker in a joker game
    const std::string ligne = "  1 MAiSON          H 8   40     ";
    AspectLigne a = AspectLigneChoix(ligne, &s, false, 40);
    EXPECT_TRUE(a.rouge);
    // The word starts at character 4, so its small "i" is at 6 and its O at 8. Without the
    // joker-game argument the case alone counts, and bit 4 of the mask leaves the O plain.
    EXPECT_TRUE(a.souligne[6]);
    EXPECT_FALSE(a.souligne[8]);
    EXPECT_FALSE(a.souligne[0]);
    // Two changes at once: the joker game brings in the mask, 4 + 4 = 8 for the O, and a top of 50
    // takes the red off a score of 40.
    a = AspectLigneChoix(ligne, &s, true, 50);
    EXPECT_FALSE(a.rouge);
    EXPECT_TRUE(a.souligne[8]);
    // The score comes from the solution and isn't read from the text: with none given, the 40
    // written in the line doesn't turn it red.
    EXPECT_FALSE(AspectLigneChoix(ligne, nullptr, true, 40).rouge);
    // Two tops that differ by which É is the joker: the accented lower-case letter is underlined,
    // the accented capital is not (Windows-1252 é 0xE9, É 0xC9).
    for (const auto& [texte, joker, lettre] : {std::tuple{"  1 D\xE9MOUL\xC9" "E        H 8   40", 5, 10},
                                               std::tuple{"  1 D\xC9MOUL\xE9" "E        H 8   40", 10, 5}}) {
        // The solution passed still holds "MAiSON": with the mask left out, the underlining
        // follows the characters of the line and not the solution's word.
        const AspectLigne accent = AspectLigneChoix(texte, &s, false, 40);
        EXPECT_TRUE(accent.souligne[size_t(joker)]) << texte;
        EXPECT_FALSE(accent.souligne[size_t(lettre)]) << texte;
        EXPECT_FALSE(accent.souligne[4]) << texte;
    }
    // The overview: the word from character 13 (15 with racks of 9 or more).
    const std::string partie = " 1 ABCDEFG    MAiSON        H 8  40";
    a = AspectLignePartie(partie, 7, true, true);
    EXPECT_TRUE(a.souligne[16]);
    // The bold begins at the word's field, one character before the M at 14. Its end, 28, is the
    // index of the H of the place.
    EXPECT_EQ(a.debutGras, 13);
    EXPECT_EQ(a.finGras, 28);
    EXPECT_TRUE(a.rouge);
    a = AspectLignePartie(partie, 9, true, false);
    EXPECT_FALSE(a.rouge);
    // -1 means no bold. With the last argument off, the line loses both red and bold but keeps its
    // joker underlined.
    EXPECT_EQ(a.debutGras, -1);
    EXPECT_TRUE(a.souligne[16]);
    // The small accented letter is at character 6, inside the rack and before the word's field, so
    // it isn't taken for a joker.
    EXPECT_FALSE(AspectLignePartie(" 1 ABC\xE9", 9, false, false).souligne.back());  // before the word
}

}  // namespace

namespace {

TEST(AspectDesLignes, ProlongementsDUnTop) {
    EvaluationTop e;
    // Slots 1 and 2 of this row stay empty: the list must skip them and still find the "d" of slot
    // 3.
    std::strcpy(e.avant[0][0].texte, "R");
    std::strcpy(e.avant[0][3].texte, "d");  // a joker's letter
    std::strcpy(e.avant[2][1].texte, "DES");
    std::strcpy(e.apres[0][0].texte, "S");
    // One bit per letter, A being bit 0. T has no text of its own in the table, so it is added as
    // "T."; D is covered by the small "d", the comparison taking no account of case.
    e.lettresAvant = (1u << ('R' - 'A')) | (1u << ('D' - 'A')) | (1u << ('T' - 'A'));
    e.lettresApres = 1u << ('X' - 'A');
    const auto l = ListesProlongementsTop(e);
    EXPECT_EQ(l[0], (std::vector<std::string>{"R", "d", "T."}));  // R and D already begin a line
    EXPECT_EQ(l[2], (std::vector<std::string>{"DES"}));
    // The lists of both sides share one array: those after the word begin at index 5, where the
    // "S" of apres[0] arrives.
    EXPECT_EQ(l[5], (std::vector<std::string>{"S", "X."}));
    EXPECT_TRUE(l[9].empty());
}

}  // namespace

namespace {

TEST(Phonetique, TranscriptionEtLignesDuRappel) {
    EXPECT_EQ(PhonetiqueDeLigne("*été* [été] n.m."), "été");
    EXPECT_EQ(PhonetiqueDeLigne("sans transcription"), "");
    // [p-an-d-an]: the hyphenated nasal and its title, no plain "an", consonants.
    auto l = LignesRappelPhonetique("p-an-d-an");
    // Captures the list by reference, so the same helper searches the new list each time l is
    // assigned again below. A copy would go on searching the first one.
    auto a = [&](const char* n) { return std::find(l.begin(), l.end(), n) != l.end(); };
    EXPECT_TRUE(a("pendant"));
    EXPECT_TRUE(a("Titre2"));
    EXPECT_FALSE(a("vanne"));
    EXPECT_FALSE(a("papa"));  // "a" inside "an"
    EXPECT_TRUE(a("Info2"));
    EXPECT_TRUE(a("Titre4"));
    EXPECT_TRUE(a("Titre1"));
    l = LignesRappelPhonetique("piny-on");
    EXPECT_TRUE(a("pignon"));
    EXPECT_TRUE(a("Info5"));
    EXPECT_FALSE(a("rayer"));  // "y" of "ny"
    EXPECT_TRUE(a("onde"));
    l = LignesRappelPhonetique("mwa");
    // The "wa" is recalled as one sound and its "a" is recalled as well, by "papa" below, unlike
    // the "a" of a nasal "an".
    EXPECT_TRUE(a("moi"));
    EXPECT_TRUE(a("Titre3"));
    EXPECT_TRUE(a("papa"));
    EXPECT_EQ(l.front(), "Titre1");  // in the legend's order
    EXPECT_STREQ(LegendePhonetique("papa"), "\t[a]\tPAPA\t\t[papa]");
}

}  // namespace

namespace {

TEST(TypeEtStyle, AppliquesAuxParametres) {
    parametres::ParametresPartie p = parametres::ParametresParDefaut();
    Partie partie;
    p.FixeTypePartie(3);
    p.FixeStylePartie(1);  // joker
    // Set to 9 so that the return to 7 under a style other than the special one can be seen.
    p.FixeTailleTirage(9);
    // Starts at true so that the false expected below proves it is written. The parameters' size
    // does go from 9 to 7 in that call, so the flag doesn't report that change.
    bool redimensionne = true;
    EXPECT_EQ(AppliqueTypePartie(p, partie, &redimensionne), "*.PAP");
    EXPECT_FALSE(redimensionne);
    EXPECT_EQ(p.TailleTirage(), 7);
    EXPECT_EQ(p.PartieJoker(), 1);
    EXPECT_EQ(p.AvertissementsGratuits(), 5);
    EXPECT_EQ(partie.avertissementsGratuits, 5);
    EXPECT_TRUE(p.BonusActif(0));
    EXPECT_EQ(p.BonusPoints(0), 50);
    // A special style takes the special rules block.
    p.FixeStylePartie(3);
    p.FixeSpecialTailleTirage(8);
    p.FixeSpecialMaxPoses(6);
    p.FixeSpecialSeptSurHuit(1);
    p.FixeSpecialBonusActif(1, true);
    // A negative bonus must come through with its sign.
    p.FixeSpecialBonusPoints(1, -7);
    EXPECT_EQ(AppliqueTypePartie(p, partie, &redimensionne), "*.PAP");
    EXPECT_TRUE(redimensionne);
    EXPECT_EQ(p.TailleTirage(), 8);
    EXPECT_EQ(p.MaxPoses(), 6);
    EXPECT_EQ(p.PartieSeptSurHuit(), 1);
    EXPECT_TRUE(p.BonusActif(1));
    EXPECT_EQ(p.BonusPoints(1), -7);
    // Unknown type and style: nothing of their own.
    p.FixeTypePartie(9);
    p.FixeStylePartie(7);
    EXPECT_EQ(AppliqueTypePartie(p, partie), "");
    // The 8 is the one left by the special style above: an unknown style changes nothing here. The
    // call also shows that the resize flag may be left out.
    EXPECT_EQ(p.TailleTirage(), 8);
}

// The main window's solution list: a top in red, ">>" on the chosen solution, the star of a
// new word only with the option, the jokers underlined by case or by the mask.
TEST(TextesFenetres, LigneDeLaListeDesSolutions) {
    Solution s;
    std::strcpy(s.mot, "CHaLET");
    s.score = 30;
    s.masqueJoker = 1u << 4;  // the E played by a joker
    s.graphe2 = 1;
    const std::string ligne = "CHaLET         H 8  30";
    AspectLigneArbitre a = AspectLigneListeArbitre(ligne, s, 30, true, true);
    EXPECT_TRUE(a.rouge);
    EXPECT_TRUE(a.choisie);
    EXPECT_TRUE(a.etoile);
    ASSERT_EQ(a.souligne.size(), ligne.size());
    // Checks the whole line: character 2 is underlined for its small "a", character 4 for bit 4 of
    // the mask, the word starting at 0 in this list. The place and the score must stay plain.
    for (size_t i = 0; i < ligne.size(); ++i) EXPECT_EQ(a.souligne[i], i == 2 || i == 4) << i;
    // The solution still has graphe2 at 1, so the star goes away because the option is off. A top
    // of 34 takes the red off the score of 30.
    a = AspectLigneListeArbitre(ligne, s, 34, false, false);
    EXPECT_FALSE(a.rouge);
    EXPECT_FALSE(a.choisie);
    EXPECT_FALSE(a.etoile);
}

// The automatic-draw button by game type, TSAP identifier, switch, tester's setting and display
// board.
TEST(TextesFenetres, BoutonDeTirageAutomatique) {
    struct Cas {
        TypePartie type;
        const char* identifiant;
        // The switch off hides and disables the button. A simultaneous game or a TSAP needs
        // autorise to show it, the club and the plain TRAP don't. The display board disables it
        // for TRAP and PAP but not for the club, and a reliquat hides it.
        bool interrupteur, autorise, tableau, reliquat;
        // Two separate answers: a hidden button can still be active, as for a simultaneous game
        // without autorise, and a visible one can be inactive, as for a TRAP with the display
        // board.
        bool visible, actif;
    };
    const Cas cas[] = {
        {TypePartie::Club, "", true, false, false, false, true, true},
        {TypePartie::Club, "", false, false, false, false, false, false},
        {TypePartie::Club, "", true, false, false, true, false, true},
        {TypePartie::Club, "", true, false, true, false, true, true},
        {TypePartie::Simultane, "", true, false, false, false, false, true},
        {TypePartie::Simultane, "", true, true, false, false, true, true},
        {TypePartie::Trap, "0123456789", true, false, false, false, false, true},
        {TypePartie::Trap, "0123456789", true, true, false, false, true, true},
        {TypePartie::Trap, "", true, false, false, false, true, true},
        {TypePartie::Trap, "", true, false, true, false, true, false},
        {TypePartie::Pap, "", true, false, true, false, true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.type));
        const EtatTirageAuto e = TirageAutomatique(c.type, c.identifiant, c.interrupteur, c.autorise, c.tableau, c.reliquat);
        EXPECT_EQ(e.visible, c.visible);
        EXPECT_EQ(e.actif, c.actif);
    }
}

// The overview's legend over the columns of its lines, for a rack of 7 and of 9 letters.
TEST(TextesFenetres, LegendeDeLApercu) {
    for (int taille : {7, 9}) {
        Partie p;
        p.regles.tailleTirage = uint8_t(taille);
        // Move 0 has to lie before the current move and be marked as played for the overview to
        // have its line; at(0) below throws if there is none.
        p.coupCourant = 1;
        Coup& c = p.coups[0];
        std::strcpy(c.tirage, taille == 7 ? "ABCDEFG" : "ABCDEFGHI");
        std::strcpy(c.solution.mot, "CAFE");
        c.solution.ligne = 7;
        // Rows and columns count from 0: row 7 is H and column 9 is 10, hence "H10". A two-digit
        // column fills the place's field to its full width.
        c.solution.colonne = 9;
        c.solution.score = 123;
        c.joue = 1;
        const std::string ligne = AfficheResumePartie(p, OptionsResume{}).lignes.at(0);
        SCOPED_TRACE(ligne);
        for (const MotLegende& m : LegendePartie(taille)) {
            const std::string mot = m.mot;
            if (mot == "Cp") {
                EXPECT_EQ(ligne.substr(size_t(m.caractere), 2), " 1");
            } else if (mot == "Tirage") {
                EXPECT_EQ(ligne[size_t(m.caractere)], 'A');
            } else if (mot == "Mot") {
                EXPECT_EQ(ligne.substr(size_t(m.caractere), 4), "CAFE");
            } else if (mot == "Place") {
                // The heading starts one character to the left of the place, hence the + 1.
                EXPECT_EQ(ligne.substr(size_t(m.caractere) + 1, 3), "H10");
            } else if (mot == "Pts") {
                // The heading starts over the tens: of the score 123 it covers "23", the hundreds
                // standing to its left.
                EXPECT_EQ(ligne.substr(size_t(m.caractere), 2), "23");
            }
        }
    }
}

}  // namespace
