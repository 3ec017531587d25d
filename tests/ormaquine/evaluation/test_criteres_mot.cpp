// The word criteria of a run (length, letters, pool, skeletons, expressions, palindrome,
// anacyclic, entry), each checked against a plain filter of the fixture's words.
#include "tests/ormaquine/evaluation/evaluation_essais.h"

#include <functional>
#include <new>
#include <set>

namespace {

using essais::ListeFixture;
using essais::RechercheEssai;
using ormaquine::kRechercheErreur;
using ormaquine::kRechercheFaite;

const std::vector<std::string> kMots = {
    "AIMEZ", "ALE",     "ALLE",     "ARE",      "ARME",    "ASSEZ",   "AZ",      "BAL",    "BALAI",  "BALS",
    "BEBE",  "BEBES",   "CHANTE",   "CHANTER",  "CINQ",    "COQ",     "DIRE",    "ELLE",   "FAIRE",  "KAYAKS",
    "KETCHUP", "KILOBITS", "KILOWATT", "KIMONOS", "KIOSQUE", "LEON",  "LIRE",    "MARE",   "MARES",  "NOEL",
    "NONNE", "NOTE",    "NOTES",    "QAT",      "QI",      "QUE",     "QUOI",    "REDIRE", "REFAIRE", "RUE",
    "RUES",  "RUSE",    "TON",      "ZOO",      "ZZZ",     "ZZZZ",    "ZZZZZ",   "ABCDEFGHIJKLMNOP"};

int N(const std::string& w, char c) { return static_cast<int>(std::count(w.begin(), w.end(), c)); }
bool A(const std::string& w, char c) { return N(w, c) > 0; }
bool Liste(const std::string& w) { return std::find(kMots.begin(), kMots.end(), w) != kMots.end(); }
bool Parmi(const std::string& w, std::string pool, int jokers) {
    for (char c : w) {
        const size_t p = pool.find(c);
        if (p != std::string::npos) pool[p] = '.';
        else if (jokers-- <= 0) return false;
    }
    return true;
}

class CriteresMot : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ListeFixture l;
        l.Mots(kMots);
        l.Entrees({"BAL", "FAIRE", "NOTE"});
        essai_ = new RechercheEssai(l);
    }
    static void TearDownTestSuite() {
        delete essai_;
        essai_ = nullptr;
    }
    static RechercheEssai* essai_;
};
RechercheEssai* CriteresMot::essai_ = nullptr;

// Each query against the words of 2 to 15 letters that the plain filter keeps.
TEST_F(CriteresMot, ChaqueCritereDonneLesMotsDuFiltre) {
    struct Cas {
        const char* requete;
        std::function<bool(const std::string&)> garde;
        bool longueurDonnee = false;  // otherwise only words of 2 to 15 letters
    };
    const std::vector<Cas> cas = {
        {"", [](auto&) { return true; }},
        {"MOT{LG 3;}", [](auto& w) { return w.size() == 3; }, true},
        {"MOT{LONGUEUR PAIRE;}", [](auto& w) { return w.size() % 2 == 0; }, true},
        {"MOT{LP \"NOTE?\";}", [](auto& w) { return Parmi(w, "NOTE", 1); }},
        {"MOT{LP \"NOTE\";}", [](auto& w) { return Parmi(w, "NOTE", 0); }},
        // The letter minimums are taken away before the groups count: BAL has no second vowel.
        {"MOT{LO \"A[AEI]\";}", [](auto& w) { return A(w, 'A') && N(w, 'A') - 1 + N(w, 'E') + N(w, 'I') >= 1; }},
        {"MOT{LO \"E<2\";}", [](auto& w) { return N(w, 'E') == 1; }},
        {"MOT{LO \"E=2&B\";}", [](auto& w) { return N(w, 'E') == 2 && A(w, 'B'); }},
        {"MOT{LO \"A=2&B\";}", [](auto& w) { return N(w, 'A') == 2 && A(w, 'B'); }},
        {"MOT{LO \"AB|C\";}", [](auto& w) { return (A(w, 'A') && A(w, 'B')) || A(w, 'C'); }},
        {"MOT{LO \"AB&C\";}", [](auto& w) { return (A(w, 'A') || A(w, 'B')) && A(w, 'C'); }},
        {"MOT{LO \"AAA\";}", [](auto& w) { return N(w, 'A') >= 3; }},
        {"MOT{LI \"XYZ\";}", [](auto& w) { return !A(w, 'X') && !A(w, 'Y') && !A(w, 'Z'); }},
        {"MOT{LI \"EE\";}", [](auto& w) { return N(w, 'E') < 2; }},
        {"MOT{LI \"A&B\";}", [](auto& w) { return !(A(w, 'A') && A(w, 'B')); }},
        {"MOT{LI \"AB|C\";}", [](auto& w) { return !(A(w, 'A') && A(w, 'B')) && !A(w, 'C'); }},
        {"MOT{SQ \"(*)+S\";}", [](auto& w) { return w.back() == 'S' && Liste(w.substr(0, w.size() - 1)); }},
        {"MOT{SQ \"(*)-S\";}", [](auto& w) { return w.back() == 'S' && !Liste(w.substr(0, w.size() - 1)); }},
        {"MOT{LO \"Q\";\nSQ \"-*QU*\";}", [](auto& w) { return A(w, 'Q') && w.find("QU") == std::string::npos; }},
        {"MOT{SQ \"QU*\";}", [](auto& w) { return w.rfind("QU", 0) == 0; }},
        // Every word that begins with the prefix, however many Z follow.
        {"MOT{SQ \"Z*\";}", [](auto& w) { return w[0] == 'Z'; }},
        // A letter that may be absent gives no prefix to narrow the loop with.
        {"MOT{SQ \"B<=1A*\";}", [](auto& w) { return w.rfind("A", 0) == 0 || w.rfind("BA", 0) == 0; }},
        // An alternative gives no prefix either.
        {"MOT{SQ \"A*|*Z\";}", [](auto& w) { return w[0] == 'A' || w.back() == 'Z'; }},
        {"MOT{SQ \"?A??E\";}", [](auto& w) { return w.size() == 5 && w[1] == 'A' && w[4] == 'E'; }},
        {"MOT{SQ \"A*\";\nSQ \"*Z\";}", [](auto& w) { return w[0] == 'A' && w.back() == 'Z'; }},
        {"MOT{SQ \"A*\";\nSQ \"B*\";}", [](auto&) { return false; }},
        {"MOT{REGEX \"A.*\";\nREGEX \".*Z\";\n}", [](auto& w) { return w[0] == 'A' && w.back() == 'Z'; }},
        {"MOT{REGEX \"AB\";}", [](auto&) { return false; }},
        {"MOT{REGEX \"a.*\";}", [](auto&) { return false; }},
        {"MOT{REGEX \"(QU|CO).*\";}", [](auto& w) { return w.rfind("QU", 0) == 0 || w.rfind("CO", 0) == 0; }},
        {"MOT{REGEX \"[^A-M]+\";}", [](auto& w) { return w.find_first_of("ABCDEFGHIJKLM") == std::string::npos; }},
        {"MOT{REGEX \"[B-D].*E\";}", [](auto& w) { return w[0] >= 'B' && w[0] <= 'D' && w.back() == 'E'; }},
        {"MOT{PALINDROME;}", [](auto& w) { return std::equal(w.begin(), w.end(), w.rbegin()); }},
        {"VAR{ANACYCLIQUE;}", [](auto& w) { return !std::equal(w.begin(), w.end(), w.rbegin()) && Liste(std::string(w.rbegin(), w.rend())); }},
        {"MOT{PALINDROME;}\nVAR{ANACYCLIQUE;}", [](auto&) { return false; }},
        {"MOT{ENTREE;}", [](auto& w) { return w == "BAL" || w == "FAIRE" || w == "NOTE"; }},
    };
    for (const Cas& c : cas) {
        std::vector<std::string> attendus;
        for (const std::string& w : kMots)
            if ((c.longueurDonnee || (w.size() >= 2 && w.size() <= 15)) && c.garde(w)) attendus.push_back(w);
        std::sort(attendus.begin(), attendus.end());
        EXPECT_EQ(essai_->MotsTries(c.requete), attendus) << c.requete;
    }
}

// A skeleton's prefix bounds the words that go through the criteria: from the first word with the
// prefix up to, not including, the first word after them. The stretches here start the list, end
// it, and stop right before a word that differs only after the prefix's last letter; each query
// runs in one pass and in two (a pattern variant that no word has, negated, so it keeps every
// word), where the loop walks the whole list and only the window keeps the stretch.
TEST_F(CriteresMot, LaPlageDUnPrefixeSArreteApresSonDernierMot) {
    const char* prefixes[] = {"A", "AZ", "BAL", "BALS", "KI", "KIOSQUE", "Q", "QU", "Z", "ZZZ", "ZZZZZ"};
    for (const char* prefixe : prefixes)
        for (const char* variante : {"", "\nVAR{PREFIXE \"!QQQ?\";}"}) {
            const std::string requete = std::string("MOT{SQ \"") + prefixe + "*\";}" + variante;
            std::vector<std::string> attendus;
            for (const std::string& w : kMots)
                if (w.rfind(prefixe, 0) == 0 && w.size() >= 2 && w.size() <= 15) attendus.push_back(w);
            EXPECT_EQ(essai_->MotsTries(requete), attendus) << requete;
            EXPECT_EQ(essai_->R().NbPasses(), *variante ? 2 : 1) << requete;
        }
}

// The answers cannot show a stretch that runs one word too far (the skeleton rejects that word
// anyway), but the progress calls can: the loop reports every index that is a multiple of 1000 it
// walks. Here the stretches of A and C end right before the single words B (index 1000) and D
// (index 2000), and the stretch of C starts right after B: an end taken as inclusive, or a start
// taken one word early, reports an index no word of the stretch has. In two passes the loop walks
// the whole list for the pattern variants, so its progress calls are the same for every prefix
// (there, a criteria window one word too long shows nowhere: the skeleton rejects that word).
TEST(PlagePrefixe, LaBoucleNeVoitQueLesMotsDuPrefixe) {
    auto mots = [](char initiale, int nombre) {
        std::vector<std::string> r;
        for (int k = 0; k < nombre; ++k)
            r.push_back({initiale, char('A' + k / 676), char('A' + k / 26 % 26), char('A' + k % 26)});
        return r;
    };
    ListeFixture l;
    l.Mots(mots('A', 1000));  // 0 to 999
    l.Mots({"BA"});           // 1000
    l.Mots(mots('C', 999));   // 1001 to 1999
    l.Mots({"DA", "DE"});     // 2000, 2001
    RechercheEssai essai(l);
    ASSERT_EQ(essai.R().ChargeSourcesDefaut(), kRechercheFaite) << essai.Messages();
    ASSERT_EQ(essai.R().DicoCourant()->Mots().size(), 2002u);
    ASSERT_EQ(essai.R().DicoCourant()->Mots()[1000], "BA");
    ASSERT_EQ(essai.R().DicoCourant()->Mots()[2000], "DA");

    // The word-loop positions reported (the first pass's: the second reports its own counts).
    struct Suivi : ormaquine::SuiviRecherche {
        void Avance(ormaquine::Recherche& r, int32_t position, int32_t) override {
            if (r.PasseCourante() == 1) positions.push_back(position);
        }
        std::vector<int32_t> positions;
    };
    struct Cas {
        const char* prefixe;
        size_t nbMots;
        std::vector<int32_t> positions;  // in one pass
    };
    const std::vector<Cas> cas = {
        {"A", 1000, {0}},
        {"B", 1, {1000}},
        {"C", 999, {}},
        {"D", 2, {2000}},
    };
    for (const Cas& c : cas)
        for (const char* variante : {"", "\nVAR{PREFIXE \"!QQQ?\";}"}) {
            const std::string requete = std::string("SRC{LXD8;}\nMOT{SQ \"") + c.prefixe + "*\";}" + variante;
            Suivi suivi;
            ASSERT_EQ(essai.R().ExecuteRequete(requete, essai.reponses, suivi), kRechercheFaite) << essai.Messages();
            ASSERT_EQ(essai.R().NbPasses(), *variante ? 2 : 1) << requete;
            EXPECT_EQ(essai.reponses.lignes.size(), c.nbMots) << requete;
            const std::vector<int32_t> attendues = *variante ? std::vector<int32_t>{0, 1000, 2000} : c.positions;
            EXPECT_EQ(suivi.positions, attendues) << requete;
        }
}

TEST_F(CriteresMot, LesJokersDuTirageMarquentLeursPlaces) {
    essai_->Lance("MOT{LP \"NOTE?\";}");
    std::map<std::string, uint32_t> masques;
    for (const auto& l : essai_->reponses.lignes) masques[l.mot] = l.masqueJokers;
    EXPECT_EQ(masques.at("TON"), 0u);
    EXPECT_EQ(masques.at("NOTES"), 0x10u);
    EXPECT_EQ(masques.at("LEON"), 0x01u);
    essai_->Lance("MOT{LG 3;}");
    for (const auto& l : essai_->reponses.lignes) EXPECT_EQ(l.masqueJokers, 0u);
}

TEST_F(CriteresMot, TriEtCoupeParLongueur) {
    // K words of lengths 8, 8, 7, 7, 7 and 6.
    struct Cas {
        const char* tri;
        std::vector<std::string> attendus;  // sorted, or in display order when `ordre`
        bool ordre;
    };
    const std::vector<Cas> cas = {
        {"TRI{LNG DESC 2;}", {"KETCHUP", "KILOBITS", "KILOWATT", "KIMONOS", "KIOSQUE"}, false},
        {"TRI{LNG DESC;}", {"KAYAKS", "KETCHUP", "KILOBITS", "KILOWATT", "KIMONOS", "KIOSQUE"}, false},
        {"TRI{LNG ASC 1;}", {"KAYAKS"}, false},
        {"TRI{LNG ASC 9;}", {"KAYAKS", "KETCHUP", "KILOBITS", "KILOWATT", "KIMONOS", "KIOSQUE"}, false},
        {"TRI{MOT DESC;}", {"KIOSQUE", "KIMONOS", "KILOWATT", "KILOBITS", "KETCHUP", "KAYAKS"}, true},
        {"TRI{MOT desc;}", {"KIOSQUE", "KIMONOS", "KILOWATT", "KILOBITS", "KETCHUP", "KAYAKS"}, true},
        {"TRI{LNG ASC; MOT DESC;}", {"KAYAKS", "KIOSQUE", "KIMONOS", "KETCHUP", "KILOWATT", "KILOBITS"}, true},
        // A depth after a second key is not kept: nothing is cut.
        {"TRI{MOT ASC; LNG DESC 1;}", {"KAYAKS", "KETCHUP", "KILOBITS", "KILOWATT", "KIMONOS", "KIOSQUE"}, true},
        // TIR: the letters in order (AAKKSY, AIKLOTTW, BIIKLOST, CEHKPTU, EIKOQSU, IKMNOOS).
        {"TRI{TIR ASC;}", {"KAYAKS", "KILOWATT", "KILOBITS", "KETCHUP", "KIOSQUE", "KIMONOS"}, true},
    };
    for (const Cas& c : cas) {
        std::vector<std::string> mots = c.ordre ? essai_->Mots(std::string("MOT{LO \"K\";}\n") + c.tri)
                                                : essai_->MotsTries(std::string("MOT{LO \"K\";}\n") + c.tri);
        EXPECT_EQ(mots, c.attendus) << c.tri;
    }
    // The cut leaves the rows themselves alone.
    essai_->Lance("MOT{LO \"K\";}\nTRI{LNG DESC 2;}");
    EXPECT_EQ(essai_->R().OrdreReponses().size(), 5u);
    EXPECT_EQ(essai_->R().MotsReponses().size(), 6u);
    EXPECT_EQ(essai_->reponses.lignes.size(), 6u);
}

TEST_F(CriteresMot, TriParLettresDAppuiLesPlusCourtesDAbord) {
    // APP: the letters of the word the first required block does not cover.
    const std::vector<std::string> mots =
        essai_->Mots("MOT{LO \"ARE\";\nLI \"Z\";}\nTRI{APP ASC; MOT ASC;}\nDST{COLONNES MOT APP;}");
    EXPECT_EQ(mots, (std::vector<std::string>{"ARE", "ARME", "MARE", "FAIRE", "MARES", "CHANTER", "REFAIRE"}));
}

TEST_F(CriteresMot, LesFautesDeCompilationSontToutesSignaleesPuisLaRechercheSArrete) {
    const int32_t code = essai_->Lance("MOT{SQ \"A*\";\nSQ \"8*\";\nSQ \"-9\";\nREGEX \"(A\";\nREGEX \"B.*\";\n}");
    EXPECT_EQ(code, kRechercheErreur);
    EXPECT_EQ(essai_->Messages(),
              "Le squelette n°2 est syntaxiquement incorrect.\n"
              "Le squelette n°3 est syntaxiquement incorrect.\n"
              "L'expression régulière \"(A\" est syntaxiquement incorrecte.\n");
    const auto& m = essai_->R().Messages();
    EXPECT_EQ(m[0].genre, ormaquine::MessageRecherche::Genre::Erreur);
    EXPECT_EQ(m[1].genre, ormaquine::MessageRecherche::Genre::Avertissement);  // the negated one
    EXPECT_TRUE(essai_->reponses.lignes.empty());
    EXPECT_TRUE(essai_->R().OrdreReponses().empty());
    EXPECT_EQ(essai_->suivi.etapes.back(), ormaquine::EtapeRecherche::Abandon);
    EXPECT_TRUE(essai_->suivi.positions.empty());  // no word tested
}

TEST_F(CriteresMot, LesErreursDeLaRequeteArretentLaRechercheAvecLeurMessage) {
    struct Cas {
        const char* requete;
        const char* debutMessage;
    };
    const std::vector<Cas> cas = {
        {"MOT{LG 3}\nTRI{MOT ASC;}", "Erreur de syntaxe"},
        {"MOT{LO \"A!\";}", "Caractère inconnu"},
        {"DEF{RUBRIQUES \"ZOOLOGIE CUISINE\";}", "La rubrique \"CUISINE\" n'existe pas."},
    };
    for (const Cas& c : cas) {
        essai_->Lance("MOT{LG 2;}");
        ASSERT_FALSE(essai_->reponses.lignes.empty());
        EXPECT_EQ(essai_->Lance(c.requete), kRechercheErreur) << c.requete;
        EXPECT_EQ(essai_->Messages().rfind(c.debutMessage, 0), 0u) << essai_->Messages();
        EXPECT_TRUE(essai_->reponses.lignes.empty());
        EXPECT_TRUE(essai_->R().MotsAcceptes().empty());
    }
}

TEST_F(CriteresMot, LesVariantesEnMotifNePeuventEpuiserLaMemoire) {
    ormaquine::OptionsRecherche o;
    o.maxLiens = 5;
    EXPECT_EQ(essai_->Lance("VAR{REMPLACER \"E,?\";}", o), kRechercheErreur);
    EXPECT_NE(essai_->Messages().find("trop de correspondances"), std::string::npos) << essai_->Messages();
    EXPECT_TRUE(essai_->reponses.lignes.empty());
    EXPECT_FALSE(essai_->R().RechercheEnCours());
    // The next run goes on as usual.
    EXPECT_EQ(essai_->MotsTries("MOT{LG 2;}"), (std::vector<std::string>{"AZ", "QI"}));
}

TEST(RechercheSources, UneSourceManquanteArreteLaRechercheSansFermerLeProgramme) {
    RechercheEssai essai;  // an empty install folder
    EXPECT_EQ(essai.Lance("SRC{LXD7;}\nMOT{LG 3;}"), ormaquine::kRechercheSourcesEchec);
    const std::string m = essai.Messages();
    EXPECT_NE(m.find("Une erreur est survenue lors du chargement du fichier"), std::string::npos) << m;
    EXPECT_NE(m.find("Un fichier Razuvir n'a pas pu être ouvert.\nVérifiez qu'il existe un sous-répertoire Razuvir"),
              std::string::npos)
        << m;
    EXPECT_EQ(essai.R().DicoCourant(), nullptr);
    EXPECT_TRUE(essai.reponses.lignes.empty());
}

TEST(RechercheSources, ChaqueSourceEstChargeeUneFoisEtLesMemesSourcesNeSontPasRechargees) {
    essais::DossierTemporaire d;
    ListeFixture a, b;
    a.Mots({"BAL", "RUE"});
    b.Mots({"BAL", "RUES", "ZOO"});
    a.Ecrit(d.Chemin(), "LXD8");
    b.Ecrit(d.Chemin(), "LXD7");
    ormaquine::Recherche r(d.Chemin());
    ormaquine::ReponsesMemoire rep;
    essais::SuiviEssai suivi;
    ASSERT_EQ(r.ExecuteRequete("SRC{LXD8; LXD7;}", rep, suivi), kRechercheFaite) << r.Messages().size();
    EXPECT_EQ(r.NbChargements(), 1);
    EXPECT_EQ(r.DicoCourant()->Mots(), (std::vector<std::string>{"BAL", "RUE", "RUES", "ZOO"}));
    r.ExecuteRequete("SRC{LXD7; LXD8;}\nMOT{LG 3;}", rep, suivi);
    EXPECT_EQ(r.NbChargements(), 1);
    r.ExecuteRequete("SRC{LXD8;}", rep, suivi);
    EXPECT_EQ(r.NbChargements(), 2);
    // A source without files fails; the next run loads again.
    EXPECT_EQ(r.ExecuteRequete("SRC{LXD3;}", rep, suivi), ormaquine::kRechercheSourcesEchec);
    EXPECT_EQ(r.ExecuteRequete("SRC{LXD8;}", rep, suivi), kRechercheFaite);
    EXPECT_EQ(rep.lignes.size(), 2u);
}

// A word list that opened but cannot be read (its start overwritten, cut short, a text written in
// UTF-8, a file of another kind, empty) is told as damaged, never as a file that could not be
// opened; the lists loaded before stay in service with the answers they gave, and the next run
// over them needs no reload.
TEST(RechercheSources, UneListeEndommageeEstDiteEtRienNEstPerdu) {
    ListeFixture l;
    l.Mots({"BAL", "RUE", "ZOO"});
    RechercheEssai essai(l);
    const ormaquine::EditionListe& lxd7 = ormaquine::EditionDuNom("LXD7");
    const std::string graphe = essai.Install() + "/" + std::string(lxd7.graphe);
    std::vector<uint8_t> bon = essais::ConstruitGraphe({"BAL", "RUES"});
    brouillage::XorListe(lxd7.schema, bon.data(), bon.size(), 0);
    std::vector<uint8_t> entete = bon;
    std::fill(entete.begin(), entete.begin() + 6, uint8_t{0xFF});
    const std::string utf8 = "BAL\r\nÉTÉ\r\nRUES\r\n";
    const struct {
        const char* cas;
        std::vector<uint8_t> octets;
    } cas[] = {
        {"début écrasé", entete},
        {"coupé au milieu d'un nœud", std::vector<uint8_t>(bon.begin(), bon.end() - 1)},
        {"coupé après un nœud entier", std::vector<uint8_t>(bon.begin(), bon.end() - 3)},
        {"texte en UTF-8", std::vector<uint8_t>(utf8.begin(), utf8.end())},
        {"autre format", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0}},
        {"vide", {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        ASSERT_EQ(essai.MotsTries("MOT{LG 3;}"), (std::vector<std::string>{"BAL", "RUE", "ZOO"}));
        const int32_t chargements = essai.R().NbChargements();
        const std::vector<int32_t> ordre = essai.R().OrdreReponses();
        essais::EcritFichier(graphe, c.octets);
        EXPECT_EQ(essai.Lance("SRC{LXD7;}\nMOT{LG 3;}"), ormaquine::kRechercheSourcesEchec);
        const std::string m = essai.Messages();
        EXPECT_NE(m.find("Une erreur est survenue lors du chargement du fichier " + graphe + "\n"), std::string::npos) << m;
        EXPECT_NE(m.find("est endommagé"), std::string::npos) << m;
        EXPECT_NE(m.find("La liste LXD 7 complet est endommagée ou illisible : elle n'a pas été chargée."), std::string::npos)
            << m;
        EXPECT_NE(m.find("La recherche n'a pas été faite ; les listes chargées auparavant restent en service."),
                  std::string::npos)
            << m;
        EXPECT_EQ(m.find("n'a pas pu être ouvert"), std::string::npos) << m;
        EXPECT_EQ(m.find("Vérifiez qu'il existe"), std::string::npos) << m;
        // Nothing lost: the lists, the rows and the answers table of the previous query.
        EXPECT_FALSE(essai.R().ReponsesRemplacees());
        ASSERT_NE(essai.R().DicoCourant(), nullptr);
        EXPECT_EQ(essai.R().DicoCourant()->Noms(), std::vector<std::string>{"LXD8"});
        EXPECT_EQ(essai.R().ListeSources(), std::vector<std::string>{"LXD8"});
        EXPECT_EQ(essai.R().OrdreReponses(), ordre);
        EXPECT_EQ(essai.reponses.lignes.size(), 3u);
        EXPECT_EQ(essai.R().NbChargements(), chargements);
        // The next run over the same lists loads nothing.
        EXPECT_EQ(essai.MotsTries("MOT{LG 3;}"), (std::vector<std::string>{"BAL", "RUE", "ZOO"}));
        EXPECT_EQ(essai.R().NbChargements(), chargements);
    }
    // A missing list is still told as a file that could not be opened.
    std::filesystem::remove(graphe);
    EXPECT_EQ(essai.Lance("SRC{LXD7;}\nMOT{LG 3;}"), ormaquine::kRechercheSourcesEchec);
    EXPECT_NE(essai.Messages().find("Un fichier Razuvir n'a pas pu être ouvert."), std::string::npos) << essai.Messages();
    EXPECT_EQ(essai.R().DicoCourant()->Noms(), std::vector<std::string>{"LXD8"});
}

// The splash's hook sees each list as it is loaded, at the window's start and at every reload.
TEST(RechercheSources, LeChargementAnnonceChaqueListe) {
    essais::DossierTemporaire d;
    ListeFixture a;
    a.Mots({"BAL", "RUE"});
    a.Ecrit(d.Chemin(), "LXD8");
    a.Ecrit(d.Chemin(), "LXD7");
    ormaquine::Recherche r(d.Chemin());
    std::vector<std::string> annonces;
    r.SurChargement([&](const std::string& texte) { annonces.push_back(texte); });
    ASSERT_EQ(r.ChargeSourcesDefaut(), kRechercheFaite);
    EXPECT_EQ(annonces, (std::vector<std::string>{"Chargement en cours ... LXD 8 complet"}));
    ormaquine::ReponsesMemoire rep;
    essais::SuiviEssai suivi;
    ASSERT_EQ(r.ExecuteRequete("SRC{LXD8; LXD7;}", rep, suivi), kRechercheFaite);
    EXPECT_EQ(annonces, (std::vector<std::string>{"Chargement en cours ... LXD 8 complet",
                                                  "Chargement en cours ... LXD 7 complet",
                                                  "Chargement en cours ... LXD 8 complet"}));
}

// Memory running out during a reload (here in the splash's hook, which allocates like any other
// step) stops the run with the reload's messages; the program goes on and the next run reloads.
TEST(RechercheSources, MemoireEpuiseePendantLeChargement) {
    ListeFixture l;
    l.Mots({"BAL", "RUE"});
    RechercheEssai essai(l);
    bool manque = true;
    essai.R().SurChargement([&](const std::string&) {
        if (manque) throw std::bad_alloc();
    });
    EXPECT_EQ(essai.Lance("MOT{LG 3;}"), ormaquine::kRechercheSourcesEchec);
    EXPECT_EQ(essai.Messages(), "Une exception est survenue lors du chargement du dictionnaire ...\nMémoire insuffisante.\n");
    EXPECT_EQ(essai.R().DicoCourant(), nullptr);
    EXPECT_TRUE(essai.reponses.lignes.empty());
    manque = false;
    EXPECT_EQ(essai.MotsTries("MOT{LG 3;}"), (std::vector<std::string>{"BAL", "RUE"}));
}

// A damaged side file is left out with a warning; the run goes on without it.
TEST(RechercheSources, FichierAnnexeEndommageSignale) {
    ListeFixture l;
    l.Mots({"BAL", "RUE"});
    l.Entrees({"BAL"});
    RechercheEssai essai(l);
    const std::string entrees = essai.Install() + "/Razuvir/Razuvir.006";
    essais::EcritFichier(entrees, {1});  // one flag for two words
    EXPECT_EQ(essai.MotsTries("MOT{LG 3;}"), (std::vector<std::string>{"BAL", "RUE"}));
    ASSERT_EQ(essai.R().Messages().size(), 1u);
    EXPECT_EQ(essai.R().Messages()[0].genre, ormaquine::MessageRecherche::Genre::Avertissement);
    EXPECT_EQ(essai.R().Messages()[0].texte, "Le fichier " + entrees +
                                                 " est endommagé : sa taille (1 octet) ne correspond pas aux 2 mots "
                                                 "de la liste. Il n'est pas utilisé.");
    EXPECT_TRUE(essai.MotsTries("MOT{ENTREE;}").empty());
}

// A list of more than 2000 words, for the progress and the cancel.
std::vector<std::string> GrandeListe() {
    std::vector<std::string> mots;
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b)
            for (char c : std::string("AEIOU")) mots.push_back(std::string{a, b, c});
    return mots;  // 3380 words
}

// A run stopped after it loaded the other lists its query names leaves the previous answers
// with the lists they name, wherever it is stopped (the load, the word tests, the second pass):
// the rows, the answers table and the word lists are those of the previous query, and the run
// says it changed nothing. The same query run again loads its lists and gives its answers.
TEST(RechercheAnnulee, ArreteeApresUnChargementGardeLesReponsesEtLeursListes) {
    using E = ormaquine::EtapeRecherche;
    essais::DossierTemporaire d;
    ListeFixture lxd8, lxd7;
    lxd8.Mots({"BAL", "RUE", "ZOO"});
    lxd7.Mots(GrandeListe());
    lxd8.Ecrit(d.Chemin(), "LXD8");
    lxd7.Ecrit(d.Chemin(), "LXD7");
    const std::string autre = "SRC{LXD7;}\nVAR{INSERER \"?\";}";
    const struct {
        const char* ou;
        std::optional<E> etape;
        int32_t annuleA;
    } cas[] = {
        {"pendant le chargement", E::ChargementDictionnaire, -1},
        {"avant les tests", E::PreparationCriteres, -1},
        {"pendant les tests", std::nullopt, 1},
        {"pendant la seconde passe", std::nullopt, 4},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ou);
        ormaquine::Recherche r(d.Chemin());
        ormaquine::ReponsesMemoire rep;
        essais::SuiviEssai suivi;
        ASSERT_EQ(r.ExecuteRequete("SRC{LXD8;}\nMOT{LG 3;}\nTRI{MOT DESC;}", rep, suivi), kRechercheFaite);
        EXPECT_TRUE(r.ReponsesRemplacees());
        const std::vector<int32_t> ordre = r.OrdreReponses();
        const std::vector<std::string> mots = r.MotsReponses();
        ASSERT_EQ(rep.lignes.size(), 3u);
        const ormaquine::Dico* avant = r.DicoCourant();
        suivi.annuleEtape = c.etape;
        suivi.annuleA = c.annuleA;
        EXPECT_EQ(r.ExecuteRequete(autre, rep, suivi), kRechercheFaite);
        EXPECT_TRUE(r.RechercheAnnulee());
        EXPECT_EQ(r.NbChargements(), 2);
        EXPECT_FALSE(r.ReponsesRemplacees());
        EXPECT_EQ(r.OrdreReponses(), ordre);
        EXPECT_EQ(r.MotsReponses(), mots);
        ASSERT_EQ(rep.lignes.size(), 3u);
        EXPECT_EQ(rep.lignes.at(static_cast<size_t>(r.OrdreReponses().front())).mot, "ZOO");
        ASSERT_EQ(r.DicoCourant(), avant);
        EXPECT_EQ(r.DicoCourant()->Noms(), std::vector<std::string>{"LXD8"});
        EXPECT_EQ(r.ListeSources(), std::vector<std::string>{"LXD8"});
        EXPECT_EQ(r.DicoCourant()->Mots()[static_cast<size_t>(r.NumerosReponses().front())], "BAL");
        // The same query once more, undisturbed: its lists loaded again, its answers given.
        suivi.annuleEtape.reset();
        suivi.annuleA = -1;
        EXPECT_EQ(r.ExecuteRequete(autre, rep, suivi), kRechercheFaite);
        EXPECT_FALSE(r.RechercheAnnulee());
        EXPECT_TRUE(r.ReponsesRemplacees());
        EXPECT_EQ(r.NbChargements(), 3);
        EXPECT_EQ(r.DicoCourant()->Noms(), std::vector<std::string>{"LXD7"});
        // (No word of three letters of that list gives another of the list with a letter more.)
        EXPECT_TRUE(rep.lignes.empty());
        EXPECT_TRUE(r.OrdreReponses().empty());
    }
}

TEST(RechercheAnnulee, FermerLaFenetreArreteLaBoucleSansTrier) {
    ListeFixture l;
    l.Mots(GrandeListe());
    RechercheEssai essai(l);
    // A first query's rows, which a cancelled run leaves as they were.
    EXPECT_EQ(essai.Lance("MOT{SQ \"ZZ*\";}"), kRechercheFaite);
    ASSERT_EQ(essai.reponses.lignes.size(), 5u);
    const std::vector<int32_t> ordre = essai.R().OrdreReponses();
    essai.suivi.annuleA = 1;  // cancels at the second progress call, index 1000
    EXPECT_EQ(essai.Lance("TRI{MOT DESC;}"), kRechercheFaite);
    EXPECT_TRUE(essai.R().RechercheAnnulee());
    EXPECT_EQ(essai.suivi.positions, (std::vector<int32_t>{0, 1000}));
    // The words met before the cancel are counted; no row is built, none sorted, and the answers
    // table and the row lists still hold the previous query's.
    EXPECT_EQ(essai.R().NbMotsAcceptes(), 1000u);
    ASSERT_EQ(essai.reponses.lignes.size(), 5u);
    EXPECT_EQ(essai.reponses.lignes.front().mot, "ZZA");
    EXPECT_EQ(essai.R().OrdreReponses(), ordre);
    EXPECT_EQ(essai.R().MotsReponses().size(), 5u);
    for (auto e : essai.suivi.etapes) {
        EXPECT_NE(e, ormaquine::EtapeRecherche::Tri);
        EXPECT_NE(e, ormaquine::EtapeRecherche::Terminee);
    }
    // A run without cancel sorts and refreshes every 1000 words.
    essai.suivi.annuleA = -1;
    EXPECT_EQ(essai.Lance("TRI{MOT DESC;}"), kRechercheFaite);
    EXPECT_FALSE(essai.R().RechercheAnnulee());
    EXPECT_EQ(essai.suivi.positions, (std::vector<int32_t>{0, 1000, 2000, 3000}));
    EXPECT_EQ(essai.reponses.lignes.at(static_cast<size_t>(essai.R().OrdreReponses().front())).mot, "ZZU");
    EXPECT_EQ(ormaquine::TexteEtatRecherche(essai.R()), "Recherche terminée.");
    EXPECT_EQ(ormaquine::TexteReponsesRecherche(essai.R()), "3380 réponses trouvées");
    // A skeleton that narrows the loop to a stretch without a multiple of 1000 refreshes nothing.
    essai.Lance("MOT{SQ \"BA*\";}");
    EXPECT_TRUE(essai.suivi.positions.empty());
    EXPECT_EQ(essai.reponses.lignes.size(), 5u);
}

}  // namespace

namespace {

// A close of the progress window before the word tests (while the text is read or the lists
// load) stops the run there: no word tested, the previous rows kept; a close once the tests are
// over (during the sort) changes nothing.
TEST(RechercheAnnulee, FermerAvantLesTestsArreteLaRecherche) {
    using E = ormaquine::EtapeRecherche;
    ListeFixture l;
    l.Mots(GrandeListe());
    const struct {
        E etape;
        bool arretee;
        int32_t chargements;  // the lists loaded by the run
    } cas[] = {
        {E::Initialisation, true, 0},         {E::AnalyseSyntaxique, true, 0}, {E::ChargementDictionnaire, true, 1},
        {E::PreparationCriteres, true, 1},    {E::Tri, false, 1},              {E::Terminee, false, 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.etape));
        RechercheEssai essai(l);
        essai.suivi.annuleEtape = c.etape;
        EXPECT_EQ(essai.Lance("MOT{SQ \"ZZ*\";}TRI{MOT DESC;}"), kRechercheFaite) << essai.Messages();
        EXPECT_EQ(essai.R().RechercheAnnulee(), c.arretee);
        EXPECT_EQ(essai.R().NbChargements(), c.chargements);
        EXPECT_FALSE(essai.R().RechercheEnCours());
        EXPECT_FALSE(essai.R().ExecutionEnCours());
        if (c.arretee) {
            EXPECT_TRUE(essai.suivi.positions.empty());
            EXPECT_EQ(essai.R().NbMotsAcceptes(), 0u);
            EXPECT_TRUE(essai.reponses.lignes.empty());
            EXPECT_EQ(std::count(essai.suivi.etapes.begin(), essai.suivi.etapes.end(), E::Recherche), 0);
        } else {
            EXPECT_EQ(essai.reponses.lignes.size(), 5u);
            EXPECT_EQ(essai.reponses.lignes.at(static_cast<size_t>(essai.R().OrdreReponses().front())).mot, "ZZU");
        }
        // The next run is not stopped by the close of this one.
        essai.suivi.annuleEtape.reset();
        EXPECT_EQ(essai.Lance("MOT{SQ \"ZZ*\";}"), kRechercheFaite);
        EXPECT_FALSE(essai.R().RechercheAnnulee());
        EXPECT_EQ(essai.reponses.lignes.size(), 5u);
        // Between runs a close does nothing.
        essai.R().Annule();
        EXPECT_FALSE(essai.R().RechercheAnnulee());
    }
}

// The parsed query of the rows (title, tab, grouping, columns, sort keys) goes with them: a run
// that leaves the rows as they were (its lists not loaded, or stopped at any step before its rows)
// leaves it exactly as it was, and it stays so while a run goes on; a run that gives its rows
// brings its own, whose keys a header click then edits with the display order.
TEST(RechercheEchouee, LaRequeteEnServiceResteCelleDesReponses) {
    using E = ormaquine::EtapeRecherche;
    ListeFixture l;
    l.Mots(GrandeListe());
    // (One string a line: two on a line are one string.)
    const std::string bonne = "MOT{SQ \"ZZ*\";}\nTRI{LNG DESC;MOT ASC;}\nDST{TITRE \"Bonne\"; ONGLET REPONSES; COLONNES MOT LNG;}";
    const std::string autre = "MOT{LG 3;REGROUPER;}TRI{MOT DESC;}DST{TITRE \"Autre\"; ONGLET RAPIDE; COLONNES ENT MOT;}";
    const struct {
        const char* route;
        std::string texte;
        std::optional<E> etape;
        int32_t annuleA;
        int32_t code;
    } routes[] = {
        {"liste absente", "SRC{LXD7;}" + autre, std::nullopt, -1, ormaquine::kRechercheSourcesEchec},
        {"arret a l'analyse", autre, E::AnalyseSyntaxique, -1, kRechercheFaite},
        {"arret au chargement", autre, E::ChargementDictionnaire, -1, kRechercheFaite},
        {"arret avant les tests", autre, E::PreparationCriteres, -1, kRechercheFaite},
        {"arret pendant les tests", autre, std::nullopt, 1, kRechercheFaite},
    };
    // What a window shows of the query in service.
    const auto vue = [](const ormaquine::Recherche& r) {
        const ormaquine::EtatRequete& e = r.Etat();
        std::string t = e.Titre + "|" + e.Onglet + "|" + (e.Regrouper ? "R" : "-") + "|";
        for (const std::string& c : e.Colonnes) t += c + " ";
        for (int k = 0; k < e.NbClesTri; ++k) t += "|" + e.ClesTri[static_cast<size_t>(k)] + " " + e.SensTri[static_cast<size_t>(k)];
        return t;
    };
    for (const auto& c : routes) {
        SCOPED_TRACE(c.route);
        RechercheEssai essai(l);
        ASSERT_EQ(essai.Lance(bonne), kRechercheFaite) << essai.Messages();
        const std::string avant = vue(essai.R());
        ASSERT_EQ(avant, "Bonne|REPONSES|-|MOT LNG |LNG DESC|MOT ASC");
        const std::vector<int32_t> ordre = essai.R().OrdreReponses();
        ASSERT_EQ(ordre.size(), 5u);
        // Seen from the progress window while the other query runs: the one in service.
        std::vector<std::string> pendant;
        struct Suivi : essais::SuiviEssai {
            std::function<void(const ormaquine::Recherche&)> temoin;
            void Etape(E e, const ormaquine::Recherche& r) override {
                temoin(r);
                SuiviEssai::Etape(e, r);
            }
        } suivi;
        suivi.temoin = [&](const ormaquine::Recherche& r) { pendant.push_back(vue(r)); };
        suivi.annuleEtape = c.etape;
        suivi.annuleA = c.annuleA;
        const std::string texte = c.texte.starts_with("SRC") ? c.texte : "SRC{LXD8;}" + c.texte;
        EXPECT_EQ(essai.R().ExecuteRequete(texte, essai.reponses, suivi), c.code) << essai.Messages();
        EXPECT_FALSE(essai.R().ReponsesRemplacees());
        EXPECT_EQ(vue(essai.R()), avant);
        EXPECT_EQ(essai.R().OrdreReponses(), ordre);
        for (const std::string& v : pendant) EXPECT_EQ(v, avant);
        // A header click on LNG: its direction turns, on the rows and the keys in service.
        EXPECT_TRUE(essai.R().Retrie([](ormaquine::EtatRequete& e, std::vector<int32_t>& o) {
            e.SensTri[0] = "ASC";
            std::reverse(o.begin(), o.end());
        }));
        EXPECT_EQ(vue(essai.R()), "Bonne|REPONSES|-|MOT LNG |LNG ASC|MOT ASC");
        EXPECT_EQ(essai.R().OrdreReponses(), std::vector<int32_t>(ordre.rbegin(), ordre.rend()));
        // The other query run to its end: its own query comes into service with its rows.
        suivi.annuleEtape.reset();
        suivi.annuleA = -1;
        EXPECT_EQ(essai.Lance(autre), kRechercheFaite) << essai.Messages();
        EXPECT_TRUE(essai.R().ReponsesRemplacees());
        EXPECT_EQ(vue(essai.R()), "Autre|RAPIDE|R|ENT MOT |MOT DESC");
    }
}

// A cancel in the first pass of a pattern variant skips the second; a cancel in the second
// stops it at its next progress call.
TEST(RechercheAnnulee, LaSecondePasseSuitLAnnulation) {
    ListeFixture l;
    l.Mots(GrandeListe());
    RechercheEssai essai(l);
    essai.suivi.annuleA = 1;
    EXPECT_EQ(essai.Lance("VAR{INSERER \"?\";}"), kRechercheFaite);
    EXPECT_TRUE(essai.R().RechercheAnnulee());
    EXPECT_EQ(essai.R().PasseCourante(), 1);
    EXPECT_EQ(essai.suivi.positions, (std::vector<int32_t>{0, 1000}));
    // Four calls in the first pass (0 to 3000), the fifth is the second pass's first.
    essai.suivi.annuleA = 4;
    EXPECT_EQ(essai.Lance("VAR{INSERER \"?\";}"), kRechercheFaite);
    EXPECT_TRUE(essai.R().RechercheAnnulee());
    EXPECT_EQ(essai.R().PasseCourante(), 2);
    EXPECT_EQ(essai.suivi.positions.size(), 5u);
    EXPECT_TRUE(essai.reponses.lignes.empty());
}

}  // namespace

namespace {

TEST(RechercheEmballee, UneExpressionTropComplexeArreteLaRechercheAvecUnMessage) {
    ListeFixture l;
    l.Mots({"AAAAAAAAAAAAAAAAAAAA", "BAL"});
    RechercheEssai essai(l);
    // Backtracking that the library gives up on, over a word of 20 letters.
    EXPECT_EQ(essai.Lance("MOT{LG 2-21;\nREGEX \"(A|AA)*(A|AA)*(A|AA)*(A|AA)*B\";\n}"), kRechercheErreur);
    EXPECT_EQ(essai.Messages(),
              "La recherche a été arrêtée : l'évaluation d'une expression régulière ou d'un squelette sur le mot "
              "AAAAAAAAAAAAAAAAAAAA est trop complexe. Simplifiez l'expression.\n");
    EXPECT_TRUE(essai.reponses.lignes.empty());
    EXPECT_FALSE(essai.R().RechercheEnCours());
    EXPECT_EQ(essai.Lance("MOT{LG 3;}"), kRechercheFaite);
    EXPECT_EQ(essai.reponses.lignes.size(), 1u);
}

}  // namespace
