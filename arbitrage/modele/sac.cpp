/*
 * Moves letters one at a time between the bag and the current rack, keeping each letter's dansSac
 * in step with the class totals in compteurs_. PrendLettre and RendLettre change both together,
 * and the draws, rejections and returns go through them. An automatic draw measures what is
 * available, picks how strict the rule can be, then fills the rack and retries until Accepte
 * agrees. A typed draw is judged by the same Accepte, after which VerifieTirage asks its questions
 * and writes the rack into the move. PrepareSac must come first, and NouveauTirage must precede
 * AbandonneTirage, which restores its snapshot.
 */
#include "arbitrage/modele/sac.h"

#include <cstring>
#include <ctime>

#include "outils/caracteres.h"

namespace zozodurad {

namespace {
constexpr int kIndexY = 'Y' - 'A' + 1;

// Reading stops at the first empty slot, so a joker lying behind a gap is not seen.
bool ContientJoker(const char* t, int n) {
    for (int i = 0; i < n && t[i]; ++i)
        if (t[i] == kCarJoker) return true;
    return false;
}

// The letters of a typed draw: its '+' and '-' marks dropped, letters in upper case, anything
// else that a key could not have produced dropped too.
std::string LettresSaisies(const char* saisie) {
    std::string t;
    // A null entry reads as an empty draw, which spares RejetteDepuis and TirageValide a test of
    // their own.
    if (!saisie) return t;
    for (const char* p = saisie; *p; ++p) {
        char c = *p;
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if ((c >= 'A' && c <= 'Z') || c == kCarJoker) t.push_back(c);
    }
    return t;
}
}  // namespace

int IndexLettre(char lettre) {
    if (lettre == kCarJoker) return kIndexJoker;
    if (lettre >= 'A' && lettre <= 'Z') return lettre - 'A' + 1;
    if (lettre >= 'a' && lettre <= 'z') return lettre - 'a' + 1;
    return -1;
}

// Inverse of IndexLettre for 0 to 26: index 3 gives 'A' + 2, so 'C'. Any other index gives 0, the
// value of an empty rack slot.
char LettreDIndex(int index) {
    if (index == kIndexJoker) return kCarJoker;
    if (index >= 1 && index <= 26) return static_cast<char>('A' + index - 1);
    return 0;
}

ClasseLettre Classe(char lettre) {
    if (lettre >= 'a' && lettre <= 'z') lettre = static_cast<char>(lettre - 'a' + 'A');
    // Tested before IsVoyelle, so 'Y' lands among the others whatever that function would say of
    // it.
    if (lettre == kCarJoker || lettre == 'Y') return ClasseLettre::Autre;
    return caracteres::IsVoyelle(lettre) ? ClasseLettre::Voyelle : ClasseLettre::Consonne;
}

Sac::Sac(Partie& partie)
    : partie_(partie), horloge_([] { return static_cast<int64_t>(std::time(nullptr)); }) {}

// The result is held between 0 and kMaxLettresTirage because the draw loops use it as their bound
// on the rack slots. A rack size of 8 with septSurHuit set gives 7.
int Sac::LettresATirer() const {
    int n = partie_.regles.tailleTirage - (partie_.regles.septSurHuit ? 1 : 0);
    if (n < 0) n = 0;
    if (n > kMaxLettresTirage) n = kMaxLettresTirage;
    return n;
}

// `sens` is +1 or -1. A joker or a 'Y' changes the total but neither class counter, which is why
// Disponibles reads those two from the letter table.
void Sac::Compte(char lettre, int sens) {
    compteurs_.lettres = static_cast<uint8_t>(compteurs_.lettres + sens);
    switch (Classe(lettre)) {
    case ClasseLettre::Voyelle: compteurs_.voyelles = static_cast<uint8_t>(compteurs_.voyelles + sens); break;
    case ClasseLettre::Consonne: compteurs_.consonnes = static_cast<uint8_t>(compteurs_.consonnes + sens); break;
    case ClasseLettre::Autre: break;
    }
}

// The letter entries are copied first because PrepareSacRejeu fills the bag from their `nombre`.
// Clearing the snapshot keeps the last rack of an earlier game out of it.
void Sac::PrepareSac(const parametres::ParametresPartie& parametres) {
    for (int e = 0; e < kNbLettres; ++e) CopieEntreeLettre(parametres, e, partie_.lettres[e], true);
    chevalet = Chevalet{};
    instantane_ = Instantane{};
    jokerDansTirage_ = false;
    PrepareSacRejeu();
}

// The counters restart from zero and are rebuilt with one Compte per tile, so they agree with the
// dansSac values set beside them. The rack is not touched, and the observer is called once the
// counts are final.
void Sac::PrepareSacRejeu() {
    compteurs_ = {};
    for (int e = 0; e < kNbLettres; ++e) {
        TableLettres& l = partie_.lettres[e];
        l.dansSac = l.nombre;
        for (int k = 0; k < l.nombre; ++k) Compte(LettreDIndex(e), +1);
    }
    if (observateur_) observateur_->SacRempli();
}

bool Sac::PrendLettre(char lettre, bool silencieux) {
    const int i = IndexLettre(lettre);
    if (i < 0 || partie_.lettres[i].dansSac == 0) return false;
    --partie_.lettres[i].dansSac;
    // The letter is rebuilt from its index, so a lower-case argument is counted like its capital.
    Compte(LettreDIndex(i), -1);
    if (observateur_) observateur_->LettrePrise(i, silencieux);
    return true;
}

bool Sac::RendLettre(char lettre, bool silencieux) {
    const int i = IndexLettre(lettre);
    // The ceiling at `nombre` stops a letter given back twice from adding a tile the game does not
    // have.
    if (i < 0 || partie_.lettres[i].dansSac >= partie_.lettres[i].nombre) return false;
    ++partie_.lettres[i].dansSac;
    Compte(LettreDIndex(i), +1);
    // In a youth game the letter does go back to the bag, but the observer is not told.
    if (observateur_ && !partie_.partieJeune) observateur_->LettreRendue(i, silencieux);
    return true;
}

bool Sac::PrendLettreRejeu(char lettre) {
    const int i = IndexLettre(lettre);
    if (i < 0 || partie_.lettres[i].dansSac == 0) return false;
    --partie_.lettres[i].dansSac;
    Compte(LettreDIndex(i), -1);
    if (observateur_) observateur_->JetonRejete(i);
    return true;
}

// Weighted choice: the tiles are imagined in a row by letter index, and the letter owning tile
// number r is taken, so each tile has the same weight. With no joker, 9 A and 2 B, r = 10 goes to
// 10, then 1 after A, then -1 after B, so B is drawn.
char Sac::TireLettre() {
    if (compteurs_.lettres == 0) return 0;
    TableLettres& joker = partie_.lettres[kIndexJoker];
    const bool partieJoker = partie_.regles.partieJoker != 0;
    uint8_t jokersMisDeCote = 0;
    if (partieJoker) {
        // The joker of a joker game is put on the rack by the draw itself, never drawn by chance.
        if (compteurs_.lettres <= joker.dansSac) {
            PrendLettre(kCarJoker, false);
            return kCarJoker;
        }
        // Jokers leave both the table and the total for the time of the choice, so r cannot fall
        // on one. The test above has already handled a bag of nothing but jokers, so the total
        // stays above zero for the modulo below.
        jokersMisDeCote = joker.dansSac;
        joker.dansSac = 0;
        compteurs_.lettres = static_cast<uint8_t>(compteurs_.lettres - jokersMisDeCote);
    }
    int r = generateur_.rand() % compteurs_.lettres + 1;
    int trouve = -1;
    for (int e = 0; e < kNbLettres; ++e) {
        r -= partie_.lettres[e].dansSac;
        if (r <= 0) {
            trouve = e;
            break;
        }
    }
    // The jokers are put back before the failure return as well, so the counts are whole on either
    // way out.
    if (partieJoker) {
        joker.dansSac = jokersMisDeCote;
        compteurs_.lettres = static_cast<uint8_t>(compteurs_.lettres + jokersMisDeCote);
    }
    if (trouve < 0) return 0;  // counters out of step with the letter table
    const char c = LettreDIndex(trouve);
    PrendLettre(c, false);
    return c;
}

bool Sac::NouveauTirage() {
    const int coup = partie_.coupCourant;
    // The snapshot is taken before the youth return, so AbandonneTirage also works for a youth
    // game.
    instantane_.chevalet = chevalet;
    instantane_.rejete = partie_.coups[coup].rejete;
    instantane_.compteurs = compteurs_;
    std::memcpy(instantane_.lettres, partie_.lettres, sizeof instantane_.lettres);
    if (partie_.partieJeune) return false;
    // The generator is seeded again for each draw: the same clock value, compteurJeune, bag and
    // kept letters give the same rack.
    generateur_.srand(static_cast<uint32_t>(horloge_() + compteurJeune));
    const int n = LettresATirer();
    for (int i = chevalet.nbGardees; i < n; ++i) {
        if (chevalet.lettres[i] == 0) break;
        RendLettre(chevalet.lettres[i], false);
        chevalet.lettres[i] = 0;
    }
    return true;
}

// Needs a NouveauTirage on the same move: the rejected byte is written to the current move, and
// after PrepareSac alone the snapshot would overwrite the letter table with default entries. The
// whole table and the counters are copied back together, without RendLettre, so the observer gets
// no call. chevalet.copie keeps its content.
void Sac::AbandonneTirage() {
    chevalet.nbGardees = instantane_.chevalet.nbGardees;
    std::memcpy(chevalet.lettres, instantane_.chevalet.lettres, sizeof chevalet.lettres);
    partie_.coups[partie_.coupCourant].rejete = instantane_.rejete;
    compteurs_ = instantane_.compteurs;
    std::memcpy(partie_.lettres, instantane_.lettres, sizeof instantane_.lettres);
}

Composition Sac::Disponibles() const {
    Composition d;
    d.consonnes = static_cast<int8_t>(compteurs_.consonnes);
    d.voyelles = static_cast<int8_t>(compteurs_.voyelles);
    // compteurs_ has no field for this class, so its two members are read from the table.
    d.autres = static_cast<int8_t>(partie_.lettres[kIndexJoker].dansSac + partie_.lettres[kIndexY].dansSac);
    for (int i = 0; i < chevalet.nbGardees && i < kMaxLettresTirage; ++i) {
        if (chevalet.lettres[i] == 0) continue;
        switch (Classe(chevalet.lettres[i])) {
        case ClasseLettre::Voyelle: ++d.voyelles; break;
        case ClasseLettre::Consonne: ++d.consonnes; break;
        case ClasseLettre::Autre: ++d.autres; break;
        }
    }
    return d;
}

// Strictest rule the available letters allow: 2 when both classes reach the minimum, 1 when there
// is at least one of each, 0 when a joker or 'Y' has to help, -1 when nothing can pass. With a
// minimum of 2, five vowels and one consonant give 1.
int Sac::Mode(const Composition& d) const {
    const int m = MinimumRegles();
    if (d.voyelles >= m && d.consonnes >= m) return 2;
    if (d.voyelles >= 1 && d.consonnes >= 1) return 1;
    if (d.autres > 0) return 0;
    return -1;
}

void Sac::CompteComposition(const char* lettres, int n) {
    composition_ = {};
    for (int i = 0; i < n && lettres[i]; ++i) {
        switch (Classe(lettres[i])) {
        case ClasseLettre::Voyelle: ++composition_.voyelles; break;
        case ClasseLettre::Consonne: ++composition_.consonnes; break;
        case ClasseLettre::Autre: ++composition_.autres; break;
        }
    }
}

// The full minimum passes in any mode. One vowel and one consonant are enough when the mode is
// below 2 or from the move coupChangementMinimum on. With a minimum of 2, one vowel and six
// consonants are refused in mode 2 before that move and accepted from it on. A rack missing a
// class passes just in mode 0, with a joker or 'Y'.
bool Sac::Accepte(int mode) const {
    const int m = MinimumRegles();
    const Composition& c = composition_;
    if (c.voyelles >= m && c.consonnes >= m) return true;
    if (c.voyelles >= 1 && c.consonnes >= 1 && (mode < 2 || ApresChangementMinimum())) return true;
    return c.autres > 0 && mode == 0;
}

// Whether some rack of the letters to draw can pass Accepte: the draw retries only then.
bool Sac::Realisable(int mode, bool jokerImpose) const {
    // An imposed joker takes a place that no vowel or consonant can fill: a minimum of 2 needs 4
    // places beside it. The test looks at sizes and not at the kept letters, so TirageAuto still
    // needs its limit on tries.
    const int places = LettresATirer() - (jokerImpose ? 1 : 0);
    const int m = MinimumRegles();
    if (mode == 2 && 2 * m <= places) return true;
    if (mode >= 1 && (mode < 2 || ApresChangementMinimum()) && 2 <= places) return true;
    return mode == 0 && (jokerImpose || places >= 1);
}

// The mode is set once, before the loop. It stays right on later tries because Disponibles already
// counts the kept letters, which a rejected try puts back in the bag.
ResultatTirage Sac::TirageAuto() {
    const Chevalet copieJeune = chevalet;
    const Composition d = Disponibles();
    if (d.consonnes + d.voyelles + d.autres < 2) {
        partie_.finPartie = 1;
        return ResultatTirage::FinPartie;
    }
    const int mode = Mode(d);
    if (mode < 0) {
        partie_.finPartie = 1;
        return ResultatTirage::FinPartie;
    }
    const int n = LettresATirer();
    const bool partieJoker = partie_.regles.partieJoker != 0;
    const bool jokerImpose =
        partieJoker && (partie_.lettres[kIndexJoker].dansSac > 0 || ContientJoker(chevalet.lettres, n));
    const bool realisable = Realisable(mode, jokerImpose);

    for (int essai = 1;; ++essai) {
        composition_ = {};
        if (partieJoker) {
            // The joker goes in the first slot after the kept letters. That slot must be empty on
            // entry, since a letter standing there would be overwritten without returning to the
            // bag.
            if (!ContientJoker(chevalet.lettres, n)) {
                jokerDansTirage_ = false;
                if (partie_.lettres[kIndexJoker].dansSac > 0 && chevalet.nbGardees < n) {
                    chevalet.lettres[chevalet.nbGardees] = kCarJoker;
                    PrendLettre(kCarJoker, false);
                }
            } else {
                jokerDansTirage_ = true;
            }
        }
        for (int i = 0; i < n; ++i) {
            if (chevalet.lettres[i] != 0) continue;
            const char c = TireLettre();
            // The bag ran out: the short rack is still judged below.
            if (c == 0) break;
            chevalet.lettres[i] = c;
        }
        CompteComposition(chevalet.lettres, n);
        if (Accepte(mode)) return ResultatTirage::Tire;
        // Stops at once when no rack of this size can pass, otherwise after the limit. The last
        // rack stays in place and its letters stay out of the bag.
        if (!realisable || essai >= kEssaisMaxTirage) return ResultatTirage::Impossible;

        // A youth game gives back the letters after the kept ones and restores the rack it started
        // from. Any other game returns the whole rack, kept letters included, marks the move
        // rejected and starts the next try with a kept count of 0.
        if (partie_.partieJeune) {
            for (int i = chevalet.nbGardees; i < n && chevalet.lettres[i]; ++i) RendLettre(chevalet.lettres[i], true);
            chevalet = copieJeune;
        } else {
            RendTirage(true);
        }
    }
}

void Sac::RendTirage(bool marqueRejet) {
    const int n = LettresATirer();
    for (int i = 0; i < n; ++i) {
        if (chevalet.lettres[i] == 0) continue;
        RendLettre(chevalet.lettres[i], false);
        chevalet.lettres[i] = 0;
    }
    if (marqueRejet) partie_.coups[partie_.coupCourant].rejete = 1;
    chevalet.nbGardees = 0;
}

// `position` counts letters once the marks are dropped. The letters returned come from the typed
// text and not from the rack, which may not hold them yet.
void Sac::RejetteDepuis(const char* saisie, int position) {
    if (position < 0) position = 0;
    const std::string t = LettresSaisies(saisie);
    for (size_t k = static_cast<size_t>(position); k < t.size(); ++k) RendLettre(t[k], false);
    for (int i = position; i < kTailleTirage; ++i) chevalet.lettres[i] = 0;
    chevalet.nbGardees = static_cast<uint8_t>(position > kMaxLettresTirage ? kMaxLettresTirage : position);
}

bool Sac::TirageValide(const char* saisie) {
    const std::string t = LettresSaisies(saisie);
    // What the draw could come from: the bag as it is now and every letter of the typed draw
    // (the kept ones, and the typed ones already taken out of the bag).
    Composition d = Disponibles();
    // Disponibles added the kept letters, and the typed text holds them too, so they are taken out
    // before the text is counted. With 10 vowels in the bag, a kept E and "E+RS" typed, the vowels
    // go 11, 10, then 11 instead of 12.
    for (int i = 0; i < chevalet.nbGardees && i < kMaxLettresTirage; ++i) {
        if (chevalet.lettres[i] == 0) continue;
        switch (Classe(chevalet.lettres[i])) {
        case ClasseLettre::Voyelle: --d.voyelles; break;
        case ClasseLettre::Consonne: --d.consonnes; break;
        case ClasseLettre::Autre: --d.autres; break;
        }
    }
    for (char c : t) {
        switch (Classe(c)) {
        case ClasseLettre::Voyelle: ++d.voyelles; break;
        case ClasseLettre::Consonne: ++d.consonnes; break;
        case ClasseLettre::Autre: ++d.autres; break;
        }
    }
    // On the two returns before CompteComposition, composition_ holds the letters available and
    // not those of the rack.
    composition_ = d;
    if (d.consonnes + d.voyelles + d.autres < 2) return true;
    // Nothing but one class of letters left: judged as the loosest mode (only the "others"
    // rule could pass, and there are none).
    int mode = Mode(d);
    if (mode < 0) mode = 0;
    if (partie_.regles.partieJoker && partie_.lettres[kIndexJoker].dansSac > 0 &&
        t.find(kCarJoker) == std::string::npos)
        return false;
    CompteComposition(t.c_str(), LettresATirer());
    return Accepte(mode);
}

ResultatVerification Sac::VerifieTirage(const char* saisie, bool annule, ServicesDialogue& dialogue) {
    if (annule) return ResultatVerification::Annule;
    static constexpr std::string_view kTitre = "ATTENTION !";
    const std::string t = LettresSaisies(saisie);
    const int n = LettresATirer();
    bool garde;
    if (TirageValide(saisie)) {
        garde = true;
        // A short draw is questioned just while the bag could still complete it; at the end of the
        // bag it passes without a question.
        if (static_cast<int>(t.size()) < n && compteurs_.lettres > 0)
            garde = dialogue.Question(kTitre, "Tirage INCOMPLET.\n\r Souhaitez-vous malgré tout conserver le tirage ?");
    } else {
        const int C = composition_.consonnes, V = composition_.voyelles, O = composition_.autres;
        const int m = MinimumRegles();
        const char* q = nullptr;
        // The first matching case picks the question, the others (O) standing in for a missing
        // class. With a minimum of 2, C = 0, V = 5, O = 1 gives C + O = 1 and "PAS VALIDE"; C = 1
        // with the same V and O reaches 2 and "VOUS POUVEZ GARDER".
        if (!ApresChangementMinimum()) {
            if (O > 0) {
                if (C <= 1 && O >= 2)
                    q = "Pas assez de consonnes mais VOUS POUVEZ GARDER.\n\r Souhaitez-vous malgré tout conserver le tirage ?";
                else if (V <= 1 && O >= 2)
                    q = "Pas assez de voyelles mais VOUS POUVEZ GARDER.\n\r Souhaitez-vous malgré tout conserver le tirage ?";
                else if (C + O < m)
                    q = "Pas assez de consonnes, le tirage n'est PAS VALIDE.\n\r Souhaitez-vous malgré tout conserver le tirage ?";
                else if (V + O < m)
                    q = "Pas assez de voyelles, le tirage n'est PAS VALIDE.\n\r Souhaitez-vous malgré tout conserver le tirage ?";
                else if (C + O == m)
                    q = "Pas assez de consonnes mais VOUS POUVEZ GARDER.\n\r Souhaitez-vous conserver le tirage ?";
                else if (V + O == m)
                    q = "Pas assez de voyelles mais VOUS POUVEZ GARDER.\n\r Souhaitez-vous conserver le tirage ?";
            } else {
                if (C < m)
                    q = "Pas assez de consonnes, le tirage n'est PAS VALIDE.\n\r Souhaitez-vous malgré tout conserver le tirage ?";
                else if (V < m)
                    q = "Pas assez de voyelles, le tirage n'est PAS VALIDE.\n\r Souhaitez-vous malgré tout conserver le tirage ?";
            }
        } else if (O > 0) {
            if (C == 0)
                q = "Pas de consonnes mais VOUS POUVEZ GARDER.\n\r Souhaitez-vous conserver le tirage ?";
            else if (V == 0)
                q = "Pas de voyelles mais VOUS POUVEZ GARDER.\n\r Souhaitez-vous conserver le tirage ?";
        } else {
            if (C == 0)
                q = "Pas de consonnes, le tirage n'est PAS VALIDE.\n\r Souhaitez-vous malgré tout conserver le tirage ?";
            else if (V == 0)
                q = "Pas de voyelles, le tirage n'est PAS VALIDE.\n\r Souhaitez-vous malgré tout conserver le tirage ?";
        }
        // With no matching question the draw is refused unasked. In a joker game the answer to the
        // joker question below replaces this one.
        garde = q != nullptr && dialogue.Question(kTitre, q);
        if (partie_.regles.partieJoker && partie_.lettres[kIndexJoker].dansSac > 0 &&
            t.find(kCarJoker) == std::string::npos)
            garde = dialogue.Question(kTitre, "Pas de JOKER dans le tirage.\n\r Souhaitez-vous malgré tout conserver le tirage ?");
    }
    if (!garde) return ResultatVerification::Refuse;

    const size_t nb = t.size() < static_cast<size_t>(kMaxLettresTirage) ? t.size() : kMaxLettresTirage;
    // Cleared first so that slots beyond the typed letters read as empty.
    std::memset(chevalet.lettres, 0, sizeof chevalet.lettres);
    std::memcpy(chevalet.lettres, t.data(), nb);
    std::memcpy(chevalet.copie, chevalet.lettres, sizeof chevalet.copie);
    Coup& coup = partie_.coups[partie_.coupCourant];
    // An empty draw just clears `tire`; coup.tirage keeps its former letters.
    if (nb == 0) {
        coup.tire = 0;
    } else {
        std::memcpy(coup.tirage, chevalet.lettres, sizeof coup.tirage);
        coup.tire = 1;
        coup.nbGardees = chevalet.nbGardees;
        coup.joue = 0;
        coup.cherche = 0;
    }
    return ResultatVerification::Garde;
}

// Positions are built on `nombre` and not dansSac, so a tile keeps its place after it is drawn.
// With 2 jokers and 9 A, positions 0 and 1 are jokers, 2 to 10 are A, and 11 is the next letter.
char Sac::LettreDuSac(int position) const {
    if (position < 0) return 0;
    int somme = 0;
    for (int e = 0; e < kNbLettres; ++e) {
        somme += partie_.lettres[e].nombre;
        if (somme > position) return LettreDIndex(e);
    }
    return 0;
}

int Sac::PremierJetonLettre(int index) const {
    int somme = 0;
    for (int e = 0; e < index && e < kNbLettres; ++e) somme += partie_.lettres[e].nombre;
    return somme;
}

}  // namespace zozodurad
