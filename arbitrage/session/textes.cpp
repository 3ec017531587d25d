/*
 * Turns the game record and its rules into what the windows display: title, button captions, rack
 * drawing, line markings, menu states and the phonetic reminder. The functions keep no state
 * between calls, and only AppliqueTypePartie changes the game data it is given. Rack drawing goes
 * through RegletteDe, which RegletteDuCoup feeds from a saved move and RegletteSaisie from typed
 * text. The phonetic functions share one table, whose names are the keys and whose order is the
 * display order. Record text is held as fixed-size Windows-1252 fields, so it is cut by Champ and
 * converted to UTF-8 before it joins a caption.
 */
#include "arbitrage/session/textes.h"

#include <cstdio>
#include <algorithm>
#include <set>
#include <cstring>

#include "outils/graphe.h"
#include "outils/parametres.h"
#include "plateforme/cp1252.h"

namespace zozodurad::session {

namespace {
// The buffer holds 159 characters and a terminator; snprintf cuts anything longer, so keep this
// for short fragments and append names of free length with std::string.
std::string Format(const char* f, auto... a) {
    char t[160];
    std::snprintf(t, sizeof t, f, a...);
    return t;
}
// The length is bounded by the field's size, so a field filled to its last byte without a
// terminator is read no further than its end.
std::string Champ(const char* c, size_t n) { return std::string(c, strnlen(c, n)); }
}  // namespace

// Builds the title from left to right: program and type, style, special rules, pairs, game name,
// arbiter, player count. An identifier of exactly ten characters is what tells a TSAP from a TRAP
// here, as in the menus.
std::string TitreFenetre(const Partie& p, const ContexteTitre& ctx) {
    // An unknown game type starts the title from an empty text, without the program's name.
    std::string t;
    const char* type = nullptr;
    switch (p.regles.type) {
        case TypePartie::Simultane: type = " - Simultan\xC3\xA9. "; break;
        case TypePartie::Club: type = " - Club. "; break;
        case TypePartie::Pap: type = " - PAP. "; break;
        case TypePartie::Trap: type = ctx.identifiant.size() == 10 ? " - TSAP. " : " - TRAP. "; break;
        case TypePartie::Homologue: type = " - Tournoi Homologu\xC3\xA9. "; break;
        case TypePartie::Interclubs: type = " - Interclubs. "; break;
        default: break;
    }
    if (type != nullptr) t = "Zozodurad " + ctx.version + type;
    const int style = int(p.regles.style);
    // Indexed by the style number, so the order matters. The last literal is split because a
    // hexadecimal escape swallows each hex digit after it, and the "c" that follows would be taken
    // as one.
    static const char* const kStyles[] = {"Partie normale.", "Partie joker.", "Partie Originale.",
                                          "Partie Sp\xC3\xA9" "ciale."};
    if (style >= 0 && style <= 3) t += kStyles[style];
    if (style == 2 || style == 3) {
        // The special styles spell out their rules. With maxPlacees 7, tailleTirage 8 and bonuses
        // at 7 and 8 letters, this gives "( 7/ 8; Primes à 7 et 8 lettres)". Each bonus branch
        // closes the parenthesis opened before it.
        const Regles& r = p.regles;
        if (r.partieJoker) t += Format("(%2d/%2d Joker;", r.maxPlacees, r.tailleTirage);
        else if (r.septSurHuit) t += Format("(%2d/%2d Joker compl\xC3\xA9tif;", r.maxPlacees, r.tailleTirage);
        else t += Format("(%2d/%2d;", r.maxPlacees, r.tailleTirage);
        // Tested from the third bonus down: the highest active one decides how many lengths are
        // listed.
        if (r.bonusActif[2])
            t += Format(" Primes \xC3\xA0 %d, %d et %d lettres)", r.bonusLongueur[0], r.bonusLongueur[1], r.bonusLongueur[2]);
        else if (r.bonusActif[1])
            t += Format(" Primes \xC3\xA0 %d et %d lettres)", r.bonusLongueur[0], r.bonusLongueur[1]);
        else if (r.bonusActif[0]) t += Format(" Prime \xC3\xA0 %d lettres)", r.bonusLongueur[0]);
        else t += " Pas de prime de Quadrimo)";
        if (p.typeListe == 2) t += " .Dico : " + plateforme::VersUtf8(Champ(p.nomListe, sizeof p.nomListe));
    }
    if (p.regles.partiePaires) t += " (PAIRES)";
    t += " : " + ctx.nomPartie;
    t += " - Arbitre : " + plateforme::VersUtf8(Champ(p.nomArbitre, sizeof p.nomArbitre)) + " - ";
    // Tables out of play are not counted. The plural starts at two, as French requires: "0
    // joueur.", "1 joueur.", "2 joueurs."
    const int n = p.nbTables - p.nbTablesHorsJeu;
    t += std::to_string(n) + " joueur" + (n >= 2 ? "s." : ".");
    return t;
}

// Fills the decision buttons' captions for move n. The widths in `l` choose between a bare
// shortcut and the shortcut with its value, so that a narrow button keeps a readable text.
CaptionsDecisions CaptionsDuCoup(const Partie& p, int n, const LargeursDecisions& l, int soloMinTables) {
    CaptionsDecisions c;
    // A move number outside the table falls back to move 0, which also leaves the average button
    // disabled below.
    if (n < 0 || n >= kNbCoups) n = 0;
    const Coup& coup = p.coups[n];
    const int top = coup.solution.score;
    c.top = Format("&Top=%d", top);
    c.ctrlT = l.ctrlT < 141 ? "Ctrl+T" : Format("Ctrl+T=%d", top);
    // A negative sub-top means that none is known, and a question mark replaces the number. The
    // average follows the same convention.
    if (coup.sousTop < 0) {
        c.sousTop = "&STop= ?";
        c.ctrlS = l.ctrlS < 151 ? "Ctrl+S" : "Ctrl+S= ?";
    } else {
        c.sousTop = Format("&STop=%d", int(coup.sousTop));
        c.ctrlS = l.ctrlS < 141 ? "Ctrl+S" : Format("Ctrl+S=%d", int(coup.sousTop));
    }
    c.moyenne = coup.moyenne < 0 ? "&Moy= ?" : Format("&Moy=%d", int(coup.moyenne));
    c.moyenneActive = n != 0;
    c.valSoloItem = Format("&Solo : %d points (indicatif)", int(p.valeurSolo));
    c.solo = l.solo < 96 ? "s&Olo" : Format("s&Olo=+%d", int(p.valeurSolo));
    c.soloActif = p.nbInscrits >= soloMinTables;
    return c;
}

// `rouge` may be null when the caller needs the text alone; otherwise it becomes true from the
// fourth free warning on.
std::string TexteAvertissementsGratuits(const Partie& p, bool* rouge) {
    if (rouge != nullptr) *rouge = p.avertissementsGratuits >= 4;
    return Format("%d &Av.", int(p.avertissementsGratuits));
}

ContenuSac ContenuDuSac(const Partie& p, const CompteursSac& k) {
    ContenuSac c;
    c.lettres = k.lettres;
    c.consonnes = k.consonnes;
    c.voyelles = k.voyelles;
    c.jokers = p.lettres[kIndexJoker].dansSac;
    // Letters are indexed from 1 for A, which puts Y at 25.
    c.y = p.lettres['Y' - 'A' + 1].dansSac;
    return c;
}

// Gives two lines of text. When the bag has both consonants and vowels, the first line ends with a
// comma or colon and the second completes the sentence; otherwise the second is a single space.
ResteSac TexteResteSac(const ContenuSac& s) {
    const int L = s.lettres, C = s.consonnes, V = s.voyelles, J = s.jokers, Y = s.y;
    if (L == 102) return {"Il reste TOUTES les lettres.", " "};
    if (L == 0) return {"Il ne reste plus de lettre.", " "};
    if (C > 0 && V > 0) {
        // Jokers and Y are named apart. With 40 letters, 1 joker, 1 Y, 22 consonants and 18
        // vowels, the lines are "Reste 40 lettres, dont 1 Joker, 1 Y," and "22 Consonnes et 18
        // Voyelles."
        std::string suffixe;
        if (J == 0 && Y == 0) suffixe = ", dont :";
        else if (J + Y == 1) suffixe = J == 1 ? ", dont 1 Joker," : ", dont 1 Y,";
        else if (J + Y == 2) suffixe = J == 1 ? ", dont 1 Joker, 1 Y," : J == 2 ? ", dont 2 Jokers," : ", dont 2 Y,";
        else suffixe = J == 1 ? Format(", dont 1 Joker, %d Y,", Y) : Format(", dont %d Jokers, %d Y,", J, Y);
        const char* f = C > 1 ? (V > 1 ? "%d Consonnes et %d Voyelles." : "%d Consonnes et %d Voyelle.")
                              : (V > 1 ? "%d Consonne et %d Voyelles." : "%d Consonne et %d Voyelle.");
        return {Format("Reste %d lettres", L) + suffixe, Format(f, C, V)};
    }
    if (C == 0) {
        if (V == 1) return {"Reste 1 Voyelle.", " "};
        if (V > 1) return {Format("Reste %d Voyelles.", V), " "};
        // Here neither consonants nor vowels are counted, so the total and the joker count are
        // enough to word the rest: 3 letters with 1 joker read as 1 joker and 2 Y.
        if (L == 1) return {J == 1 ? "Reste 1 Joker." : "Reste 1 Y.", " "};
        if (L == 2) return {J == 1 ? "Reste 1 Joker et 1 Y." : "Reste 2 Jokers.", " "};
        if (L == 3) return {J == 1 ? "Reste 1 Joker et 2 Y." : "Reste 2 Jokers et 1 Y.", " "};
        return {"Reste 2 Jokers et 2 Y.", " "};
    }
    return {C == 1 ? std::string("Reste 1 Consonne.") : Format("Reste %d Consonnes.", C), " "};
}

// Prepares the draw's entry field from the rack. A full rack is proposed whole, a partly filled
// one is followed by "+" so that typing continues after the kept letters, and an empty one starts
// blank.
SaisieInitiale SaisieAOuverture(const Partie& p, const Chevalet& ch) {
    SaisieInitiale s;
    // With septSurHuit one place of the rack is not typed: a size of 8 leaves 7 places.
    const int places = p.regles.tailleTirage - (p.regles.septSurHuit ? 1 : 0);
    int vides = 0;
    for (int i = 0; i < places && i < kTailleTirage; ++i)
        if (ch.lettres[i] == 0) ++vides;
    if (vides == 0) {
        s.texte = Champ(ch.lettres, kTailleTirage);
        s.longueurMax = places + 2;
        return s;
    }
    // With 7 places and ABC kept, 4 places are empty: the field opens on "ABC+" and accepts 9
    // characters.
    if (vides < places) {
        s.texte = Champ(ch.lettres, kTailleTirage) + "+";
        s.longueurMax = places + 2;
    } else {
        // The rejection flag is added as a number: for 7 places the limit is 8, or 9 when the flag
        // is 1.
        s.longueurMax = places + p.coups[p.coupCourant].rejete + 1;
    }
    return s;
}

namespace {
// Tile index: 1 to 26 for capitals, 0 for a joker, whether written "?" or as the lower-case letter
// it stands for, and -1 for anything else.
int IndexDe(char c) { return c == '?' ? 0 : (c >= 'A' && c <= 'Z') ? c - 'A' + 1 : (c >= 'a' && c <= 'z') ? 0 : -1; }
}  // namespace

// Computes the positions of the rack's tiles for a tile size s. Each cell takes s + 1 pixels, and
// one cell more than the rack size is reserved for the plus or the rejection mark.
Reglette RegletteDe(const char* tirage, int nbGardees, bool rejete, const Regles& regles, int s) {
    Reglette r;
    r.marge = (s - 19) / 2 + 1;
    r.largeur = (regles.tailleTirage + 1) * (s + 1) + 1;
    r.rejet = rejete;
    // A rejected rack is shifted by one cell from its first letter, which frees the leading cell.
    // Otherwise the shift begins only after the last kept letter.
    bool decale = rejete;
    const int fin = regles.tailleTirage - (regles.septSurHuit ? 1 : 0);
    for (int i = 0; i <= fin && i < kTailleTirage; ++i) {
        // With s = 25 and 3 letters kept, the third letter stays at 53, the plus goes to 3 * 26 +
        // 4 = 82 and the fourth letter moves to 105. The plus is placed before the next letter is
        // read, so it shows even when nothing follows the kept letters.
        const bool plusIci = nbGardees > 0 && nbGardees == i + 1 && !rejete;
        bool decaleLettre = decale;
        if (plusIci) {
            r.xPlus = (i + 1) * (s + 1) + r.marge;
            decaleLettre = false;
            decale = true;
        }
        const char c = tirage[i];
        const char avant = tirage[i == 0 ? 0 : i - 1];
        // The rack ends at the first zero or space; an unknown character also ends it a few lines
        // below, and the tiles already placed are kept.
        if (c == 0 || avant == 0 || c == ' ') break;
        const int index = IndexDe(c);
        if (index < 0) break;
        r.lettres.push_back({(decaleLettre ? s + 1 : 0) + i * (s + 1) + 1, index});
    }
    return r;
}

// Numbers are clamped to the table: a number too large shows the last move, whereas CaptionsDuCoup
// falls back to move 0.
Reglette RegletteDuCoup(const Partie& p, int n, int tuile) {
    const int k = n <= 0 ? 0 : std::min(n, kNbCoups - 1);
    const Coup& c = p.coups[k];
    return RegletteDe(c.tirage, c.nbGardees, c.rejete != 0, p.regles, tuile);
}

// The signs are dropped because RegletteDe counts letters only: "ABC+DEFG" becomes "ABCDEFG", and
// the plus is put back from nbGardees. Letters beyond the rack's capacity are ignored, which keeps
// the final zero of the buffer.
Reglette RegletteSaisie(const std::string& saisie, int nbGardees, bool rejete, const Regles& regles, int tuile) {
    char t[kTailleTirage + 1] = {};
    size_t n = 0;
    for (char c : saisie)
        if (c != '+' && c != '-' && n < kTailleTirage) t[n++] = c;
    return RegletteDe(t, rejete ? 0 : nbGardees, rejete, regles, tuile);
}

std::string TexteTirage(const Coup& coup) {
    const std::string t = Champ(coup.tirage, kTailleTirage);
    if (coup.rejete) return "-" + t;
    // The plus appears only between kept and new letters: ABCDEFG with 3 kept gives "ABC+DEFG".
    // When every letter was kept, the text has no sign.
    if (coup.nbGardees > 0 && coup.nbGardees < t.size()) return t.substr(0, coup.nbGardees) + "+" + t.substr(coup.nbGardees);
    return t;
}

namespace {
// Both tables are indexed by the same accent code and must stay in the same order. From
// kPremiereLigature on, an entry is a single character that replaces two letters.
constexpr char kAccentsMajuscules[26] = {'\xC7', '\xC4', '\xC5', '\xC9', '\xD6', '\xDC', '\xD1', '\xC1', '\xC2',
                                         '\xC0', '\xC3', '\xCA', '\xCB', '\xC8', '\xCD', '\xCE', '\xCF', '\xCC',
                                         '\xD3', '\xD4', '\xD2', '\xDA', '\xDB', '\xD9', '\xC6', '\x8C'};
constexpr char kAccentsMinuscules[26] = {'\xE7', '\xE4', '\xE5', '\xE9', '\xF6', '\xFC', '\xF1', '\xE1', '\xE2',
                                         '\xE0', '\xE3', '\xEA', '\xEB', '\xE8', '\xED', '\xEE', '\xEF', '\xEC',
                                         '\xF3', '\xF4', '\xF2', '\xFA', '\xFB', '\xF9', '\xE6', '\x9C'};
constexpr int kPremiereLigature = 24;
bool Minuscule(char c) { return c >= 'a' && c <= 'z'; }
// A joker's letter in a display spelling: lower case, accented or not.
bool MinusculeAffichee(char c) {
    return Minuscule(c) || std::find(std::begin(kAccentsMinuscules), std::end(kAccentsMinuscules), c) != std::end(kAccentsMinuscules);
}
}  // namespace

// Puts the accents of a side-file record on a word. The first five bytes are positions counted
// from 1, ended by a zero; the last five are the matching accent codes. Entries whose code or
// position is out of range are skipped.
std::string AppliqueAccents(const std::string& mot, const uint8_t (&fiche)[10]) {
    std::string r = mot;
    int decalage = 0;
    for (int k = 0; k < 5 && fiche[k] != 0; ++k) {
        const int code = fiche[5 + k];
        // Positions count an applied ligature as one character. When a ligature at position 2 is
        // refused, both letters stay and the shift becomes 1, so a later position 4 means index 4
        // instead of 3.
        const size_t i = size_t(fiche[k] - 1 + decalage);
        if (code < 0 || code > 25 || i >= r.size()) continue;
        const bool ligature = code >= kPremiereLigature;
        // A ligature is refused when either letter is a joker: merged into one character, the pair
        // could no longer show which letter the joker stands for.
        if (ligature && (i + 1 >= r.size() || Minuscule(r[i]) || Minuscule(r[i + 1]))) {
            ++decalage;
            continue;
        }
        // The case is kept, because a lower-case letter is how the lists recognise a joker after
        // the accents are applied.
        r[i] = Minuscule(r[i]) ? kAccentsMinuscules[code] : kAccentsMajuscules[code];
        if (ligature) r.erase(i + 1, 1);
    }
    return r;
}

// An empty field turns the button into a close button, always enabled. A text of one letter, or a
// word list not loaded, leaves "Valide" disabled without consulting the graph.
BoutonValide EtatBoutonValide(const std::string& texte, const uint8_t* graphe) {
    if (texte.empty()) return {"Ferme", true};
    if (texte.size() < 2 || graphe == nullptr) return {"Valide", false};
    return {"Valide", graphe::MotExistant(texte.c_str(), graphe, graphe)};
}

ToucheMot ClasseToucheMot(char32_t t) {
    if ((t >= 'A' && t <= 'Z') || (t >= 'a' && t <= 'z')) return ToucheMot::Lettre;
    if (t == 8) return ToucheMot::Effacement;
    if (t == 13) return ToucheMot::Validation;
    if (t == 27) return ToucheMot::Fermeture;
    // Accented letters get a class of their own, so the caller can treat them differently from
    // characters that are refused.
    static const std::u32string accents = U"çÇäÄåÅéÉöÖüÜñÑáÁâÂàÀãÃêÊëËèÈíÍîÎïÏìÌóÓôÔòÒúÚûÛùÙæÆœŒ";
    if (accents.find(t) != std::u32string::npos) return ToucheMot::Ignoree;
    return ToucheMot::Refusee;
}

// Marks one line of the choice list. A line without a solution keeps its text unmarked, with one
// underline flag per character so that the caller can index it freely.
AspectLigne AspectLigneChoix(const std::string& ligne, const Solution* s, bool partieJoker, int scoreRouge) {
    AspectLigne a;
    a.souligne.assign(ligne.size(), false);
    if (s == nullptr) return a;
    a.rouge = s->score == scoreRouge;
    // The word occupies columns 4 to 18, and bit k of the joker mask belongs to column k + 4: bit
    // 2 underlines column 6. The mask counts only in a joker game, and blanks are not underlined
    // through it.
    for (size_t i = 4; i <= 18 && i < ligne.size(); ++i) {
        const size_t k = i - 4;
        const bool masque = partieJoker && k < 32 && ((s->masqueJoker >> k) & 1) != 0;
        a.souligne[i] = MinusculeAffichee(ligne[i]) || (masque && ligne[i] != ' ');
    }
    return a;
}

// Same marking for the arbiter's list, but the word starts at column 0, so mask bits and columns
// coincide, and the mask applies whatever the kind of game.
AspectLigneArbitre AspectLigneListeArbitre(const std::string& ligne, const Solution& s, int32_t top, bool choisie,
                                          bool optionEtoile) {
    AspectLigneArbitre a;
    a.souligne.assign(ligne.size(), false);
    for (size_t i = 0; i < ligne.size() && i < 15; ++i)
        a.souligne[i] = ligne[i] != ' ' && (MinusculeAffichee(ligne[i]) || (i < 32 && ((s.masqueJoker >> i) & 1) != 0));
    a.rouge = s.score == top;
    a.choisie = choisie;
    a.etoile = optionEtoile && s.graphe2 != 0;
    return a;
}

// Visibility and activation are decided separately. Simultaneous and TSAP games show the automatic
// draw only with their own permission, while a displayed board disables it everywhere but in club
// games.
EtatTirageAuto TirageAutomatique(TypePartie type, const std::string& identifiant, bool interrupteur,
                                 bool autoriseSimultane, bool tableauAffiche, bool reliquat) {
    EtatTirageAuto e;
    const bool tsap = type == TypePartie::Trap && identifiant.size() == 10;
    e.visible = !reliquat && interrupteur && !((type == TypePartie::Simultane || tsap) && !autoriseSimultane);
    e.actif = interrupteur && !(tableauAffiche && type != TypePartie::Club);
    return e;
}

// Column headings of the game overview. The word column moves from 13 to 15 for racks of nine
// letters or more, and AspectLignePartie must use the same starts.
std::vector<MotLegende> LegendePartie(int tailleTirage) {
    return {{"Cp", 0}, {"Tirage", 3}, {"Mot", tailleTirage >= 9 ? 15 : 13}, {"Place", 28}, {"Pts", 34}};
}

// Underlines the jokers of the word columns, the end column being excluded. The bold range covers
// the same columns, and is set with the red only when the move has a bonus and the option asks for
// it.
AspectLigne AspectLignePartie(const std::string& ligne, int tailleTirage, bool bonus, bool bonusEnRouge) {
    AspectLigne a;
    a.souligne.assign(ligne.size(), false);
    const size_t debut = tailleTirage >= 9 ? 15 : 13;
    const size_t fin = tailleTirage >= 9 ? 27 : 28;
    for (size_t i = debut; i < fin && i < ligne.size(); ++i) a.souligne[i] = MinusculeAffichee(ligne[i]);
    if (bonus && bonusEnRouge) {
        a.rouge = true;
        a.debutGras = int(debut);
        a.finGras = int(fin);
    }
    return a;
}

// Returns ten lists: 0 to 4 for the groups before the word, 5 to 9 for the groups after it.
std::array<std::vector<std::string>, 10> ListesProlongementsTop(const EvaluationTop& e) {
    std::array<std::vector<std::string>, 10> l;
    for (int cote = 0; cote < 2; ++cote) {
        const auto& tables = cote == 0 ? e.avant : e.apres;
        for (int g = 0; g < 5; ++g)
            for (int i = 0; i < kEntreesGroupe; ++i) {
                const EntreeProlongement& x = tables[g][i];
                const std::string t(x.texte, strnlen(x.texte, sizeof x.texte));
                if (!t.empty()) l[size_t(cote * 5 + g)].push_back(t);
            }
        const uint32_t masque = cote == 0 ? e.lettresAvant : e.lettresApres;
        std::vector<std::string>& une = l[size_t(cote * 5)];
        // The size is taken before letters are added, so the search below looks only at entries
        // that came from the tables. If bits 0 and 2 are set and an entry already starts with "a"
        // or "A", only "C." is added.
        const size_t deja = une.size();
        for (int k = 0; k < 26; ++k) {
            if (((masque >> k) & 1) == 0) continue;
            const char c = char('A' + k);
            bool present = false;
            for (size_t i = 0; i < deja && !present; ++i)
                present = !une[i].empty() && (une[i][0] == c || une[i][0] == c - 'A' + 'a');
            if (!present) une.push_back(std::string(1, c) + ".");
        }
    }
    return l;
}

// Takes the text between the first "[" and the next "]": "MOI [mwa]" gives "mwa". The result is
// empty when either bracket is missing.
std::string PhonetiqueDeLigne(const std::string& ligne) {
    const size_t a = ligne.find('['), b = ligne.find(']', a == std::string::npos ? 0 : a);
    if (a == std::string::npos || b == std::string::npos) return {};
    return ligne.substr(a + 1, b - a - 1);
}

namespace {
// `nom` is the key shared by LegendePhonetique and LignesRappelPhonetique; a name collected there
// but absent from the table would silently produce no line.
struct LignePhonetique {
    const char* nom;
    const char* legende;
};
// The legend in its order (tabs included).
constexpr LignePhonetique kLegende[] = {
    {"Titre1", "Voyelles orales"},
    {"papa", "\t[a]\tPAPA\t\t[papa]"}, {"ete", "\t[é]\tÉTÉ\t\t[été]"}, {"bec", "\t[è]\tBEC\t\t[bèk]"},
    {"feu", "\t[ö]\tFEU\t\t[fö]"}, {"peur", "\t[eu]\tPEUR\t\t[peur]"}, {"le", "\t[e] \tLE\t\t[le]"},
    {"ici", "\t[i] \tICI\t\t[isi]"}, {"ebahi", "\t[ï] \tÉBAHI\t\t[ébaï]"}, {"abbaye", "\t\tABBAYE\t[abéï]"},
    {"donner", "\t[o] \tDONNER\t[doné]"}, {"chateau", "\t[ô] \tCHÂTEAU\t[chatô]"},
    {"cumul", "\t[u] \tCUMUL\t\t[kumul]"}, {"outil", "\t[ou] \tOUTIL\t\t[outi]"},
    {"Titre2", "Voyelles nasales (séparées par des tirets)"},
    {"pendant", "\t[-an-]\tPENDANT\t[p-an-d-an]"}, {"vin", "\t[-in-]\tVIN\t\t[v-in]"},
    {"onde", "\t[-on-]\tONDE\t\t[on-d]"}, {"brun", "\t[-un-]\tBRUN\t\t[br-un]"},
    {"Info1", "L'absence de tirets implique que la voyelle n'est pas nasalisée."},
    {"vanne", "\t[an]\tVANNE\t\t[van]"}, {"mine", "\t[in]\tMINE\t\t[min]"}, {"bonne", "\t[on]\tBONNE\t\t[bon]"},
    {"brune", "\t[un]\tBRUNE\t\t[brun]"},
    {"Titre3", "Semi-voyelles"},
    {"moi", "\t[w]\tMOI\t\t[mwa]"}, {"rayer", "\t[y]\tRAYER\t\t[rèyé]"},
    {"Titre4", "Consonnes"},
    {"Info2", "Gardent leur valeur habituelle : b, d, f, h, j, k, l, m, n, p, r, s, t, v, z, ch."},
    {"Info3", "\tLa lettre G est notée [g] lorsqu'il s'agit d'un G dur :"},
    {"gare", "\t\tGARE\t\t[gar]"}, {"guidon", "\t\tGUIDON\t\t[gid-on]"}, {"jogging", "\t\tJOGGING\t[djoging]"},
    {"gnome", "\t\tGNOME\t\t[gnôm]"},
    {"Info4", "\tLa lettre G est notée [j] lorsqui'il sagit d'un G doux :"}, {"girafe", "\t\tGIRAFE\t\t[jiraf]"},
    {"Info5", "\tLe GN mouillé est noté [ny] :"}, {"pignon", "\t\tPIGNON\t\t[piny-on]"},
};
}  // namespace

// An unknown name gives an empty text, not null, so the result can be displayed directly.
const char* LegendePhonetique(const std::string& nom) {
    for (const LignePhonetique& l : kLegende)
        if (nom == l.nom) return l.legende;
    return "";
}

// Chooses the legend lines useful for a transcription by searching it for sounds, as bytes: `t`
// must use the same encoding as these literals. For "mwa" the result is Titre1, papa, Titre3, moi,
// Titre4, Info2.
std::vector<std::string> LignesRappelPhonetique(const std::string& t) {
    auto a = [&](const char* x) { return t.find(x) != std::string::npos; };
    std::set<std::string> v;
    auto si = [&](bool c, const char* nom) {
        if (c) v.insert(nom);
    };
    si(a("a") && !a("an"), "papa");
    si(a("é"), "ete");
    si(a("è"), "bec");
    si(a("ö"), "feu");
    si(a("eu"), "peur");
    si(a("e") && !a("eu"), "le");
    si(a("i") && !a("in"), "ici");
    si(a("ï"), "ebahi");
    si(a("ï"), "abbaye");
    si(a("o") && !a("on") && !a("ou"), "donner");
    si(a("ô"), "chateau");
    si(a("u") && !a("un") && !a("ou") && !a("eu"), "cumul");
    si(a("ou"), "outil");
    v.insert("Titre1");
    // Hyphens mark a nasal vowel. These four tests must come before the next four, which look in
    // the set to avoid adding the non-nasal example beside the nasal one.
    si(a("-an") || a("an-"), "pendant");
    si(a("-in") || a("in-"), "vin");
    si(a("-on") || a("on-"), "onde");
    si(a("-un") || a("un-"), "brun");
    si(a("an") && !v.count("pendant"), "vanne");
    si(a("in") && !v.count("vin"), "mine");
    si(a("on") && !v.count("onde"), "bonne");
    si(a("un") && !a("eun") && !a("oun") && !v.count("brun"), "brune");
    // Headings are decided from the lines already collected, so each must follow the tests of its
    // own section.
    si(v.count("pendant") || v.count("vin") || v.count("onde") || v.count("brun"), "Titre2");
    si(v.count("vanne") || v.count("mine") || v.count("bonne") || v.count("brune"), "Info1");
    si(a("w"), "moi");
    si(a("y") && !a("ny"), "rayer");
    si(v.count("moi") || v.count("rayer"), "Titre3");
    bool info2 = false;
    for (const char* c : {"b", "d", "f", "h", "j", "k", "l", "m", "p", "r", "s", "t", "v", "z", "ch"}) info2 = info2 || a(c);
    // "n" is left out of the loop above because it may belong to a vowel spelling or to "ny"; it
    // counts as a plain consonant only when none of these occurs.
    info2 = info2 || (a("n") && !a("an") && !a("in") && !a("on") && !a("un") && !a("ny"));
    si(info2, "Info2");
    if (a("g")) v.insert({"Info3", "gare", "guidon", "jogging", "gnome"});
    if (a("j")) v.insert({"Info4", "girafe"});
    si(a("ny"), "Info5");
    si(a("ny"), "pignon");
    si(v.count("Info2") || v.count("Info3") || v.count("Info4") || v.count("Info5"), "Titre4");
    std::vector<std::string> r;
    // The set is sorted by name, so the table is walked again to give the lines back in the
    // legend's order.
    for (const LignePhonetique& l : kLegende)
        if (v.count(l.nom)) r.push_back(l.nom);
    return r;
}

// Applies the style held in the parameters to the rules held there, and returns the file mask of
// the game type, empty for a type outside 1 to 6. An unknown style leaves the rules untouched.
std::string AppliqueTypePartie(parametres::ParametresPartie& p, Partie& partie, bool* redimensionne) {
    static const char* const kMasques[] = {"*.SIP", "*.CLP", "*.PAP", "*.TRP", "*.HOP", "*.INP"};
    const int type = p.TypePartie();
    const std::string masque = type >= 1 && type <= 6 ? kMasques[type - 1] : "";
    if (redimensionne != nullptr) *redimensionne = false;
    // The free warnings are the one value written to both the parameters and the game record; the
    // two must agree, since the caption reads the record.
    auto avertissements = [&](uint8_t n) {
        p.FixeAvertissementsGratuits(n);
        partie.avertissementsGratuits = n;
    };
    switch (p.StylePartie()) {
        case 0:
        case 1: {
            const bool joker = p.StylePartie() == 1;
            p.FixeTailleTirage(7);
            p.FixeMaxPoses(7);
            p.FixeBonusActif(0, true);
            p.FixeBonusNbPoses(0, 7);
            p.FixeBonusPoints(0, 50);
            // The other two bonuses are switched off explicitly, otherwise those of an earlier
            // special game would remain active in a normal or joker game.
            for (int i = 1; i < 3; ++i) p.FixeBonusActif(i, false);
            p.FixePartieJoker(joker ? 1 : 0);
            p.FixePartieSeptSurHuit(0);
            avertissements(joker ? 5 : 3);
            break;
        }
        case 2:
        case 3:
            p.FixeTailleTirage(p.SpecialTailleTirage());
            p.FixeMaxPoses(p.SpecialMaxPoses());
            for (int i = 0; i < 3; ++i) {
                p.FixeBonusNbPoses(i, p.SpecialBonusNbPoses(i));
                p.FixeBonusPoints(i, p.SpecialBonusPoints(i));
                p.FixeBonusActif(i, p.SpecialBonusActif(i));
            }
            p.FixePartieJoker(p.SpecialJoker());
            p.FixePartieSeptSurHuit(p.SpecialSeptSurHuit());
            avertissements(5);
            // Only the special styles ask for a resize, since their rack size comes from the
            // special settings.
            if (redimensionne != nullptr) *redimensionne = true;
            break;
        default: break;
    }
    return masque;
}

// The pattern of a table without a player. Dashes fill the identity fields, and snprintf keeps
// each text within its field with a terminator.
Joueur ModeleTableVide() {
    Joueur j;
    std::snprintf(j.nom, sizeof j.nom, "--table vide--");
    std::snprintf(j.licence, sizeof j.licence, "-------");
    std::snprintf(j.serie, sizeof j.serie, "--");
    std::snprintf(j.club, sizeof j.club, "----");
    std::snprintf(j.categorie, sizeof j.categorie, "-");
    std::snprintf(j.federation, sizeof j.federation, "--");
    std::snprintf(j.libelleTable, sizeof j.libelleTable, "----");
    // -10000 stands for no cumulative score. EtatDesMenus tests this same value, so changing it
    // here alone would make empty tables enable the cumulative ranking.
    j.cumulReclame = j.cumulPrecedent = -10000;
    for (int m = 0; m < kNbCoups; ++m) {
        j.points[m] = j.cumuls[m] = -1;
        j.solos[m] = j.modifies[m] = 0;
        j.decisions[m] = 100;
    }
    return j;
}

std::string CaptionMenuClub(TypePartie type) { return type == TypePartie::Simultane ? "&Simultané" : "&Club"; }

EtatMenus EtatDesMenus(const Partie& p, uint8_t typeParametres, const std::string& identifiant) {
    EtatMenus e;
    e.captionClub = CaptionMenuClub(p.regles.type);
    e.captionTrap = CaptionMenuTrap(identifiant);
    // The club menu also follows the type held in the parameters, so it can be on while the record
    // has another type.
    e.menuClub = p.regles.type == TypePartie::Club || typeParametres == 1;
    e.menuPap = p.regles.type == TypePartie::Pap;
    e.menuTrap = p.regles.type == TypePartie::Trap;
    e.avecCoups = p.coupCourant != 0;
    e.jeuEnCours = p.finPartie == 0;
    e.dictionnaire = p.typeListe < 2;
    // Saving under another name needs at least one move, and is closed from the second game of a
    // TRAP series on.
    e.enregistreSous = e.avecCoups && !(p.regles.type == TypePartie::Trap && p.regles.numeroPartieSerie > 1);
    e.modifCoup = e.avecCoups;
    // Moves are numbered from 0 in the record and from 1 on screen: a displayed move 4 reads "n°
    // 5".
    e.captionTops = "Enregistrer les tops du coup n° " + std::to_string(p.coupAffiche + 1);
    // Before the first move is played, the entry already appears once that move's rack is marked
    // drawn.
    e.topsVisibles = p.coupCourant > 0 || p.coups[0].tire != 0;
    e.internetVisible = p.regles.type == TypePartie::Simultane;
    e.tsapVisible = identifiant.size() == 10;
    e.tsapActif = e.tsapVisible && p.coupCourant > 0 && p.regles.numeroPartieSerie == 2;
    // Registrations stay open except in a simultaneous game whose current move is past 2.
    e.inscription = !(p.regles.type == TypePartie::Simultane && p.coupCourant > 2);
    e.classCumVisible = p.regles.type == TypePartie::Homologue;
    // One table with a real earlier total is enough; 0 and -10000 both count as none. The bound
    // protects the array if the table count exceeds its size.
    for (int t = 0; t < std::min<int>(p.nbTables, kNbTables); ++t)
        e.classCumActif = e.classCumActif || (p.tables[t].cumulPrecedent != 0 && p.tables[t].cumulPrecedent != -10000);
    return e;
}
// Words the club entries for a federation or a club, from codes converted to UTF-8 first.
EtatMenusClub EtatMenusDuClub(const ClubDesMenus& c) {
    EtatMenusClub e;
    const std::string code = plateforme::VersUtf8(c.codeClub);
    const std::string nombre = std::to_string(c.nbJoueursClub);
    if (c.federation) {
        e.captionCode = "&Changer le code f\xC3\xA9" "d\xC3\xA9ration : " + plateforme::VersUtf8(c.codeFede);
        e.captionJoueurs = "&Joueurs de la f\xC3\xA9" "d\xC3\xA9ration : " + nombre;
        e.captionJoueursCode = "&Joueurs de la f\xC3\xA9" "d\xC3\xA9ration " + code;
    } else {
        e.captionCode = "&Changer le code du club : " + code;
        e.captionJoueurs = "&Joueurs du club : " + nombre;
        e.captionJoueursCode = "&Joueurs du club " + code;
    }
    // A code starting with a hyphen counts as no club and disables the entry; an empty code does
    // not.
    e.joueursClub = !c.codeClub.starts_with('-');
    e.ajouts = c.nbAjoutes > 0;
    return e;
}

std::string CaptionMenuTrap(const std::string& identifiant) { return identifiant.size() == 10 ? "T&SAP" : "T&.R.A.P."; }

}  // namespace zozodurad::session
