/*
 * Turns the search form into a French summary text, one line for each criterion in effect.
 * TexteResume walks the form in a fixed order: dictionary, length, letters, structures, variants,
 * contained text, rubric to plural choices, entries, grouping and shown columns. The helpers
 * before it word the parts that need grammar: PhraseVarianteAvancee reads a variant field and
 * picks a sentence, and Formule parses the contained text and writes it out with ET and OU. Form
 * fields are Windows-1252 and the result is UTF-8, so field text is converted on its way in, while
 * text kept as typed for an unsupported character is added as it is.
 */
#include "ormaquine/recherche/resume.h"

#include <memory>

#include "ormaquine/recherche/fichiers_requete.h"
#include "ormaquine/recherche/requetes.h"
#include "ormaquine/listes/variantes.h"
#include "plateforme/cp1252.h"

namespace ormaquine::recherche {

namespace {

// For field text and parser words, which are Windows-1252. The literals and labels of this file
// are joined without it: converting UTF-8 a second time would garble the accents.
std::string U(std::string_view cp1252) { return plateforme::VersUtf8(cp1252); }

// x itself when it is letters, else "l'expression " and x.
std::string E(std::string_view x) { return EstLettres(x) ? U(x) : "l'expression " + U(x); }
std::string N(int32_t v) { return std::to_string(v); }

// The place of an insertion before letter b (b > 0) or counted from the end (b < 0).
std::string PlaceInsertion(int32_t b) {
    if (b == 1) return "avant la 1ère lettre";
    if (b >= 2) return "avant la " + N(b) + "ème lettre";
    if (b == -1) return "après la dernière lettre";
    if (b == -2) return "avant la dernière lettre";
    // Reached with b <= -3, as the caller refuses 0. Since -1 is the place after the last letter,
    // the count is one less than the number: -3 gives "avant les 2 dernières lettres".
    return "avant les " + N(-b - 1) + " dernières lettres";
}

// The first or last v letters.
std::string Lettres(int32_t v, std::string_view tape) {
    if (v == 1) return "la première lettre";
    if (v == -1) return "la dernière lettre";
    // A positive count is shown as typed; a negative one is rebuilt from the number below, to drop
    // its minus sign: -3 gives "les 3 dernières lettres". The caller has already refused 0.
    if (v >= 2) return "les " + U(tape) + " premières lettres";
    return "les " + N(-v) + " dernières lettres";
}

// The advanced form's sentence of a variant line; empty when the field fits no form.
std::string PhraseVarianteAvancee(int genre, const std::string& champ) {
    const std::string debut = "- " + std::string(LibelleVariante(genre)) + " ";
    switch (genre) {
        // The four affix kinds take the whole field as one text, so they are answered before the
        // field is split. Plain letters follow the usual label; anything else is worded as a form
        // ("de la forme").
        case kAdmetPrefixe:
        case kAdmetSuffixe:
        case kNAdmetPasPrefixe:
        case kNAdmetPasSuffixe: {
            if (EstLettres(champ)) return debut + U(champ);
            static constexpr const char* kFormes[] = {"- Admet un préfixe de la forme ", "- Admet un suffixe de la forme "};
            static constexpr const char* kFormesNon[] = {"- N'admet pas de préfixe de la forme ",
                                                         "- N'admet pas de suffixe de la forme "};
            // The two tables are indexed by the kind itself, so the code needs kAdmetPrefixe and
            // kAdmetSuffixe to be 0 and 1, and kNAdmetPasSuffixe to follow kNAdmetPasPrefixe
            // directly. Renumbering the kinds would pick a wrong wording or read past a table.
            const bool non = genre >= kNAdmetPasPrefixe;
            return std::string(non ? kFormesNon[genre - kNAdmetPasPrefixe] : kFormes[genre]) + U(champ);
        }
        default:
            break;
    }
    // The number of parts, n, chooses the sentence, and the tests on p1 to p3 tell whether the
    // parts fit it. A field that fits no sentence gives an empty string, and the caller then
    // writes no line.
    const auto [n, p1, p2, p3] = DecoupeChamp(champ);
    switch (genre) {
        case kPouvoirInserer:
        case kNePasInserer:
            if (n == 1) return debut + (EstLettres(p1) ? "" : "l'expression ") + U(champ) + " à une position quelconque";
            // The field gives the place first and the text second, the sentence the other way
            // round: parts -2 and S give "S avant la dernière lettre". Place 0 is refused here
            // because PlaceInsertion has no wording for it.
            if (n == 2 && EstEntier(p1) && LitNombreEnTete(p1) != 0 && TexteOuMotif(p2))
                return debut + E(p2) + " " + PlaceInsertion(LitNombreEnTete(p1));
            return "";
        case kPouvoirSupprimer:
        case kNePasSupprimer:
            if (n == 1) {
                // The number test comes before the text test: a lone nonzero number counts letters
                // from the start or, when negative, from the end. Other accepted text is something
                // to delete wherever it stands.
                if (EstNonNul(p1)) return debut + Lettres(LitNombreEnTete(p1), p1);
                if (TexteOuMotif(p1)) return debut + E(p1) + " à une position quelconque";
                return "";
            }
            // Here p1 is the position and p2 the count: parts 2 and 3 give "3 lettres à partir de
            // la position 2".
            if (n == 2 && EstEntier(p1) && EstPositif(p2)) return debut + U(p2) + " lettres à partir de la position " + U(p1);
            return "";
        case kPouvoirRemplacer:
        case kNePasRemplacer:
            // Tried before the text for text form below, so that a nonzero number in first place
            // is read as a count of letters: parts -2 and ER give "les 2 dernières lettres par
            // ER".
            if (n == 2 && EstNonNul(p1) && TexteOuMotif(p2)) {
                const int32_t v = LitNombreEnTete(p1);
                std::string l = v == 1    ? "la première lettre"
                                : v == -1 ? "la dernière lettre"
                                : v >= 2  ? "les " + N(v) + " premières lettres"
                                          : "les " + N(-v) + " dernières lettres";
                return debut + l + " par " + E(p2);
            }
            if (n == 2 && TexteOuMotif(p1) && TexteOuMotif(p2)) return debut + E(p1) + " par " + E(p2);
            // Position, count, then replacement: parts 2, 3 and ER give "3 lettres à partir de la
            // position 2 par ER". A count of 1 takes the singular.
            if (n == 3 && EstEntier(p1) && EstPositif(p2) && TexteOuMotif(p3)) {
                const int32_t g = LitNombreEnTete(p2);
                return debut + (g == 1 ? std::string("1 lettre") : N(g) + " lettres") + " à partir de la position " + U(p1) +
                       " par " + E(p3);
            }
            return "";
        default:
            return "";
    }
}

// Blocks joined by " ET " (each between parentheses when there are two or more), words of a
// block by " OU ". Empty when the text is refused.
std::string Formule(const std::string& texte, bool phonetique) {
    auto etat = std::make_unique<EtatRequete>();
    const int32_t r = phonetique ? AnalysePhonetique(*etat, texte) : AnalyseDefinition(*etat, texte);
    // Refused text gives an empty formula, so the summary line keeps its label with nothing after
    // it.
    if (r != 0) return "";
    const int32_t nb = phonetique ? etat->NbBlocsPhonetique : etat->NbBlocsContient;
    std::string f;
    // Both loops stop at the table sizes as well as at the parser's counts, so the indexes stay
    // inside the arrays.
    for (int32_t b = 0; b < nb && b < kMaxBlocsDefinition; ++b) {
        if (b > 0) f += " ET ";
        // With two blocks, the first holding A and B and the second C, the result is "(A OU B) ET
        // (C)". A single block stays bare: "A OU B".
        if (nb >= 2) f += "(";
        const auto& mots = phonetique ? etat->PhonetiqueMots[static_cast<size_t>(b)] : etat->ContientMots[static_cast<size_t>(b)];
        const int32_t nm = phonetique ? etat->PhonetiqueNbMots[static_cast<size_t>(b)] : etat->ContientNbMots[static_cast<size_t>(b)];
        for (int32_t m = 0; m < nm && m < kMaxMotsBloc; ++m) {
            if (m > 0) f += " OU ";
            f += U(mots[static_cast<size_t>(m)]);
        }
        if (nb >= 2) f += ")";
    }
    return f;
}

}  // namespace

std::string TexteResume(FormulaireRecherche& f, const ReglagesOrmaquine& o) {
    std::string t;
    auto ligne = [&t](const std::string& l) { t += l + "\r\n"; };
    // A field holding a character that Windows-1252 lacks: its line shows the text as typed (its
    // own text holds '?' in the character's place) and says that the search refuses it, as it
    // will when run; nothing of it is read as a criterion.
    const auto& saisies = f.saisiesHorsWindows1252;
    // The slots are indexed by the kChamp constants; an empty slot means that the field had no
    // unsupported character.
    auto horsJeu = [&](std::initializer_list<int> champs) {
        for (int c : champs)
            if (!saisies[static_cast<size_t>(c)].empty()) return true;
        return false;
    };
    // A filled slot is returned without conversion, since it keeps the typed text and not the
    // Windows-1252 copy.
    auto tape = [&](int champ, std::string_view cp1252) {
        const std::string& s = saisies[static_cast<size_t>(champ)];
        return s.empty() ? U(cp1252) : s;
    };
    // Names the first refused field of the list, so a line made from two fields carries at most
    // one notice. It is empty when all the fields are accepted, which lets callers append it
    // without a test.
    auto refus = [&](std::initializer_list<int> champs) {
        for (int c : champs)
            if (!saisies[static_cast<size_t>(c)].empty())
                return " (refusé : " + CaractereHorsWindows1252(saisies[static_cast<size_t>(c)]) +
                       " n'existe pas dans le jeu Windows-1252 des requêtes)";
        return std::string();
    };

    ligne("- Dictionnaire " + std::string(LibelleSourceCombo(f.indexSource)));
    if (f.modeSimple) {
        // The simple form stores combo indexes, and index 0 stands for 2 letters: indexes 5 and 8
        // give "De 7 à 10 lettres", and 5 twice gives "Longueur : 7 lettres".
        if (f.lgMin == f.lgMax) ligne("- Longueur : " + N(f.lgMin + 2) + " lettres");
        else ligne("- De " + N(f.lgMin + 2) + " à " + N(f.lgMax + 2) + " lettres");
    } else if (!f.lgAvance.empty()) {
        ligne("- Longueur : " + tape(kChampLgAvance, f.lgAvance) + refus({kChampLgAvance}));
    }
    if (!f.lettresObligatoires.empty())
        ligne("- Lettres obligatoires : " + tape(kChampLO, f.lettresObligatoires) + refus({kChampLO}));
    if (!f.lettresInterdites.empty()) ligne("- Lettres interdites : " + tape(kChampLI, f.lettresInterdites) + refus({kChampLI}));
    if (!f.lettresParmi.empty()) {
        // "+" (a character of its own in either form) adds the mandatory letters.
        const std::string parmi = tape(kChampLP, f.lettresParmi);
        // With mandatory letters AB and +CD in this field, the line reads ABCD. As two fields are
        // shown, the notice has to look at both.
        if (f.lettresParmi[0] == '+')
            ligne("- Lettres parmi : " + tape(kChampLO, f.lettresObligatoires) + parmi.substr(1) + refus({kChampLO, kChampLP}));
        else ligne("- Lettres parmi : " + parmi + refus({kChampLP}));
    }
    for (size_t i = 0; i < f.structures.size(); ++i) {
        const LigneStructure& s = f.structures[i];
        // Line i of the form maps to field constant kChampStructure1 + i, so those constants must
        // be consecutive and in form order. The variant fields below follow the same rule.
        const int champ = kChampStructure1 + static_cast<int>(i);
        if (f.modeSimple) {
            // A palindrome needs no text, so it is tested before the empty text check. The
            // advanced form ignores the kind and shows every filled line as a skeleton.
            if (s.genre == kPalindrome) ligne("- Est un palindrome");
            else if (!s.texte.empty() && s.genre >= 0)
                ligne("- " + std::string(LibelleStructure(s.genre)) + " " + tape(champ, s.texte) + refus({champ}));
        } else if (!s.texte.empty()) {
            ligne("- Squelette : " + tape(champ, s.texte) + refus({champ}));
        }
    }
    for (size_t i = 0; i < f.variantes.size(); ++i) {
        const LigneVariante& v = f.variantes[i];
        const int champ = kChampVariante1 + static_cast<int>(i), champB = kChampVarianteB1 + static_cast<int>(i);
        // An anacyclic needs no text either; it must come before the next test, which skips lines
        // with an empty field.
        if (v.genre == kAnacyclique) {
            ligne(f.modeSimple ? "- Est un anacyclique." : "- Est un anacyclique");
            continue;
        }
        // The range test also keeps an unset or unknown kind away from LibelleVariante.
        if (v.texte.empty() || v.genre < 0 || v.genre >= kNbGenresVariante) continue;
        const std::string debut = "- " + std::string(LibelleVariante(v.genre)) + " ";
        if (f.modeSimple) {
            if (v.genre == kPouvoirRemplacer || v.genre == kNePasRemplacer) {
                // A replacement in the simple form needs both texts; while the second is empty the
                // line is left out.
                if (!v.texteB.empty()) ligne(debut + tape(champ, v.texte) + " par " + tape(champB, v.texteB) + refus({champ, champB}));
            } else {
                ligne(debut + tape(champ, v.texte) + refus({champ}));
            }
        } else if (horsJeu({champ})) {
            ligne(debut + tape(champ, v.texte) + refus({champ}));
        } else {
            const std::string p = PhraseVarianteAvancee(v.genre, v.texte);
            if (!p.empty()) ligne(p);
        }
    }
    if (!f.contientTexte.empty()) {
        const bool refuse = horsJeu({kChampContientTexte});
        const std::string texte = refuse ? tape(kChampContientTexte, f.contientTexte) + refus({kChampContientTexte}) : std::string();
        // The value 1 searches the phonetics and any other value the definitions. The two option
        // lines concern definitions, so they are written in that branch alone.
        if (f.texteDans == 1) {
            ligne("- Phonétique contient : " + (refuse ? texte : Formule(f.contientTexte, true)));
        } else {
            ligne("- Définition contient : " + (refuse ? texte : Formule(f.contientTexte, false)));
            if (o.recDefEntier) ligne("(Options : recherche sur mot ENTIER uniquement)");
            ligne(o.recDefAccents ? "(Options : prendre en compte les ACCENTS)" : "(Options : ne pas tenir compte des accents)");
        }
    }
    // Writes the ticked items under their own labels, then the special boxes. Special box number i
    // takes the text at place i of the list, so the lists below must keep the order of those
    // numbers; inserting a text in the middle would shift the labels after it.
    auto choix = [&](const Selecteur& s, std::string_view prefixe, std::initializer_list<std::string_view> cas) {
        const auto elements = ElementsSelecteur(s.Genre());
        for (int i : s.IndexCoches()) ligne(std::string(prefixe) + std::string(elements[static_cast<size_t>(i)].libelle));
        int i = 0;
        for (std::string_view c : cas)
            if (s.Particulier(i++)) ligne(std::string(prefixe) + std::string(c));
    };
    const Selecteurs& sel = f.selecteurs;
    choix(sel.rubriques, "- Rubrique : ",
          {"Mots sans rubrique", "Mots à 2 rubriques", "Mots à 3 rubriques", "Lettrine", "Expression",
           "Graphies multiples", "Définitions multiples", "Phonétique spéciale"});
    choix(sel.natures, "- Nature : ",
          {"Défectif avec tableau", "Défectif avec formes admises", "Défectif (seulement à l'infinitif)",
           "P.p.inv. mais un féminin existe", "2 tableaux de conjugaison"});
    // The table number and special boxes 5 and 6 are written apart from the list above, which
    // covers 0 to 4, so that the table number comes between them.
    if (!sel.natures.NumTableau().empty()) ligne("- Nature : Tableau de conjugaison n°" + U(sel.natures.NumTableau()));
    if (sel.natures.Particulier(5)) ligne("- Nature : Mot sans nature ni définition");
    if (sel.natures.Particulier(6)) ligne("- Nature : Mot à plusieurs natures");
    choix(sel.feminins, "- Féminin : ", {});
    choix(sel.pluriels, "- Pluriel : ",
          {"Mots inv. suivis d'un butoir", "Mots inv. par nature (adv., loc., etc.)", "Mots inv. mais -S possible"});
    if (f.entree) ligne("- Ne chercher que les entrées");
    if (o.regrouperAuto) {
        // Changes the caller's form, not just the text. The option is tested first, so its line
        // replaces the form's own grouping line.
        f.regrouper = true;
        ligne("(Option: Regrouper automatiquement)");
    } else if (f.regrouper) {
        ligne("- Regrouper selon la même entrée");
    }
    // Written as soon as one column is hidden, and it names the columns that stay: with Mot and
    // Définition alone it reads "(Options: Afficher Mot, Définition)".
    if (!(o.colMot && o.colLg && o.colTirage && o.colEntree && o.colDef)) {
        std::string l = "(Options: Afficher ";
        bool premier = true;
        for (auto [coche, nom] : {std::pair{o.colMot, "Mot"}, {o.colLg, "Longueur"}, {o.colTirage, "Tirage"},
                                  {o.colEntree, "Entrée"}, {o.colDef, "Définition"}}) {
            if (!coche) continue;
            if (!premier) l += ", ";
            l += nom;
            premier = false;
        }
        ligne(l + ")");
    }
    return t;
}

}  // namespace ormaquine::recherche
