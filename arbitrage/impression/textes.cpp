/*
 * Turns fields of the game record into short Windows-1252 strings for the printed pages. The
 * functions write nothing back to the record and keep no state, so they can be called in any
 * order. Fixed-width fields are read with strnlen because a completely filled field has no ending
 * zero.
 */
#include "arbitrage/impression/textes.h"

#include <cstring>

#include "arbitrage/impression/mise_en_page.h"

namespace impression {

using namespace zozodurad;

std::string NomTable(const Joueur& j, bool paires, int largeur) {
    const std::string nom(j.nom, strnlen(j.nom, sizeof j.nom));
    std::string t;
    if (nom.empty())
        t = "Table n\xB0 " + std::string(j.libelleTable, strnlen(j.libelleTable, sizeof j.libelleTable));
    else if (paires && j.nomPartenaire[0] != 0)
        t = nom + " ~ " + std::string(j.nomPartenaire, strnlen(j.nomPartenaire, sizeof j.nomPartenaire));
    else if (paires)
        t = nom;  // a vacant table, or a partner not yet named: no dangling "~"
    else
        t = Format("%-*s", largeur, nom.c_str());
    // The length is tested after padding, so trailing spaces count towards the 32 characters.
    if (t.size() > 32) AbregeNom(t);
    return t;
}

std::string Graphie(const ContextePartie& ctx, const std::string& mot) {
    if (!ctx.graphie || mot.empty()) return mot;
    const std::string g = ctx.graphie(mot);
    return g.empty() ? mot : g;
}

std::string TexteTirage(const Coup& coup, int tailleTirage) {
    const std::string lettres(coup.tirage, strnlen(coup.tirage, std::min<size_t>(sizeof coup.tirage, tailleTirage)));
    if (coup.rejete) return "-" + lettres;
    std::string t;
    for (size_t i = 0; i < lettres.size(); ++i) {
        // With ABCDEFG and nbGardees 3 the result is ABC+DEFG; a rack kept whole never reaches
        // that index, so it gets no sign.
        if (i == coup.nbGardees && coup.nbGardees > 0 && coup.topCumule != 0) t.push_back('+');
        t.push_back(lettres[i]);
    }
    if (!t.empty() && t.back() == '+') t.pop_back();
    return t;
}

std::string Reference(const Solution& s) {
    // Row 7 and column 3 give "H 4" across and " 4H" down; %2d keeps single-digit columns aligned.
    if (s.direction == kHorizontal) return Format("%c%2d", 'A' + s.ligne, s.colonne + 1);
    return Format("%2d%c", s.colonne + 1, 'A' + s.ligne);
}

std::string TexteStyle(const Partie& partie) {
    std::string s;
    switch (partie.regles.style) {
    case StylePartie::Normale: s = "NORMALE"; break;
    case StylePartie::Joker: s = "JOKER"; break;
    case StylePartie::SeptSurHuit: s = "7 sur 8"; break;
    // The literal is split because C is a hexadecimal digit and would otherwise be read as part of
    // the \xC9 escape.
    case StylePartie::Speciale: s = "SP\xC9" "CIALE"; break;
    }
    if (partie.regles.partiePaires == 1) s += " (Paires)";
    return s;
}

std::string TexteType(const Partie& partie, const ContextePartie& ctx) {
    switch (partie.regles.type) {
    case TypePartie::Simultane: return " de SIMULTAN\xC9";
    case TypePartie::Club: return " de CLUB";
    case TypePartie::Pap: return " PAP";
    case TypePartie::Trap: return ctx.identifiant.size() == 10 ? " de TSAP" : " de TRAP";
    case TypePartie::Homologue: return " de TOURNOI HOMOLOGU\xC9";
    default: return "";
    }
}

int CumulApres(const Joueur& j, int n) {
    // Move n is stored at n - 1, so this test also keeps the index inside cumuls.
    if (n <= 0 || n > kNbCoups) return 0;
    return j.cumuls[n - 1] < 0 ? 0 : j.cumuls[n - 1];
}

}  // namespace impression
