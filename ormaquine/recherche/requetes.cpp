/*
 * Writes the text of word search queries as named blocks of entries, each block a name, a pair of
 * braces and one line per entry. A quick button with its typed word, or the filled search form, is
 * turned into Bloc objects (SRC, MOT, TRI, DST, and VAR and DEF for the form), which are then
 * appended to one string; the order of the Ecrit calls is the order of the blocks in the text. Two
 * fixed queries are given as plain literals. Nothing is run or kept between calls, but translating
 * a form can change that form.
 */
#include "ormaquine/recherche/requetes.h"

#include <vector>

#include "ormaquine/listes/analyseur.h"
#include "plateforme/suite/routines.h"

namespace ormaquine::recherche {

namespace {

// By combo index, in step with kLibellesSources below: a source inserted in one must go to the
// same place in the other. The last label, index 12, has no name here.
constexpr std::string_view kNomsSources[] = {"LXD8",  "LXD7",  "LXD6",  "LXD5",  "LXD4",  "LXD3",
                                             "LXD8S", "LXD7S", "LXD6S", "LXD5S", "LXD4S", "LXD3S"};
constexpr std::string_view kLibellesSources[] = {
    "LXD 8 complet",           "LXD 7 complet",           "LXD 6 complet",
    "LXD 5 complet",           "LXD 4 complet",           "LXD 3 complet",
    "LXD 8 sans conjugaisons", "LXD 7 sans conjugaisons", "LXD 6 sans conjugaisons",
    "LXD 5 sans conjugaisons", "LXD 4 sans conjugaisons", "LXD 3 sans conjugaisons",
    "Fichier texte"};

// A block of the query text being built.
class Bloc {
public:
    explicit Bloc(std::string_view nom) : nom_(nom) {}
    // The text comes without tab or semicolon; Ecrit adds both.
    void Entree(std::string_view texte) { entrees_.emplace_back(texte); }
    // A keyword, one space and the argument between double quotes, written as it stands.
    void Argument(std::string_view cle, std::string_view argument) {
        entrees_.push_back(std::string(cle) + " \"" + std::string(argument) + "\"");
    }
    bool Vide() const { return entrees_.empty(); }
    // Appends to the text, so earlier blocks stay. SRC with the entry LXD8 gives "SRC", "{", a tab
    // then "LXD8;", and "}", each line ended by CR LF. A block without entries would still write
    // its braces, hence the Vide tests in TraduitFormulaire.
    void Ecrit(std::string& texte) const {
        texte += nom_;
        texte += "\r\n{\r\n";
        for (const std::string& e : entrees_) {
            texte += '\t';
            texte += e;
            texte += ";\r\n";
        }
        texte += "}\r\n";
    }

private:
    std::string nom_;
    std::vector<std::string> entrees_;
};

std::string Normalise(std::string_view t) { return routines::Routines().NormaliseMot(t, 0); }

}  // namespace

std::string NomSourceCombo(int index) {
    // Any index without a name, -1 or 12 for instance, falls back to LXD8, so the SRC block is
    // never empty.
    if (index < 0 || index >= static_cast<int>(std::size(kNomsSources))) return "LXD8";
    return std::string(kNomsSources[index]);
}

std::string_view LibelleSourceCombo(int index) {
    // The bound is the constant and not the table's size: kLibellesSources must hold at least
    // kNbSourcesRapides labels.
    if (index < 0 || index >= kNbSourcesRapides) return "";
    return kLibellesSources[index];
}

// The two buttons whose queries sort on APP and put it first among their columns.
bool BoutonAvecAppui(BoutonRapide b) { return b == BoutonRapide::Plus1Lettre || b == BoutonRapide::PlusNLettres; }

bool CaractereRapideAccepte(char c) {
    // Besides letters and the four signs, control codes pass too: 8 is backspace and 13 the Enter
    // key. Digits, spaces and accented letters are refused.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '#' || c == '$' || c == '-' || c == '.' ||
           c == 8 || c == 13 || c == 1 || c == 2;
}

std::string TexteRequeteRapide(BoutonRapide bouton, const SaisieRapide& saisie, const ReglagesOrmaquine& o) {
    // Under two characters there is no query: callers get an empty text.
    if (saisie.mot.size() < 2) return "";
    const std::string S = NomSourceCombo(saisie.indexSource);
    // L counts the characters as typed, before Normalise; the lengths below come from it, while
    // the letters and titles use W.
    const int L = static_cast<int>(saisie.mot.size());
    const std::string W = Normalise(saisie.mot);
    auto nombre = [](int n) { return std::to_string(n); };

    Bloc src("SRC"), mot("MOT"), tri("TRI"), dst("DST");
    src.Entree(S);
    dst.Entree("ONGLET RAPIDE");
    std::string titre;
    switch (bouton) {
        case BoutonRapide::Anagrammes:
            mot.Entree("LONGUEUR " + nombre(L));
            mot.Argument("LETTRES OBLIGATOIRES", W);
            tri.Entree("MOT ASC");
            titre = "Anagrammes de " + W;
            break;
        case BoutonRapide::Benjamins:
            mot.Entree("LONGUEUR " + nombre(L + 3));
            mot.Argument("LETTRES OBLIGATOIRES", W);
            // Exactly three letters in front: a word of 5 asks for length 8 and three question
            // marks before it.
            mot.Argument("SQUELETTE", "???" + W);
            tri.Entree("MOT ASC");
            titre = "Benjamins de " + W;
            break;
        case BoutonRapide::RallongesAvant:
        case BoutonRapide::RallongesArriere: {
            const bool avant = bouton == BoutonRapide::RallongesAvant;
            // Strictly longer, which keeps the word itself out of its own extensions.
            mot.Entree("LONGUEUR > " + nombre(L));
            mot.Argument("LETTRES OBLIGATOIRES", W);
            mot.Argument("SQUELETTE", avant ? "*" + W : W + "*");
            tri.Entree("LNG ASC");
            tri.Entree("MOT ASC");
            // The è is its single Windows-1252 byte. The escape stops at the r because r is no
            // hexadecimal digit; before a letter from a to f the literal would have to be split.
            titre = (avant ? "Rallonges avant sur " : "Rallonges arri\xE8re sur ") + W;
            break;
        }
        case BoutonRapide::Plus1Lettre:
            mot.Entree("LONGUEUR = " + nombre(L + 1));
            mot.Argument("LETTRES OBLIGATOIRES", W);
            tri.Entree("APP ASC");
            tri.Entree("MOT ASC");
            dst.Entree("COLONNES APP MOT LNG TIR DEF");
            titre = W + " + 1 lettre";
            break;
        case BoutonRapide::PlusNLettres: {
            // 0 stands for no upper length. With L = 5 and combo index 1, M is 8 and the entry
            // reads "LONGUEUR 6-8"; without the option it reads "LONGUEUR >= 6".
            const int M = o.plusNLettresMax ? L + 2 + o.comboPlusNLettresMax : 0;
            // Combo index 0 means a depth of 1, so 0 is free to mean no depth, and the sort entry
            // then carries no number.
            const int D = o.plusNLettresProfondeur ? o.comboPlusNLettresProfondeur + 1 : 0;
            mot.Entree(M > 0 ? "LONGUEUR " + nombre(L + 1) + "-" + nombre(M) : "LONGUEUR >= " + nombre(L + 1));
            mot.Argument("LETTRES OBLIGATOIRES", W);
            tri.Entree(D > 0 ? "LNG ASC " + nombre(D) : "LNG ASC");
            tri.Entree("APP ASC");
            tri.Entree("MOT ASC");
            dst.Entree("COLONNES APP MOT LNG TIR DEF");
            titre = W + " + N lettres";
            break;
        }
        case BoutonRapide::MotLePlusLong: {
            const int P = o.motLePlusLongProfondeur ? o.comboMotLePlusLongProfondeur + 1 : 0;
            mot.Entree("LONGUEUR <= " + nombre(L));
            mot.Argument("LETTRES PARMI", W);
            tri.Entree(P > 0 ? "LNG DESC " + nombre(P) : "LNG DESC");
            tri.Entree("MOT ASC");
            titre = "Mot le plus long sur " + W;
            break;
        }
    }
    if (saisie.entrees) mot.Entree("ENTREE");
    dst.Argument("TITRE", titre);
    std::string texte;
    src.Ecrit(texte);
    mot.Ecrit(texte);
    tri.Ecrit(texte);
    dst.Ecrit(texte);
    return texte;
}

std::string TexteRequeteInitiale() {
    // Indented with spaces by hand rather than through Bloc, so a change to Ecrit does not reach
    // this text.
    return "SRC\r\n{\r\n   LXD8;\r\n}\r\nMOT\r\n{\r\n   LONGUEUR 2-8;\r\n   LETTRES OBLIGATOIRES \"Q\";\r\n"
           "   SQUELETTE \"-*QU*\";\r\n   REGROUPER;\r\n}\r\nTRI\r\n{\r\n   ENT ASC;\r\n}\r\nDST\r\n{\r\n"
           "  TITRE \"Mots avec Q sans U\";\r\n  COLONNES ENT MOT DEF;\r\n}\r\n";
}

std::string TexteRequeteReinitialisee() { return "SRC\r\n{\r\n\tLXD8;\r\n}\r\nMOT\r\n{\r\n\t\r\n}\r\n"; }

std::string TraduitFormulaire(FormulaireRecherche& f, const ReglagesOrmaquine& o) {
    // Written into the caller's form, where it stays set after the call. It must come first: the
    // REGROUPER entry, the sort and the columns below all read it.
    if (o.regrouperAuto) f.regrouper = true;
    std::string texte;

    Bloc src("SRC");
    src.Entree(NomSourceCombo(f.indexSource));
    src.Ecrit(texte);

    // MOT: length, letters, skeletons, palindrome, entries only, grouping.
    Bloc mot("MOT");
    if (f.modeSimple) {
        // The form holds indexes that start at length 2: 0 and 6 give "2-8", 3 and 3 give "5".
        const int mini = f.lgMin + 2, maxi = f.lgMax + 2;
        mot.Entree("LONGUEUR " + (mini == maxi ? std::to_string(mini) : std::to_string(mini) + "-" + std::to_string(maxi)));
    } else {
        mot.Entree("LONGUEUR " + (f.lgAvance.empty() ? std::string("2-15") : f.lgAvance));
    }
    if (!f.lettresObligatoires.empty()) mot.Argument("LETTRES OBLIGATOIRES", f.lettresObligatoires);
    if (!f.lettresInterdites.empty()) mot.Argument("LETTRES INTERDITES", f.lettresInterdites);
    if (!f.lettresParmi.empty()) mot.Argument("LETTRES PARMI", f.lettresParmi);
    bool palindrome = false;
    for (const LigneStructure& s : f.structures) {
        if (s.texte.empty()) {
            // A palindrome line counts when its text is empty; with a text it goes on as a
            // skeleton. The flag makes several such lines write a single PALINDROME.
            palindrome = palindrome || s.genre == kPalindrome;
            continue;
        }
        // In simple mode the skeleton is built from the line's kind and text; in advanced mode the
        // text already is the skeleton and the kind is ignored.
        const std::string squelette = f.modeSimple ? SqueletteStructure(s.genre, s.texte) : s.texte;
        if (!squelette.empty()) mot.Argument("SQUELETTE", squelette);
    }
    if (palindrome) mot.Entree("PALINDROME");
    if (f.entree) mot.Entree("ENTREE");
    if (f.regrouper) mot.Entree("REGROUPER");
    mot.Ecrit(texte);

    // VAR.
    Bloc var("VAR");
    bool anacyclique = false, variantesPresentes = false;
    // Indexed by base below, so the order must follow the variant kinds, both the positive ones
    // and the negated ones.
    static constexpr std::string_view kCles[] = {"PREFIXE", "SUFFIXE", "INSERER", "SUPPRIMER", "REMPLACER"};
    for (const LigneVariante& v : f.variantes) {
        // Handled before the empty text test, since this kind needs no text.
        if (v.genre == kAnacyclique) {
            anacyclique = variantesPresentes = true;
            continue;
        }
        if (v.texte.empty() || v.genre < 0 || v.genre >= kNbGenresVariante) continue;
        const bool positive = v.genre <= kPouvoirRemplacer;
        // Negated kinds are brought back to the same five keywords: kNAdmetPasPrefixe + 1 gives 1,
        // SUFFIXE, and its argument starts with "!". They do not set variantesPresentes, so alone
        // they do not bring in the NBV and VAR columns.
        const int base = positive ? v.genre : v.genre - kNAdmetPasPrefixe;
        if (positive) variantesPresentes = true;
        std::string argument = positive ? "" : "!";
        argument += v.texte;
        if (base == kPouvoirRemplacer && f.modeSimple) {
            if (v.texteB.empty()) continue;
            // Simple mode has two fields: "AB" and "C" give "AB,C". In advanced mode the first
            // text is taken as the whole argument.
            argument += "," + v.texteB;
        }
        var.Argument(kCles[base], argument);
    }
    if (anacyclique) var.Entree("ANACYCLIQUE");
    if (!var.Vide()) var.Ecrit(texte);

    // DEF.
    Bloc def("DEF");
    if (!f.contientTexte.empty()) def.Argument(f.texteDans == 1 ? "PHONETIQUE" : "CONTIENT", f.contientTexte);
    auto liste = [&def](const Selecteur& s, std::string_view singulier, std::string_view pluriel, bool espaceFinale) {
        std::vector<std::string> valeurs;
        const auto elements = ElementsSelecteur(s.Genre());
        // Rubrics are written by the code drawn from their label, the other selectors by the code
        // of the element itself.
        for (int i : s.IndexCoches())
            valeurs.push_back(s.Genre() == GenreSelecteur::Rubriques ? CodeRubrique(elements[static_cast<size_t>(i)].libelle)
                                                                     : std::string(elements[static_cast<size_t>(i)].code));
        if (valeurs.empty()) return;
        // A list longer than the language's longest string (twenty long rubric names) goes into
        // several entries of the same keyword, which the language adds together.
        const std::string_view cle = valeurs.size() == 1 ? singulier : pluriel;
        // The final space goes inside the quotes, after the last value of each entry.
        const std::string_view fin = espaceFinale ? " " : "";
        std::string enCours;
        auto ecrit = [&] {
            def.Argument(cle, enCours + std::string(fin));
            enCours.clear();
        };
        for (const std::string& v : valeurs) {
            // The 2 is the ", " separator. A value too long by itself still gets its own entry,
            // uncut, because nothing is written while enCours is empty.
            if (!enCours.empty() && enCours.size() + 2 + v.size() + fin.size() > static_cast<size_t>(kMaxTexteChaine)) ecrit();
            if (!enCours.empty()) enCours += ", ";
            enCours += v;
        }
        // The last group is still pending here, and never empty since valeurs is not.
        ecrit();
    };
    // The position in the list is the number of the selector's special box, so entries may be
    // added at the end but not reordered.
    auto particuliers = [&def](const Selecteur& s, std::initializer_list<std::string_view> entrees) {
        int i = 0;
        for (std::string_view e : entrees)
            if (s.Particulier(i++)) def.Entree(e);
    };
    const Selecteurs& sel = f.selecteurs;
    liste(sel.rubriques, "RUBRIQUE", "RUBRIQUES", true);
    particuliers(sel.rubriques, {"SANS RUBRIQUE", "2 RUBRIQUES", "3 RUBRIQUES", "LETTRINE", "EXPRESSION",
                                 "GRAPHIES MULTIPLES", "DEFINITIONS MULTIPLES", "PHONETIQUE SPECIALE"});
    liste(sel.natures, "NATURE", "NATURES", true);
    particuliers(sel.natures, {"VERBE DEFECTIF AVEC TABLEAU", "VERBE DEFECTIF AVEC FORMES ADMISES",
                               "VERBE DEFECTIF INFINITIF", "VERBE PPI AVEC FEMININ", "2 TABLEAUX"});
    // The table number: a text that is no whole number of at least 1 writes nothing.
    if (NumeroTableauValide(sel.natures.NumTableau())) def.Entree("TABLEAU " + sel.natures.NumTableau());
    // Boxes 5 and 6 follow the five listed above; they are apart so that TABLEAU comes between
    // them.
    if (sel.natures.Particulier(5)) def.Entree("SANS NATURE OU DEFINITION");
    if (sel.natures.Particulier(6)) def.Entree("PLUSIEURS NATURES");
    liste(sel.feminins, "FEMININ", "FEMININS", false);
    liste(sel.pluriels, "PLURIEL", "PLURIELS", false);
    particuliers(sel.pluriels, {"INVARIABLE AVEC BUTOIR", "INVARIABLE PAR NATURE", "INVARIABLE MAIS -S POSSIBLE"});
    if (!def.Vide()) def.Ecrit(texte);

    // TRI and DST.
    Bloc tri("TRI");
    if (f.regrouper) tri.Entree("ENT ASC");
    tri.Entree("MOT ASC");
    tri.Ecrit(texte);

    // Candidate columns in display order: ENT leads when grouping, and NBV and VAR come in with
    // variants.
    std::vector<std::string_view> base;
    if (f.regrouper) base = variantesPresentes ? std::vector<std::string_view>{"ENT", "MOT", "NBV", "VAR", "DEF"}
                                               : std::vector<std::string_view>{"ENT", "MOT", "DEF"};
    else base = variantesPresentes ? std::vector<std::string_view>{"LNG", "MOT", "NBV", "VAR", "DEF"}
                                   : std::vector<std::string_view>{"MOT", "LNG", "TIR", "ENT", "DEF"};
    std::string colonnes = "COLONNES";
    int nb = 0;
    for (std::string_view c : base) {
        // The options filter five keys; NBV and VAR pass regardless. Grouping without variants and
        // with colEntree off gives "COLONNES MOT DEF".
        const bool garde = c == "MOT" ? o.colMot : c == "LNG" ? o.colLg : c == "TIR" ? o.colTirage
                           : c == "ENT" ? o.colEntree : c == "DEF" ? o.colDef : true;
        if (!garde) continue;
        colonnes += " ";
        colonnes += c;
        ++nb;
    }
    // With all the candidates switched off, MOT is put back so that COLONNES names at least one
    // key.
    if (nb == 0) colonnes += " MOT";
    Bloc dst("DST");
    dst.Entree("ONGLET REPONSES");
    dst.Entree(colonnes);
    dst.Ecrit(texte);
    return texte;
}

std::string MessageRegrouperImpose() {
    return "Cette case ne peut pas être décochée car vous\r\n"
           "avez activé l'option \"Regrouper automatiquement\".\r\n"
           "Rendez-vous dans la fenêtre des Options si vous désirez la désactiver.";
}

}  // namespace ormaquine::recherche
