/*
 * Tests the score file and the ranking computed from it. Records are fixed 64-byte blocks, checked
 * byte by byte and then through adding, deleting and unmarking in a file. A ScoreSession first
 * loads the best counts for the block's level and length, then is told of the start of a draw and
 * of each word found, and finally closes the session, which records the score and resets the
 * counter. The last tests cover the title and the length filter of the score list.
 */
#include <gtest/gtest.h>

#include "pelorn/entrainement/liste_scores.h"
#include "pelorn/entrainement/scores.h"
#include "tests/outils/aides_essais.h"

using namespace pelorn;

namespace {

// Only the fields that decide ranking and deletion vary; the others are fixed so that whole
// records can be compared.
FicheScore Fiche(int32_t mots, uint8_t niveau, uint8_t longueur, uint8_t marque = 0) {
    FicheScore f;
    f.chrono = 25;
    f.date = 46000.5;
    f.longueur = longueur;
    f.secondes = mots * 3;
    f.mots = mots;
    f.trouvees = 2;
    f.solutions = 3;
    f.pseudo = "Bob";
    f.tirage = "AEINRST";
    f.niveau = niveau;
    f.marque = marque;
    return f;
}

// A non-zero queue adds stray bytes after the last record, giving a file whose size is not a
// multiple of 64.
void EcritFiches(const std::string& chemin, const std::vector<FicheScore>& fiches, size_t queue = 0) {
    std::vector<uint8_t> o;
    for (const FicheScore& f : fiches) {
        const auto e = f.Encode();
        o.insert(o.end(), e.begin(), e.end());
    }
    o.insert(o.end(), queue, 0x55);
    essais::EcritFichier(chemin, o);
}

BlocParametres Bloc(uint8_t niveau, uint8_t lmin, uint8_t lmax) {
    BlocParametres b = BlocParametres::Defaut();
    b.FixeOctet(champ::Niveau, niveau);
    b.FixeOctet(champ::LongueurMin, lmin);
    b.FixeOctet(champ::LongueurMax, lmax);
    return b;
}

}  // namespace

TEST(FicheScore, OctetsExacts) {
    const auto o = Fiche(12, 3, CodeLongueur(5, 8)).Encode();
    std::array<uint8_t, 64> attendu{};
    attendu[0] = 25;
    // The date is a double with its low byte first, at offset 8.
    const uint8_t date[] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x76, 0xE6, 0x40};  // 46000.5
    std::copy(std::begin(date), std::end(date), attendu.begin() + 8);
    // Mixed lengths pack the minimum in the high four bits and the maximum in the low four, so 5
    // to 8 gives 0x58. A single length is stored as it is, 7 giving 7.
    attendu[16] = 0x58;
    attendu[20] = 36;
    attendu[24] = 12;
    attendu[28] = 2;
    attendu[29] = 3;
    attendu[30] = 'B', attendu[31] = 'o', attendu[32] = 'b';
    const char tirage[] = "AEINRST";
    // The name's field runs from byte 30 to 45 and the draw's from 46 to 61, 16 bytes each with
    // the closing zero; level and mark follow at 62 and 63.
    std::copy(tirage, tirage + 7, attendu.begin() + 46);
    attendu[62] = 3;
    EXPECT_EQ(o, attendu);
    EXPECT_EQ(FicheScore::Decode(o.data()), Fiche(12, 3, 0x58));
    EXPECT_EQ(CodeLongueur(7, 7), 7);
    // Texts are cut to 15 characters and stay zero-ended.
    FicheScore longue = Fiche(1, 0, 7);
    longue.pseudo = std::string(20, 'P');
    const auto ol = longue.Encode();
    // Bytes 30 to 44 hold the 15 letters kept out of 20, and byte 45 must remain the zero.
    EXPECT_EQ(ol[44], 'P');
    EXPECT_EQ(ol[45], 0);
    // A damaged field without its zero reads as 15 characters, not into the next field.
    auto abime = ol;
    abime[45] = 'Q';
    EXPECT_EQ(FicheScore::Decode(abime.data()).pseudo, std::string(15, 'P'));
}

TEST(FichierScores, QueueCourteEtSuppressions) {
    essais::DossierTemporaire d;
    const std::string chemin = d / "High Trivo";
    EcritFiches(chemin, {Fiche(1, 0, 7), Fiche(2, 0, 7)}, 2);
    EXPECT_EQ(LitScores(chemin).size(), 2u) << "a 130-byte file holds two records";
    EXPECT_TRUE(AjouteScoreFichier(chemin, Fiche(3, 0, 7)));
    // The new record starts at a record boundary: the short tail is dropped first.
    const auto apres = LitScores(chemin);
    ASSERT_EQ(apres.size(), 3u);
    EXPECT_EQ(apres[2], Fiche(3, 0, 7));
    EXPECT_EQ(essais::LitFichier(chemin).size(), 3 * 64u);

    std::vector<FicheScore> fiches;
    // Marks the first record and two neighbours, 3 and 4, so that deletion is tried at the start
    // of the file and on consecutive records. Records 1, 2 and 5 remain, in their order.
    for (int i = 0; i < 6; ++i) fiches.push_back(Fiche(i, 1, 7, (i == 0 || i == 3 || i == 4) ? 1 : 0));
    EcritFiches(chemin, fiches, 2);
    ASSERT_TRUE(SupprimeScoresMarques(chemin));
    const auto restes = LitScores(chemin);
    ASSERT_EQ(restes.size(), 3u);
    EXPECT_EQ(restes[0].mots, 1);
    EXPECT_EQ(restes[1].mots, 2);
    EXPECT_EQ(restes[2].mots, 5);
    EXPECT_EQ(essais::LitFichier(chemin).size(), 3 * 64u) << "the short tail is lost at the rewrite";

    // Writes the marked records again, since the deletion above has removed them from the file.
    EcritFiches(chemin, fiches);
    ASSERT_TRUE(EffaceMarquesScores(chemin));
    for (const FicheScore& f : LitScores(chemin)) EXPECT_EQ(f.marque, 0);
    EXPECT_FALSE(EffaceMarquesScores(d / "absent")) << "no file: nothing rewritten";
    EXPECT_FALSE(std::filesystem::exists(d / "absent"));
}

TEST(ScoreSession, RecordsRangsEtSon) {
    essais::DossierTemporaire d;
    const std::string chemin = d / "High Trivo";
    const std::array<int32_t, 5> temps = {40, 25, 18, 12, 6};
    // No file: every session is ranked, rank 1 from the first word, never a sound.
    ScoreSession s;
    BlocParametres b = Bloc(1, 7, 7);
    s.ChargeRecords(chemin, b, temps);
    EXPECT_EQ(s.affichage.record, "Record =    0");
    EXPECT_EQ(s.niveauTexte, "Amateur 25s");
    s.DebutTirage(b);
    EXPECT_EQ(s.affichage.rang, "-");
    bool son = false;
    // The |= operator calls MotTrouve on every pass, even once son is true, so all 12 words are
    // counted.
    for (int i = 0; i < 12; ++i) son |= s.MotTrouve(b, 2);
    EXPECT_FALSE(son);
    EXPECT_EQ(s.affichage.rang, "1");
    // The session's own count becomes the record as soon as it passes the best one loaded, here 0.
    EXPECT_EQ(s.affichage.record, "Record =   12");
    // Each word passes 2, so the mean is 24 / 12 = 2.
    EXPECT_EQ(s.affichage.moyenne, "02.00");

    // Best recorded 12: rank 1 at the 12th word with the sound once, the caption follows.
    EcritFiches(chemin, {Fiche(12, 1, 7), Fiche(5, 1, 7), Fiche(30, 2, 7), Fiche(40, 1, 8), Fiche(50, 1, 0x58),
                         Fiche(60, 1, 7, 1), Fiche(99, 7, 7), Fiche(99, 1, 1)});
    ScoreSession t;
    BlocParametres b2 = Bloc(1, 7, 7);
    t.ChargeRecords(chemin, b2, temps);
    // Of the eight records only 12 and 5 match level 1 and length 7 without a mark.
    EXPECT_EQ(t.meilleurs[0], 12);
    EXPECT_EQ(t.meilleurs[1], 5);
    EXPECT_EQ(t.meilleurs[2], 0) << "other levels, lengths, marked and damaged records left out";
    // The first index is the level. In the second, a single length sits at length minus 2 (7 at 5,
    // 8 at 6), mixed lengths sit at 15, and 14 tells that the level has scores at all.
    EXPECT_EQ(t.presents[1][5], 1);
    EXPECT_EQ(t.presents[1][6], 1);
    EXPECT_EQ(t.presents[1][15], 1);
    EXPECT_EQ(t.presents[1][14], 1);
    EXPECT_EQ(t.presents[2][5], 1);
    EXPECT_EQ(t.presents[0][14], 0);
    const BoutonsLongueur boutons = BoutonsLongueurActifs(t.presents[1]);
    EXPECT_FALSE(boutons.deuxTrois);
    // The six buttons stand for lengths 4 to 9, so the two set are those for 7 and 8.
    EXPECT_EQ(boutons.quatreANeuf, (std::array<bool, 6>{false, false, false, true, true, false}));
    EXPECT_FALSE(boutons.dixEtPlus);
    EXPECT_TRUE(boutons.tous);
    EXPECT_TRUE(boutons.mixtes);
    EXPECT_FALSE(BoutonsLongueurActifs(t.presents[0]).tous);
    t.DebutTirage(b2);
    std::vector<int> sons;
    for (int i = 1; i <= 13; ++i)
        if (t.MotTrouve(b2, 1)) sons.push_back(i);
    // Equalling the best count of 12 is enough for rank 1. The sound marks the arrival there, so
    // the 13th word gives none.
    EXPECT_EQ(sons, std::vector<int>{12});
    EXPECT_EQ(t.affichage.record, "Record =   13");
    // Silence: no sound.
    ScoreSession u;
    BlocParametres b3 = Bloc(1, 7, 7);
    b3.FixeOctet(champ::Silence, 1);
    u.ChargeRecords(chemin, b3, temps);
    u.DebutTirage(b3);
    for (int i = 1; i <= 13; ++i) EXPECT_FALSE(u.MotTrouve(b3, 1));
}

TEST(ScoreSession, Plus50EtEgalites) {
    essais::DossierTemporaire d;
    const std::string chemin = d / "High Trivo";
    // 51 records: 49 of 100 words, then 9 and 3. The 50th best is therefore 9, and the 3 falls
    // outside the ranking.
    std::vector<FicheScore> f;
    for (int i = 0; i < 49; ++i) f.push_back(Fiche(100, 0, 7));
    f.push_back(Fiche(9, 0, 7));
    f.push_back(Fiche(3, 0, 7));
    EcritFiches(chemin, f);
    ScoreSession s;
    ParametresPelorn p(d / "Standard.Trivo");
    p.bloc = Bloc(0, 7, 7);
    // A reference to the block inside p: MotTrouve counts in it through b, and FinSession then
    // finds the same count through p.
    BlocParametres& b = p.bloc;
    s.ChargeRecords(chemin, b, {40, 25, 18, 12, 6});
    s.DebutTirage(b);
    for (int i = 1; i <= 8; ++i) s.MotTrouve(b, 1);
    // Eight words are still below the 50th best count, 9.
    EXPECT_EQ(s.affichage.rang, ">50");
    s.MotTrouve(b, 1);
    EXPECT_EQ(s.affichage.rang, "50") << "equal to the 50th: 1 + the 49 strictly greater";
    // End of session with a pseudo: recorded, inserted before equal counts, counters reset.
    ScoreSession::FinDeSession fin;
    fin.pseudo = "Alice";
    fin.chrono = 40;
    fin.tirage = "AEINRST";
    fin.trouvees = 1;
    fin.solutions = 2;
    // The number of words is not part of fin: it comes from the session counter in the block, 9 at
    // this point, which is then reset.
    EXPECT_TRUE(s.FinSession(p, chemin, fin));
    EXPECT_EQ(b.Entier(champ::MotsSession), 0);
    EXPECT_TRUE(s.affichage.scoreRouge);
    // The new 9 takes the last of the 50 places, just after the 49 scores of 100.
    EXPECT_EQ(s.meilleurs[49], 9);
    EXPECT_EQ(s.meilleurs[48], 100);
    const auto relues = LitScores(chemin);
    // The file is not limited to the 50 best: the 51 records stay and the new one is added at the
    // end.
    ASSERT_EQ(relues.size(), 52u);
    EXPECT_EQ(relues.back().pseudo, "Alice");
    EXPECT_EQ(relues.back().mots, 9);
    EXPECT_EQ(relues.back().niveau, 0);
    // Cancelled pseudo: nothing recorded, the session still reset.
    for (int i = 0; i < 4; ++i) s.MotTrouve(b, 1);
    // A FinDeSession left at its defaults carries no name, which counts as a cancelled entry.
    EXPECT_FALSE(s.FinSession(p, chemin, ScoreSession::FinDeSession{}));
    EXPECT_EQ(b.Entier(champ::MotsSession), 0);
    EXPECT_EQ(LitScores(chemin).size(), 52u);
    // A second object on the same path reads the disk, so the check does not rest on the block in
    // memory.
    ParametresPelorn lu(p.Chemin());
    lu.Lit();
    EXPECT_EQ(lu.bloc.Entier(champ::MotsSession), 0) << "the session's end written with it";
}

// Every form of the title line of a level's list.
TEST(ListeScores, TitresDeLaListe) {
    struct Cas {
        // Levels run from 0 to 4. A filter of 0 adds no length to the title, 3 covers 2 and 3
        // letters, 10 more than 9 letters, and 16 mixed lengths.
        int niveau, filtre;
        size_t lignes;
        // Deletions are named only when there are some. With no score left but one mark, the title
        // still gives counts; "à établir" needs both to be 0.
        int marques;
        // False leaves the whole ending out, counts and "à établir" alike.
        bool fichier;
        const char* titre;
    } cas[] = {
        {0, 5, 1, 0, true, "Vos scores, niveau D\xC3\xA9" "butant - 5 lettres - ( 1 score )"},
        {1, 0, 0, 0, true, "Vos scores, niveau Amateur (\xC3\xA0 \xC3\xA9tablir)"},
        {2, 3, 2, 0, true, "Vos scores, niveau Confirm\xC3\xA9 - 2 et 3 lettres - ( 2 scores )"},
        {3, 10, 0, 1, true, "Vos scores, niveau Expert - plus de 9 lettres - ( 0 score et 1 suppression )"},
        {4, 16, 3, 2, true, "Vos scores, niveau Champion - Longueurs multiples - ( 3 scores et 2 suppressions )"},
        {4, 7, 0, 0, true, "Vos scores, niveau Champion - 7 lettres - (\xC3\xA0 \xC3\xA9tablir)"},
        {0, 0, 0, 0, false, "Vos scores, niveau D\xC3\xA9" "butant"},
    };
    // The plural starts at 2, so 0 and 1 both give "score".
    for (const Cas& c : cas) EXPECT_EQ(TitreListeScores(c.niveau, c.filtre, c.lignes, c.marques, c.fichier), c.titre);
}

TEST(ListeScores, FiltreDeLaSession) {
    // Turns a session's minimum and maximum length into the list's filter: 2 and 3 share filter 3,
    // 12 falls under 10, and two different lengths such as 5 and 7 give 16.
    EXPECT_EQ(FiltreDeSession(5, 5), 5);
    EXPECT_EQ(FiltreDeSession(2, 2), 3);
    EXPECT_EQ(FiltreDeSession(3, 3), 3);
    EXPECT_EQ(FiltreDeSession(12, 12), 10);
    EXPECT_EQ(FiltreDeSession(5, 7), 16);
}
