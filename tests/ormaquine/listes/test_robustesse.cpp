// Random and truncated query texts: the parser and its sublanguages must never crash, never
// write past a table's room, and always leave the parsed query within its bounds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ormaquine/listes/analyseur.h"
#include "ormaquine/listes/lettres.h"
#include "ormaquine/listes/squelette.h"
#include "ormaquine/listes/variantes.h"
#include "ormaquine/listes/vocabulaires.h"
#include "plateforme/alea.h"

using namespace ormaquine;

namespace {

class Hasard {
public:
    explicit Hasard(uint32_t graine) : g_(graine) {}
    // Joins two draws, the first shifted by 15 bits, to reach large bounds such as 100000. The
    // result goes from 0 to n - 1, and n must be positive because it is a divisor.
    int Entier(int n) { return ((g_.rand() << 15) | g_.rand()) % n; }
    // The list must not be empty, since its size becomes the divisor in Entier.
    template <typename T>
    const T& Parmi(const std::vector<T>& v) { return v[Entier(static_cast<int>(v.size()))]; }

private:
    plateforme::GenerateurC g_;
};

// Valid words stand beside awkward pieces: operators that can join, as < and = glued together read
// as <=, a number too large for 32 bits, and a comment holding quotes.
const std::vector<std::string> kFragments = {
    "SRC", "MOT", "VAR", "DEF", "TRI", "DST", "{", "}", ";", ",", "-", "<", "<=", "=", ">", ">=", "(", ")",
    "+", "LXD", "LXD8", "LXD7S", "FICHIER", "LG", "PAIRE", "IMPAIRE", "LO", "LI", "LP", "LP*",
    "LETTRES OBLIGATOIRES", "CHAINE", "SQ", "REGEX", "PALINDROME", "COLLE SOUS", "ENTREE", "REGROUPER",
    "ANACYCLIQUE", "PREFIXE", "SUFFIXE", "INSERER", "REMPLACER", "SUPPRIMER", "CONTIENT", "PHONETIQUE",
    "RUBRIQUES", "SANS RUBRIQUE", "2 RUBRIQUES", "NATURES", "TABLEAU", "2 TABLEAUX", "FEMININS",
    "PLURIELS", "INVARIABLE AVEC BUTOIR", "APP", "ENT", "LNG", "NBV", "TIR", "ASC", "desc", "TITRE",
    "ONGLET RAPIDE", "COLONNES", "PAR", "0", "7", "50", "99999999999", " ", "  ", "\t", "\n", "\r\n",
    "// note \"x\"\n", "\"", "é",
};

// Characters of the strings: every sublanguage's special characters and some strangers.
const std::string kCaracteresChaine =
    "AEIOUYBCDQZaez0123456789?*[]-()&|=<>!,.\"\\{}+ \t\xE9\xC9\x9C\xFF#";

// Gives 0 to longueurMax characters. Quotes are among them, so inside a query the string may end
// early and spill its rest into the grammar.
std::string ChaineAuHasard(Hasard& h, int longueurMax) {
    std::string s;
    const int n = h.Entier(longueurMax + 1);
    for (int i = 0; i < n; ++i) s.push_back(kCaracteresChaine[h.Entier(static_cast<int>(kCaracteresChaine.size()))]);
    return s;
}

// Joins 1 to 60 pieces without regard for the grammar: on average one in ten is a string, one in
// ten a byte of any value, 0 included, and the others are fragments.
std::string RequeteAuHasard(Hasard& h) {
    std::string r;
    const int n = 1 + h.Entier(60);
    for (int i = 0; i < n; ++i) {
        switch (h.Entier(10)) {
            // One string in eight may run to 230 characters, past the 199 letters a block accepts.
            // The line break is there because a string ends its line.
            case 0: r += "\"" + ChaineAuHasard(h, h.Entier(8) == 0 ? 230 : 30) + "\"\n"; break;
            case 1: r.push_back(static_cast<char>(h.Entier(256))); break;
            default: r += h.Parmi(kFragments) + (h.Entier(3) ? " " : ""); break;
        }
    }
    return r;
}

// A query shaped by the grammar, with random arguments and now and then a broken piece, so that
// the actions and the sublanguages are reached and not only the first syntax error.
std::string RequeteStructuree(Hasard& h) {
    // Row k holds the declarations for the block named kBlocs[k], so both lists must keep the same
    // order and length.
    static const std::vector<std::vector<std::string>> kDeclarations = {
        {"LXD8;", "LXD;", "LXD3S;", "LXD6;"},
        {"LG @N;", "LG <@N,@N-@N, PAIRE;", "LO @C;", "LI @C;", "LP @C;", "LP* @C;", "LP* -@C;",
         "SQ @C;", "REGEX @C;", "PALINDROME;", "ENTREE;", "REGROUPER;", ";", "LO @C\n@C;"},
        {"ANACYCLIQUE;", "PREFIXE @C;", "SUFFIXE @C;", "INSERER @C;", "REMPLACER @C;", "SUPPRIMER @C;"},
        {"CONTIENT @C;", "PHONETIQUE @C;", "RUBRIQUES @C\n@C;", "NATURES @C;", "FEMININS @C;",
         "PLURIELS @C;", "TABLEAU @N;", "SANS RUBRIQUE;", "VERBE PPI AVEC FEMININ;"},
        {"LNG ASC @N;", "NBV DESC @N;", "MOT asc;", "ENT DESC;", "TIR ASC;", "APP DESC;"},
        {"TITRE @C;", "ONGLET RAPIDE;", "COLONNES MOT DEF APP VAR;", ";"},
    };
    static const char* kBlocs[] = {"SRC", "MOT", "VAR", "DEF", "TRI", "DST"};
    std::string r;
    // Counts down to 0 inclusive, which gives 1 to 4 blocks; a kind may come twice.
    for (int b = h.Entier(4); b >= 0; --b) {
        const int k = h.Entier(6);
        r += std::string(kBlocs[k]) + "{\n";
        for (int d = h.Entier(6); d > 0; --d) {
            // @C: a string (strings end their line), @N: a number.
            const std::string& modele = h.Parmi(kDeclarations[k]);
            for (size_t i = 0; i < modele.size(); ++i) {
                // A @ at the very end is copied as it is, so the ++i below can't step past the
                // model. Elsewhere ++i consumes the letter after @, and C gives a string, N a
                // number.
                if (modele[i] != '@' || i + 1 == modele.size()) {
                    r.push_back(modele[i]);
                } else if (modele[++i] == 'C') {
                    r += "\"" + ChaineAuHasard(h, h.Entier(10) == 0 ? 210 : 25) + "\"";
                } else {
                    r += std::to_string(1 + h.Entier(h.Entier(10) == 0 ? 100000 : 60));
                }
            }
            r += "\n";
        }
        r += "}\n";
    }
    // One query in four loses a single character, so a well-formed text breaks at an arbitrary
    // point.
    if (h.Entier(4) == 0 && !r.empty()) r.erase(h.Entier(static_cast<int>(r.size())), 1);
    return r;
}

void VerifieBloc(const BlocLettres& b) {
    EXPECT_LE(b.Texte.size(), static_cast<size_t>(kMaxTexteBloc));
    EXPECT_GE(b.NbGroupes, 0);
    EXPECT_LE(b.NbGroupes, kMaxGroupesBloc);
    // All the slots are checked, not only the first NbGroupes, to catch an overlong text left in
    // an unused one. A set of distinct letters has 26 at most.
    for (const auto& g : b.Groupes) EXPECT_LE(g.size(), 26u);
}

// The counts and words are checked in all the slots, even past nbBlocs, where an earlier query may
// have left something.
void VerifieDefinition(int32_t nbBlocs, const std::array<int32_t, kMaxBlocsDefinition>& nbMots,
                       const std::array<std::array<std::string, kMaxMotsBloc>, kMaxBlocsDefinition>& mots) {
    EXPECT_GE(nbBlocs, 0);
    EXPECT_LE(nbBlocs, kMaxBlocsDefinition);
    for (int32_t n : nbMots) {
        EXPECT_GE(n, 0);
        EXPECT_LE(n, kMaxMotsBloc);
    }
    for (const auto& bloc : mots)
        for (const auto& m : bloc) EXPECT_LE(m.size(), static_cast<size_t>(kMaxTexteMot));
}

// Checks the bounds of a parsed query, then feeds its texts to the later stages of a run.
void VerifieEtExploite(EtatRequete& e, int32_t resultat) {
    // A parse ends in one of these three ways, and the syntax flag must agree with the code in
    // both directions. Sublanguage errors have a separate flag and are not tested here.
    EXPECT_TRUE(resultat == kAnalyseAcceptee || resultat == kAnalyseErreurSyntaxe ||
                resultat == kAnalyseMemoireEpuisee);
    EXPECT_EQ(resultat == kAnalyseErreurSyntaxe, e.ErreurSyntaxe);
    EXPECT_LE(e.NbSources, kMaxSources);
    EXPECT_LE(e.NbBlocsObligatoires, kMaxBlocsLettres);
    EXPECT_LE(e.NbBlocsInterdites, kMaxBlocsLettres);
    for (const auto& b : e.BlocsObligatoires) VerifieBloc(b);
    for (const auto& b : e.BlocsInterdites) VerifieBloc(b);
    EXPECT_LE(e.ParmiTexte.size(), static_cast<size_t>(kMaxParmiTexte));
    EXPECT_LE(e.NbSquelettes, kMaxSquelettes);
    for (const auto& s : e.Squelettes) EXPECT_LE(s.size(), static_cast<size_t>(kMaxTexteSquelette));
    EXPECT_LE(e.NbRegex, kMaxRegex);
    for (const auto& s : e.Regex) EXPECT_LE(s.size(), static_cast<size_t>(kMaxTexteRegex));
    EXPECT_LE(e.NbVariantes, kMaxVariantes);
    VerifieDefinition(e.NbBlocsContient, e.ContientNbMots, e.ContientMots);
    VerifieDefinition(e.NbBlocsPhonetique, e.PhonetiqueNbMots, e.PhonetiqueMots);
    for (const auto* liste : {&e.RubriquesDemandees, &e.NaturesDemandees, &e.FemininsDemandes, &e.PlurielsDemandes})
        for (const auto& nom : *liste) EXPECT_LE(nom.size(), static_cast<size_t>(kMaxTexteNom));
    EXPECT_LE(e.NbClesTri, kMaxClesTri);
    for (int32_t p : e.ProfondeurTri) EXPECT_LE(p, kProfondeurTriMax);
    EXPECT_LE(e.Colonnes.size(), static_cast<size_t>(kMaxColonnes));
    EXPECT_LE(e.MessageErreur.size(), static_cast<size_t>(kMaxMessage));

    DrapeauxGroupes d;
    for (int32_t i = 0; i < e.NbSquelettes; ++i) SqueletteVersRegex(e.Squelettes[i], d, kMotEntier);
    for (int32_t i = 0; i < e.NbVariantes; ++i)
        for (int mode : {kMotEntier, kDansLeMot}) {
            SqueletteVersRegex(e.VarianteChaine1[i], d, mode);
            SqueletteVersRegex(e.VarianteChaine2[i], d, mode);
        }
    std::string message;
    for (int32_t n : {ConvertitRubriques(e, message), ConvertitNatures(e, message), ConvertitPluriels(e, message),
                      ConvertitFeminins(e, message)})
        EXPECT_GE(n, -1);
    // Read after the conversions, so that the codes they add are covered by the check.
    EXPECT_LE(e.NbCodesRubriques, kMaxCodesRubriques);
    EXPECT_LE(e.NbCodesNatures, kMaxCodes);
    // The account is thrown away: it only has to be built from whatever state the parse left.
    DecritRequete(e);
}

}  // namespace

TEST(Robustesse, RequetesAuHasard) {
    Hasard h(20240611);
    // One state serves all 3000 queries, so anything a parse fails to clear is carried into the
    // checks of the next one.
    auto e = std::make_unique<EtatRequete>();
    for (int i = 0; i < 3000; ++i) {
        const std::string requete = i % 2 ? RequeteAuHasard(h) : RequeteStructuree(h);
        SCOPED_TRACE(requete);
        VerifieEtExploite(*e, AnalyseRequete(*e, requete));
        // Stops at the first bad query, before its state is used again.
        if (::testing::Test::HasFailure()) return;
    }
}

// The whole query must first be accepted without a sublanguage error, so that the cut is the only
// thing wrong in the texts that follow. The cuts go byte by byte from the empty text to the
// complete one, and so fall inside strings, numbers and keywords too.
TEST(Robustesse, RequetesTronquees) {
    const std::string requete =
        "SRC{LXD8; LXD7S;}\n"
        "MOT{LONGUEUR 2-8, <3, PAIRE;\nLO \"A=2 [EIO]>=2 & 0<2\";\nLI \"XYZ|W\";\nLP \"+E*3?\";\n"
        "LP* -\"E*14?\";\nSQ \"(*)+[D-F]?=2\\1\";\nREGEX \"^A.*\";\nPALINDROME; ENTREE; REGROUPER;}\n"
        "VAR{ANACYCLIQUE;\nREMPLACER \"!2,ES\";\nSUPPRIMER \"1,2\";\nINSERER \"-1,S\";\nPREFIXE \"!RE\";}\n"
        "DEF{CONTIENT \"chat(s)(te) chien & \"le chien\"\";\nPHONETIQUE \"ka & si\";\n"
        "RUBRIQUES \"BOT ZOOL\";\nNATURES \"NM,NF\";\nFEMININS \"-F-VE\";\nPLURIELS \"-AL-AUX\";\n"
        "SANS RUBRIQUE; TABLEAU 3; INVARIABLE PAR NATURE;}\n"
        "TRI{LNG DESC 5; MOT ASC; NBV DESC 2;}\n"
        "DST{TITRE \"Essai\"; ONGLET REPONSES; COLONNES MOT LNG DEF APP;}\n";
    auto e = std::make_unique<EtatRequete>();
    ASSERT_EQ(AnalyseRequete(*e, requete), kAnalyseAcceptee);
    EXPECT_FALSE(e->ErreurSousLangage) << e->MessageErreur;
    for (size_t n = 0; n <= requete.size(); ++n) {
        SCOPED_TRACE(requete.substr(0, n));
        VerifieEtExploite(*e, AnalyseRequete(*e, requete.substr(0, n)));
        if (::testing::Test::HasFailure()) return;
    }
}

// Gives random text straight to the sublanguages, so that no syntax error can keep it from
// reaching them.
TEST(Robustesse, SousLangagesAuHasard) {
    Hasard h(7);
    for (int i = 0; i < 3000; ++i) {
        const std::string texte = ChaineAuHasard(h, h.Entier(10) == 0 ? 400 : 40);
        SCOPED_TRACE(texte);
        auto e = std::make_unique<EtatRequete>();
        VideRequete(*e);
        AnalyseObligatoires(*e, texte);
        // A set error would make AnalyseInterdites return -1 at once, so it is cleared to let the
        // text be read.
        e->ErreurSousLangage = false;
        AnalyseInterdites(*e, texte);
        // The added + makes the pool read the required blocks, which were filled from the same
        // text above.
        AnalyseParmi(*e, "+" + texte);
        AnalyseParmiTous(*e, texte, kDistributionLettresStandard);
        AnalyseParmiTousSauf(*e, texte, kDistributionLettresStandard);
        AnalyseDefinition(*e, texte);
        AnalysePhonetique(*e, texte);
        AjouteRemplacer(*e, texte);
        AjouteInserer(*e, texte);
        AjouteSupprimer(*e, texte);
        AjouteNatures(*e, texte);
        ParametresVariante p;
        DecoupeParametres(texte, i % 2 == 0, p);
        DrapeauxGroupes d;
        SqueletteVersRegex(texte, d, i % 2);
        // d[0] is the number of capture groups and bounds the reading of the flags, so it must
        // stay in range even for a refused text.
        EXPECT_GE(d[0], 0);
        EXPECT_LE(d[0], kMaxGroupesCapture);
        EnsembleLettres(texte);
        GroupeVersLettres(texte);
        // No syntax parse took place, so the accepted code is passed to agree with the syntax flag
        // of the emptied state.
        VerifieEtExploite(*e, kAnalyseAcceptee);
        if (::testing::Test::HasFailure()) return;
    }
}
