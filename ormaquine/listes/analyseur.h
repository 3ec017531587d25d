#pragma once
// The query language of the word search: the scanner, which cuts a query text into tokens by
// longest match, and the grammar, whose actions fill the parsed query.
#include <cstdint>
#include <string>
#include <string_view>

#include "ormaquine/listes/requete.h"

namespace ormaquine {

enum class Jeton : int {
    Fin = 0,
    // punctuation
    Virgule, PVirgule, Parent1, Parent2, Accolade1, Accolade2, Inferieur, InferieurEgal, Egal,
    Superieur, SuperieurEgal, Plus, Moins,
    // values
    Nombre, Chaine,
    // block keywords
    Src, Mot, Var, Def, Tri, Dst,
    // sources
    Lxd, Lxd3, Lxd4, Lxd5, Lxd6, Lxd7, Lxd8, Lxd3S, Lxd4S, Lxd5S, Lxd6S, Lxd7S, Lxd8S, Fichier,
    // MOT
    Longueur, Paire, Impaire, LettresO, LettresI, LettresP, LettresPe, MotChaine, Squelette, Regex,
    Palindrome, ColleSous, Entree, Regrouper,
    // VAR
    Anacyclique, Prefixe, Suffixe, Inserer, Remplacer, Supprimer,
    // DEF
    Contient, Phonetique, Rubriques, SansRubrique, DeuxRubriques, TroisRubriques, Lettrine,
    Expression, GraphMult, DefMult, PhonSpe, Natures, VdTab, VdFormes, VdInf, PpiFeminin, Tableau,
    DeuxTableaux, SansNatDef, PlusieursNat, Feminins, Pluriels, InvButoir, InvNature, InvS,
    // TRI and DST
    App, Ent, Lng, Nbv, Tir, OrdreTri, Titre, OngletRapide, OngletReponses, Colonnes, Par,
    // not a token of the language: a scanning error (over-long string or number)
    Erreur,
};

struct Lexeme {
    Jeton jeton = Jeton::Fin;
    std::string texte;   // as typed; for a string, the characters between its quotes
    int32_t nombre = 0;  // value of a number
    int32_t ligne = 1;   // 1-based place of its first character
    int32_t colonne = 1;
    std::string message;  // for Jeton::Erreur
};

// The longest string and the greatest number the scanner takes.
inline constexpr int kMaxTexteChaine = 199;

// Cuts a query text into tokens. The text ends at its end or at its first zero byte; blanks,
// comments and characters that begin no token are skipped without a word.
class AnalyseurLexical {
public:
    explicit AnalyseurLexical(std::string_view texte);
    Lexeme Suivant();

private:
    void Avance(size_t n);
    std::string_view t_;
    size_t pos_ = 0;
    int32_t ligne_ = 1;
    size_t debutLigne_ = 0;
};

// Parse results.
inline constexpr int32_t kAnalyseAcceptee = 0;
inline constexpr int32_t kAnalyseErreurSyntaxe = 1;
inline constexpr int32_t kAnalyseMemoireEpuisee = 2;

// Resets the parsed query (VideRequete, NbClesTri = 0, error state cleared) and parses the text
// (Windows-1252) into it. A syntax error stops the parse at the offending token: ErreurSyntaxe,
// MessageAnalyse (a French message naming the token and its place), LigneErreur and
// ColonneErreur are set, and the query must not be run. Errors inside letter, variant,
// definition and phonetic texts do not stop the parse: they set ErreurSousLangage and
// MessageErreur, and the query must not be run either. `sac` is the full set of tiles that
// LETTRES PARMI TOUS reads.
int32_t AnalyseRequete(EtatRequete& etat, std::string_view texte,
                       const DistributionLettres& sac = kDistributionLettresStandard);

}  // namespace ormaquine
