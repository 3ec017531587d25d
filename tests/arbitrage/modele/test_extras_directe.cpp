// Direct search on a draw: the exact, one-letter and two-letter lists, the shortest words, the
// 10,000-word cap, the keys of the draw field and the saved text.
#include "arbitrage/modele/recherche_directe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "arbitrage/modele/definitions_arbitrage.h"
#include "arbitrage/modele/services.h"
#include "tests/plateforme/donnees_installees.h"
#include "tests/arbitrage/modele/aides_modele.h"
#include "tests/arbitrage/modele/moteur_aides.h"
#include "tests/arbitrage/modele/extras_aides.h"
#include "tests/outils/aides_essais.h"

using namespace zozodurad;
using essais_extras::SonsEssai;
using Lignes = std::vector<std::string>;

namespace {

// Checks the direct search by exact rows, captions and saved bytes, on word graphs small enough to
// work out by hand. A test builds RechercheDirecte on a graph, sets the draw with ChoisitTirage,
// runs ChercheTout or a single search, then reads the outcome through Listes(). The lists belong
// to the last draw searched, so one object serves several draws in turn. The shared graph is
// static because the search is given a bare pointer to its bytes, which must stay valid. Further
// tests cover typed keys, the draws offered from a game and, when installed, the default word
// list.
const std::vector<uint8_t>& Graphe() {
    static const std::vector<uint8_t> g = essais::ConstruitGraphe({
        "AIMER", "MAIRE", "MARIE", "RAMIE",                       // exact anagrams of AIMER
        "AIMERA", "MAIRES", "MARIES", "MARINE", "REMISA",         // one letter more
        "AIMERAS", "MARINES", "ANIMERAS",                         // two letters more (ANIMERAS: three)
        "AA", "LE", "ZU",                                          // two-letter words
        "ZYTHUMS",
    });
    return g;
}

TEST(RechercheDirecte, TirageSecPlusUnPlusDeux) {
    RechercheDirecte r(Graphe().data(), 0);
    // A draw in lower case finds the same words as capitals. Its letters are real tiles, so they
    // do not come out in the lower case that marks jokers.
    r.ChoisitTirage("aimer");
    r.ChercheTout();
    const ListesDirectes& l = r.Listes();
    EXPECT_EQ(l.sec, (Lignes{"AIMER", "MAIRE", "MARIE", "RAMIE"}));  // graph order, not sorted
    EXPECT_EQ(l.labelSec, "4 mots");
    EXPECT_TRUE(l.secActive);
    // Grouped by the added letter; the word shows every letter in upper case.
    EXPECT_EQ(l.plusUn, (Lignes{"+A : AIMERA", "+N : MARINE", "+S : MAIRES", "+S : MARIES", "+S : REMISA"}));
    EXPECT_EQ(l.nbPlusUn, 5);
    EXPECT_EQ(l.labelPlusUn, "5 mots");
    // A group header shows on the first row of each added letter. Rows 0, 1 and 2 open +A, +N and
    // +S; rows 3 and 4 repeat +S and hide it.
    EXPECT_TRUE(RechercheDirecte::EnteteVisible(l.plusUn, 0));
    EXPECT_TRUE(RechercheDirecte::EnteteVisible(l.plusUn, 1));
    EXPECT_TRUE(RechercheDirecte::EnteteVisible(l.plusUn, 2));
    EXPECT_FALSE(RechercheDirecte::EnteteVisible(l.plusUn, 3));
    EXPECT_FALSE(RechercheDirecte::EnteteVisible(l.plusUn, 4));
    EXPECT_EQ(l.plusDeux, (Lignes{"+AS : AIMERAS", "+NS : MARINES"}));
    // MotDeLaLigne drops the "+NS : " part of a row, and gives back a row without such a prefix
    // unchanged.
    EXPECT_EQ(RechercheDirecte::MotDeLaLigne(l.plusDeux[1]), "MARINES");
    EXPECT_EQ(RechercheDirecte::MotDeLaLigne(l.plusUn[0]), "AIMERA");
    EXPECT_EQ(RechercheDirecte::MotDeLaLigne("MAIRE"), "MAIRE");
    EXPECT_FALSE(l.panneauCourt || l.panneauRien);
}

TEST(RechercheDirecte, JokersEnMinusculesEtLettresReellesDAbord) {
    RechercheDirecte r(Graphe().data(), 0);
    r.ChoisitTirage("AIM?R");
    r.ChercheSec();
    // The joker stands for the missing E, so that E is written in lower case wherever it falls in
    // the word.
    EXPECT_EQ(r.Listes().sec, (Lignes{"AIMeR", "MAIRe", "MARIe", "RAMIe"}));
    // A draw holding the added letter already: one row per letter that a joker stands for.
    r.ChoisitTirage("AIME?");
    r.CherchePlusUn();
    // Each six-letter word leaves two letters that AIME? lacks, and the joker can be either, hence
    // ten rows for five words. AIMERA lacks R and a second A: joker R gives "+A : AIMErA", joker A
    // gives "+R : AIMERa". The real A takes the first place, so the joker is the last one.
    EXPECT_EQ(r.Listes().plusUn, (Lignes{"+A : AIMErA", "+N : MArINE", "+R : AIMERa", "+R : MAIREs", "+R : MARIEs",
                                         "+R : MARInE", "+R : REMIsA", "+S : MAIrES", "+S : MArIES", "+S : rEMISA"}));
}

TEST(RechercheDirecte, TirageVideEtMotsLesPlusCourts) {
    RechercheDirecte r(Graphe().data(), 0);
    r.ChoisitTirage("");
    r.ChercheTout();
    const ListesDirectes& l = r.Listes();
    // An empty list holds one placeholder row, so its size must not be read as a number of words.
    // secActive and the label tell the two cases apart.
    EXPECT_EQ(l.sec, (Lignes{kRienSec}));
    EXPECT_FALSE(l.secActive);
    EXPECT_EQ(l.labelSec, "0 mot");
    EXPECT_EQ(l.plusUn, (Lignes{kRienPlusUn}));
    // With nothing drawn, both letters of a word are added ones. The prefix puts them in
    // alphabetical order, so LE is listed under +EL and ZU under +UZ.
    EXPECT_EQ(l.plusDeux, (Lignes{"+AA : AA", "+EL : LE", "+UZ : ZU"}));
    // Two-letter words were found, so the search for the shortest words is not shown.
    EXPECT_FALSE(l.panneauCourt);

    // Nothing of the draw's length, +1 or +2: the shortest words that hold every letter.
    r.ChoisitTirage("HUMZ");
    r.ChercheTout();
    EXPECT_TRUE(r.Listes().panneauCourt);
    // ZYTHUMS has seven letters, three more than the draw, which puts it beyond the +2 list. The
    // letters missing from the draw (Y, T and S) are in lower case.
    EXPECT_EQ(r.Listes().plusCourts, (Lignes{"ZytHUMs"}));
    EXPECT_EQ(r.Listes().labelPlusCourts, "Le mot le plus court ( 7 lettres )");
    r.ChoisitTirage("QQ");
    r.ChercheTout();
    EXPECT_TRUE(r.Listes().panneauRien);
    EXPECT_EQ(r.Listes().texteRien, "Aucun mot de l'LXD 8 n'est possible avec toutes les lettres de ce tirage !");
    RechercheDirecte autre(Graphe().data(), 2);
    autre.ChoisitTirage("QQ");
    autre.ChercheTout();
    // The second constructor argument changes the wording: with 0 the message names the word list,
    // with 2 it does not.
    EXPECT_EQ(autre.Listes().texteRien, "Aucun mot n'est possible avec toutes les lettres de ce tirage !");
}

TEST(RechercheDirecte, ListeLimiteeA10000Mots) {
    // Every three-letter word: an empty draw reaches them through the shortest-words search.
    std::vector<std::string> mots;
    // This makes 26 x 26 x 26 = 17,576 words, well over the cap. Three letters are also one too
    // many for the +2 list of an empty draw.
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b)
            for (char c = 'A'; c <= 'Z'; ++c) mots.push_back(std::string{a, b, c});
    const std::vector<uint8_t> g = essais::ConstruitGraphe(mots);
    RechercheDirecte r(g.data(), 0);
    essais_modele::DialogueScripte dialogue;
    SonsEssai sons;
    r.ChoisitServices(&dialogue, &sons, false);
    r.ChoisitTirage("");
    r.ChercheTout();
    // The count is that of the rows kept, not of the 17,576 words that match, and the caption
    // below uses the same figure.
    EXPECT_EQ(r.Listes().nbPlusCourts, kMaxMotsDirects);
    ASSERT_EQ(r.Listes().plusCourts.size(), size_t(kMaxMotsDirects));
    EXPECT_EQ(r.Listes().plusCourts.front(), "aaa");
    EXPECT_EQ(r.Listes().labelPlusCourts, "Les 10000 mots les plus courts ( 3 lettres )");
    // The literal is cut after \xA9 because the next letter, e, is a hex digit and would be read
    // as part of the escape.
    EXPECT_EQ(dialogue.messages, (Lignes{"Liste limit\xC3\xA9" "e aux 10000 premiers mots"}));
    EXPECT_EQ(sons.joues, (Lignes{kSonAttention1}));
    // Silent: the dialog only.
    r.ChoisitServices(&dialogue, &sons, true);
    // The same draw is searched again: the warning dialog comes back, bringing the messages to
    // two, while the sound count stays at one.
    r.ChercheTout();
    EXPECT_EQ(dialogue.messages.size(), 2u);
    EXPECT_EQ(sons.joues.size(), 1u);
}

TEST(RechercheDirecte, TouchesDuTirage) {
    RechercheDirecte r(Graphe().data(), 0);
    essais_modele::DialogueScripte dialogue;
    SonsEssai sons;
    r.ChoisitServices(&dialogue, &sons, false);
    struct Cas {
        char touche;
        const char* texte;
        ToucheTirage attendu;
    };
    // Each case gives the key and the text already in the field. A second joker passes, a third
    // does not. With three jokers already there, even a plain B is turned down, but backspace
    // still works so that the user can remove one.
    const Cas cas[] = {
        {'a', "AIM", ToucheTirage::Acceptee},    {'?', "A?", ToucheTirage::Acceptee},
        {'?', "A??", ToucheTirage::TropDeJokers}, {'5', "A", ToucheTirage::Refusee},
        {'\b', "A???", ToucheTirage::Acceptee},   {'B', "A???", ToucheTirage::TropDeJokers},
        {'\r', "AIMER", ToucheTirage::Entree},
    };
    for (const Cas& c : cas) EXPECT_EQ(r.ToucheSaisie(c.touche, c.texte), c.attendu) << c.touche << " " << c.texte;
    EXPECT_EQ(dialogue.messages, (Lignes{"Pas plus de 2 jokers !", "Pas plus de 2 jokers !"}));
    // Three sounds for two dialogs: a key can sound without opening a message.
    EXPECT_EQ(sons.joues.size(), 3u);
    // Enter is the last case. It takes the field's text as the draw and runs the search, as no
    // other call here sets a draw.
    EXPECT_EQ(r.Tirage(), "AIMER");
    EXPECT_EQ(r.Listes().nbSec, 4);
}

TEST(RechercheDirecte, TexteEnregistreOctetPourOctet) {
    essais::DossierTemporaire d;
    RechercheDirecte r(Graphe().data(), 0);
    r.ChoisitTirage("AIM?R");
    r.ChercheTout();
    // A question mark is not allowed in a Windows file name, so the joker becomes an underscore.
    EXPECT_EQ(r.NomPropose(), "AIM_R");
    // The counts are of distinct words, not rows: "5 mots" heads ten rows and "2 mots" heads six,
    // since a word is repeated for each letter the joker can stand for. Lines end in CR LF and the
    // quotation marks are the single bytes AB and BB, not UTF-8. The literal is split after \xAB
    // because A is a hex digit.
    const std::string attendu =
        "Tirage \xAB" "AIM?R\xBB :\r\n"
        "Sec : 4 mots\r\nAIMeR\r\nMAIRe\r\nMARIe\r\nRAMIe\r\n"
        "+ 1 lettre : 5 mots\r\n"
        "+A : AIMeRA\r\n+E : AIMERa\r\n+E : MAIREs\r\n+E : MARIEs\r\n+E : MARInE\r\n+E : REMIsA\r\n"
        "+N : MARINe\r\n+S : MAIReS\r\n+S : MARIeS\r\n+S : ReMISA\r\n"
        "+ 2 lettres : 2 mots\r\n"
        "+AE : AIMERAs\r\n+AS : AIMeRAS\r\n+EN : MARINEs\r\n+ES : AIMERaS\r\n+ES : MARInES\r\n+NS : MARINeS\r\n";
    ASSERT_TRUE(r.Enregistre(d / "AIM_R.TXT"));
    // Reading raw bytes keeps the line ends and the single-byte quotation marks as they are on
    // disk.
    const std::vector<uint8_t> octets = essais::LitFichier(d / "AIM_R.TXT");
    EXPECT_EQ(std::string(octets.begin(), octets.end()), attendu);

    // Without any word at all: the message alone.
    r.ChoisitTirage("QQ");
    r.ChercheTout();
    // In this case the three list sections are left out altogether, not written as empty.
    EXPECT_EQ(r.TexteSauvegarde(),
              "Tirage \xABQQ\xBB :\r\nAucun mot de l'LXD 8 n'est possible avec toutes les lettres de ce tirage !\r\n");
    // The shortest words: their caption and rows.
    r.ChoisitTirage("HUMZ");
    r.ChercheTout();
    EXPECT_EQ(r.TexteSauvegarde(), "Tirage \xABHUMZ\xBB :\r\nLe mot le plus court ( 7 lettres )\r\nZytHUMs\r\n");
    // Empty lists read "rien".
    r.ChoisitTirage("");
    r.ChercheTout();
    EXPECT_EQ(r.TexteSauvegarde(), "Tirage \xAB\xBB :\r\nSec : rien\r\n+ 1 lettre : rien\r\n+ 2 lettres : 3 mots\r\n"
                                   "+AA : AA\r\n+EL : LE\r\n+UZ : ZU\r\n");
    // Saving into a folder that does not exist reports failure and does not create the folder.
    EXPECT_FALSE(r.Enregistre(d / "absent/AIM_R.TXT"));
}

TEST(RechercheDirecte, TiragesProposesALOuverture) {
    Partie p;
    // Index 2 is the move in progress; moves 0 and 1 are behind it and their draws are offered.
    p.coupCourant = 2;
    std::snprintf(p.coups[0].tirage, kTailleTirage, "AIMERST");
    std::snprintf(p.coups[1].tirage, kTailleTirage, "EEL?UIX");
    std::snprintf(p.coups[2].tirage, kTailleTirage, "LUXBA");
    p.coupAffiche = 1;
    TiragesProposes t = TiragesDeLaPartie(p);
    EXPECT_EQ(t.tirages, (Lignes{"AIMERST", "EEL?UIX"}));  // the current rack is not drawn yet
    EXPECT_EQ(t.selection, 1);
    // Once its rack is marked as drawn, the current move joins the list. The displayed move, 5, is
    // then past the three entries, so nothing is selected.
    p.coups[2].tire = 1;
    p.coupAffiche = 5;
    t = TiragesDeLaPartie(p);
    EXPECT_EQ(t.tirages.size(), 3u);
    EXPECT_EQ(t.selection, -1);
    // The label counts from 1, so index 2 reads 3. With no selection (-1) it falls back to number
    // 1.
    EXPECT_EQ(LabelTirage(-1), " Tirage n\xC2\xB0 1 :");
    EXPECT_EQ(LabelTirage(2), " Tirage n\xC2\xB0 3 :");
}

TEST(RechercheDirecte, TirageDeSeptPlusDeuxSurLaListeParDefaut) {
    const std::vector<uint8_t> g = moteur_essais::ListeParDefaut();
    // The default list comes from an installation, and an empty vector means that it could not be
    // found.
    if (g.empty()) KB_SANS_DONNEES_INSTALLEES("KB_REP_INSTALL non défini ou liste absente");
    RechercheDirecte r(g.data(), 0);
    r.ChoisitTirage("AEINRST");
    r.ChercheTout();
    const ListesDirectes& l = r.Listes();
    // The content of the installed list is not fixed here, so the counts are only compared with
    // one another and no exact figure is expected.
    EXPECT_GT(l.nbSec, 5);
    EXPECT_GT(l.nbPlusUn, l.nbSec);
    EXPECT_GT(l.nbPlusDeux, l.nbPlusUn);
    for (const std::string& m : l.sec) EXPECT_TRUE(graphe::MotExistant(m.c_str(), g.data(), g.data())) << m;
    for (const std::string& ligne : l.plusDeux) {
        const std::string mot = RechercheDirecte::MotDeLaLigne(ligne);
        // Seven drawn letters plus two give nine. The assertion stops at the first bad row, as one
        // fault could otherwise be reported for a great many rows.
        ASSERT_EQ(mot.size(), 9u) << ligne;
        ASSERT_TRUE(graphe::MotExistant(mot.c_str(), g.data(), g.data())) << ligne;
    }
}

}  // namespace
