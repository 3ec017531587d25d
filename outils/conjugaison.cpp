/*
 * Builds the conjugation tables shown for a verb. A record of fixed-width texts is read by number
 * and unscrambled, optionally rewritten for another verb by AppliqueAuVerbe, then turned by
 * PrepareTableau into cells with pronouns, and those into label texts with the searched form
 * marked bold. EtatConjugaison carries the verb, table numbers, record, definition lines and flags
 * between these steps. PrepareConjugue or ChoisitBouton sets the verb and table number beforehand,
 * and PrepareTableau refreshes the flags that the cells and a later application use.
 */
#include "outils/conjugaison.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "outils/caracteres.h"
#include "plateforme/cp1252.h"
#include "plateforme/fichiers.h"

namespace conjugaison {

namespace {

// Windows-1252 letters of the texts below.
constexpr char kEAigu = '\xE9';     // é
constexpr char kEGrave = '\xE8';    // è
constexpr char kEAiguMaj = '\xC9';  // É

bool Parmi(int n, std::initializer_list<int> liste) { return std::find(liste.begin(), liste.end(), n) != liste.end(); }

bool Contient(std::string_view t, std::string_view motif) { return t.find(motif) != std::string_view::npos; }

// Ends the text at its first zero byte or after max bytes, whichever comes first, so fixed buffers
// with trailing zeros can be passed as they are.
std::string Coupe(std::string_view t, size_t max) {
    t = t.substr(0, std::min(t.find('\0'), t.size()));
    return std::string(t.substr(0, std::min(t.size(), max)));
}

// The library's converters work on 22-byte word buffers; a longer text (a label, a title) goes
// through them ten characters at a time, which is the same since they convert one character at
// a time and stop only at the zero.
template <typename Convertisseur>
std::string ParTranches(std::string_view t, Convertisseur convertit) {
    std::string resultat;
    // Ten characters can at worst become twenty, ten ligatures of two letters each, which stays
    // under the converters' limit of 21; a longer slice could lose its end.
    for (size_t i = 0; i < t.size(); i += 10) {
        char source[11] = {};
        const std::string_view tranche = t.substr(i, 10);
        std::memcpy(source, tranche.data(), tranche.size());
        char cible[caracteres::kTailleTampon];
        convertit(source, cible);
        resultat += cible;
    }
    return resultat;
}

std::string MajSansAccent(std::string_view t) { return ParTranches(t, caracteres::ChangeMajAccent); }
std::string SansAccent(std::string_view t) { return ParTranches(t, caracteres::RetireAccent); }

std::string Minuscules(std::string_view verbe) {
    char source[kTailleVerbe] = {};
    const std::string v = Coupe(verbe, kMaxVerbe);
    std::memcpy(source, v.data(), v.size());
    char cible[caracteres::kTailleTampon];
    caracteres::ChangeMinAccent(source, cible);
    return cible;
}

// An empty form is tested as the zero byte, which IsVoyelle accepts, so it counts as starting with
// a vowel.
bool Voyelle(std::string_view forme) { return caracteres::IsVoyelle(forme.empty() ? '\0' : forme.front()); }

// The data file under an install folder ("" = the current folder), found whatever its case.
std::string CheminFichier(const std::string& dossier) {
    return plateforme::ResoutChemin(dossier.empty() ? std::string(kCheminFichier) : dossier + "/" + kCheminFichier);
}

}  // namespace

// --- The record ------------------------------------------------------------------------------

int NbTemps(Mode mode) {
    // These counts and those of NbPersonnes bound both the offsets in DecalageForme and the loops
    // over a table, so they must agree with the record's layout.
    switch (mode) {
        case kIndicatif: return 4;
        case kSubjonctif: return 2;
        default: return 1;
    }
}

int NbPersonnes(Mode mode) {
    switch (mode) {
        case kIndicatif:
        case kSubjonctif:
        case kConditionnel: return 6;
        case kImperatif: return 3;
        case kParticipePasse: return 2;
        default: return 1;
    }
}

int32_t FicheConjugaison::LongueurTerminaison() const {
    // The length is a little-endian number: bytes 02 00 00 00 give 2. These four bytes lie before
    // the scrambled stretch, which starts at byte 4, so they are stored in clear.
    return static_cast<int32_t>(uint32_t(octets_[0]) | (uint32_t(octets_[1]) << 8) | (uint32_t(octets_[2]) << 16) |
                                (uint32_t(octets_[3]) << 24));
}

void FicheConjugaison::FixeLongueurTerminaison(int32_t n) {
    auto u = static_cast<uint32_t>(n);
    for (size_t i = 0; i < 4; ++i, u >>= 8) octets_[fiche::kLongueurTerminaison + i] = static_cast<uint8_t>(u & 0xFF);
}

// A field that fills its whole width without a zero is still read correctly, since the width ends
// the loop too.
std::string FicheConjugaison::Texte(size_t d, size_t largeur) const {
    std::string t;
    for (size_t i = 0; i < largeur && octets_[d + i] != 0; ++i) t.push_back(static_cast<char>(octets_[d + i]));
    return t;
}

void FicheConjugaison::FixeTexte(size_t d, size_t largeur, std::string_view t) {
    // One byte is kept for the zero, and the rest of the field is cleared so that nothing of a
    // longer former text remains.
    const std::string texte = Coupe(t, largeur - 1);
    for (size_t i = 0; i < largeur; ++i) octets_[d + i] = i < texte.size() ? static_cast<uint8_t>(texte[i]) : 0;
}

std::string FicheConjugaison::Titre() const { return Texte(fiche::kTitre, kLargeurTitre); }
void FicheConjugaison::FixeTitre(std::string_view t) { FixeTexte(fiche::kTitre, kLargeurTitre, t); }

// The one place where a form's position is worked out and checked. An impossible mode, tense or
// person gives no offset, which Forme turns into an empty text and FixeForme into no change.
std::optional<size_t> FicheConjugaison::DecalageForme(Mode mode, int temps, int personne) {
    if (mode < 0 || mode >= kNbModes || temps < 0 || temps >= NbTemps(mode) || personne < 0 ||
        personne >= NbPersonnes(mode))
        return std::nullopt;
    const auto t = static_cast<size_t>(temps);
    const auto p = static_cast<size_t>(personne);
    switch (mode) {
        case kIndicatif: return fiche::kIndicatif + t * kLargeurTemps + p * kLargeurForme;
        case kSubjonctif: return fiche::kSubjonctif + t * kLargeurTemps + p * kLargeurForme;
        case kConditionnel: return fiche::kConditionnel + p * kLargeurForme;
        case kImperatif: return fiche::kImperatif + p * kLargeurForme;
        case kParticipePresent: return fiche::kParticipePresent;
        case kInfinitif: return fiche::kInfinitif;
        case kParticipePasse: return fiche::kParticipePasse + p * kLargeurForme;
    }
    return std::nullopt;
}

std::string FicheConjugaison::Forme(Mode mode, int temps, int personne) const {
    const auto d = DecalageForme(mode, temps, personne);
    return d ? Texte(*d, kLargeurForme) : std::string();
}

void FicheConjugaison::FixeForme(Mode mode, int temps, int personne, std::string_view t) {
    if (const auto d = DecalageForme(mode, temps, personne)) FixeTexte(*d, kLargeurForme, t);
}

// The index is the table number minus one and seeds the generator, so it must be the one
// EncodeFiche was given. Bytes wrap modulo 256: a clear 10 with draw 20 is stored as 246, and 246
// + 20 gives 10 again.
FicheConjugaison DecodeFiche(std::span<const uint8_t, kTailleFiche> stockee, uint32_t indexTableau) {
    FicheConjugaison f;
    std::copy(stockee.begin(), stockee.end(), f.Octets().begin());
    brouillage::DesembrouilleFicheConjugaison(indexTableau, f.Octets().data());
    return f;
}

std::array<uint8_t, kTailleFiche> EncodeFiche(const FicheConjugaison& claire, uint32_t indexTableau) {
    std::array<uint8_t, kTailleFiche> stockee;
    std::copy(claire.Octets().begin(), claire.Octets().end(), stockee.begin());
    brouillage::EmbrouilleFicheConjugaison(indexTableau, stockee.data());
    return stockee;
}

// Reads table numero, counted from 1, at (numero - 1) * kTailleFiche. sortie is written only when
// the whole record was read; after any other result it still holds the former table.
Lecture LitTableau(const std::string& dossier, int numero, FicheConjugaison& sortie) {
    std::FILE* f = plateforme::OuvreFluxOrdinaire(CheminFichier(dossier));
    if (f == nullptr) return Lecture::FichierAbsent;
    // Tested after the opening, so an absent file is reported as such whatever the number.
    if (numero < 1) {
        std::fclose(f);
        return Lecture::HorsFichier;
    }
    std::array<uint8_t, kTailleFiche> stockee{};
    size_t lus = 0;
    if (::fseeko(f, static_cast<off_t>(numero - 1) * static_cast<off_t>(kTailleFiche), SEEK_SET) == 0)
        lus = std::fread(stockee.data(), 1, stockee.size(), f);
    std::fclose(f);
    // Seeking past the end succeeds and then reads nothing, so a number beyond the last table ends
    // here, like a failed seek.
    if (lus == 0) return Lecture::HorsFichier;
    if (lus < kTailleFiche) return Lecture::LectureCourte;
    sortie = DecodeFiche(stockee, static_cast<uint32_t>(numero - 1));
    return Lecture::Lue;
}

// --- State -----------------------------------------------------------------------------------

EtatConjugaison::EtatConjugaison() : tables_(&tablesPropres_), forme_(formePropre_.data()) {}

// Borrows the tables and the searched form instead of owning them: both must outlive this state,
// and the buffer must hold kTailleVerbe bytes because FixeFormeCherchee clears that many.
EtatConjugaison::EtatConjugaison(definitions::EtatTablesConjugaison& tables, char* formeCherchee)
    : tables_(&tables), forme_(formeCherchee) {}

std::string EtatConjugaison::FormeCherchee() const { return Coupe(std::string_view(forme_, kMaxVerbe), kMaxVerbe); }

void EtatConjugaison::FixeFormeCherchee(std::string_view forme) {
    const std::string f = Coupe(forme, kMaxVerbe);
    std::memset(forme_, 0, kTailleVerbe);
    std::memcpy(forme_, f.data(), f.size());
}

void EtatConjugaison::FixeVerbe(std::string_view v) { verbe = Coupe(v, kMaxVerbe); }

void EtatConjugaison::MetAJourDrapeaux() {
    // The flags follow the record's title and the definition lines, and go stale when either
    // changes until this runs again.
    pronominal = EstPronominal(fiche.Titre());
    participeVariable = ParticipeVariable(lignesDefinition);
}

EtatConjugaison& EtatRuriva() {
    static EtatConjugaison etat(definitions::TablesConjugaisonRuriva(), definitions::FormeChercheeRuriva());
    return etat;
}

// An apostrophe or an opening parenthesis anywhere in the title is the sign. AppliqueModele
// appends the verb to the title, so its apostrophe counts as well.
bool EstPronominal(std::string_view titre) { return titre.find_first_of("'(") != std::string_view::npos; }

bool ParticipeVariable(std::span<const std::string> lignes) {
    if (lignes.empty() || lignes[0].empty()) return true;
    size_t choisie = 3;
    for (size_t i = 0; i < 3 && i < lignes.size(); ++i) {
        if (Contient(lignes[i], "v.")) {
            choisie = i;
            break;
        }
    }
    if (choisie >= lignes.size()) return true;
    return !Contient(lignes[choisie], "p.inv");
}

// --- Texts -----------------------------------------------------------------------------------

std::string FormatePersonne(std::string_view forme, const ContexteTableau& ctx, Mode mode, int personne) {
    const std::string F = Coupe(forme, kLargeurForme - 1);
    std::string texte;
    switch (mode) {
        case kImperatif: {
            static constexpr const char* kPronoms[] = {"-toi", "-nous", "-vous"};
            if (personne < 0 || personne > 2) return {};
            texte = ctx.pronominal ? F + kPronoms[personne] : F;
            break;
        }
        case kParticipePresent:
        case kInfinitif:
            texte = ctx.pronominal ? (Voyelle(F) ? "s'" : "se ") + F : F;
            break;
        case kParticipePasse:
            texte = ctx.participeVariable ? F : F.substr(0, F.find(','));
            break;
        case kIndicatif:
        case kSubjonctif:
        case kConditionnel: {
            if (personne < 0 || personne > 5) return {};
            const std::string P = mode == kSubjonctif ? (personne == 2 || personne == 5 ? "qu'" : "que ") : "";
            // Per person: not pronominal (before a vowel, before another letter), then pronominal.
            static constexpr const char* kPronoms[6][4] = {
                {"j'", "je ", "je m'", "je me "}, {"tu ", "tu ", "tu t'", "tu te "}, {"il ", "il ", "il s'", "il se "},
                {"ns ", "ns ", "ns ns ", "ns ns "}, {"vs ", "vs ", "vs vs ", "vs vs "}, {"ils ", "ils ", "ils s'", "ils se "},
            };
            if (personne == 2 && Parmi(ctx.numero, {29, 30, 31, 110, 111, 112})) {
                texte = P + "on s'" + F;
            } else {
                // The column adds 2 for a pronominal verb and 1 when no vowel follows: pronominal
                // "lave" takes column 3, "je me lave", while plain "aime" takes column 0,
                // "j'aime".
                const int colonne = (ctx.pronominal ? 2 : 0) + (Voyelle(F) ? 0 : 1);
                texte = P + kPronoms[personne][colonne] + F;
            }
            break;
        }
    }
    texte = Coupe(texte, kTailleTravail - 1);
    // A hyphen stands for a form that does not exist, and the cell then shows it alone, without
    // pronoun. In the imperative only a leading hyphen counts, because "lave-toi" contains one of
    // its own, while an empty form made "-toi" becomes "-".
    const bool sansForme = mode == kImperatif ? texte.starts_with('-') : Contient(texte, "-");
    return sansForme ? std::string("-") : texte;
}

std::array<std::string, 6> CellulesTemps(const FicheConjugaison& f, const ContexteTableau& ctx, Mode mode, int temps) {
    std::array<std::string, 6> cellules;
    if (temps < 0 || temps >= NbTemps(mode)) return cellules;
    for (int p = 0; p < NbPersonnes(mode); ++p)
        cellules[static_cast<size_t>(p)] = Coupe(FormatePersonne(f.Forme(mode, temps, p), ctx, mode, p), kTailleCellule - 1);
    return cellules;
}

bool FormeCherchee(std::string_view libelle, std::string_view formeCherchee, int premierTableau) {
    // An empty searched form (nothing looked up yet) marks nothing.
    if (formeCherchee.empty()) return false;
    std::string T = Coupe(libelle, kTailleCellule - 1);
    const size_t virgule = T.find(',');
    if (virgule != std::string::npos) {
        // A label with a comma is a participle with its feminine, matched by containment: "aimé,
        // e" is first tried as "AIME, E", then joined as "AIMEE", so both AIME and AIMEE are
        // found.
        if (Contient(MajSansAccent(T), formeCherchee)) return true;
        if (Parmi(premierTableau, {95, 96, 115, 116})) {
            // The feminine of a participle such as "dissous, oute": the letter before the comma
            // gives way to "te".
            T = T.substr(0, virgule == 0 ? 0 : virgule - 1) + "te";
            // For "dissous, oute" the comma is at 7: six letters are kept and "te" makes
            // "dissoute".
            if (Contient(MajSansAccent(T), formeCherchee)) return true;
        } else {
            std::erase(T, ',');
        }
        std::erase(T, ' ');
        return Contient(MajSansAccent(T), formeCherchee);
    }
    // TextesTemps may have put " ou " at the end of the label; these four characters go first, or
    // the cut at the last blank would leave an empty word.
    if (Contient(T, " ou ")) T.resize(T.size() - 4);
    // What remains is reduced to the bare form: "lave-toi" to "lave", "qu'il s'aime" to "s'aime"
    // and then "aime". The comparison is then exact, so the searched form must already be in upper
    // case without accents.
    T = T.substr(0, T.find('-'));
    if (const size_t b = T.rfind(' '); b != std::string::npos) T = T.substr(b + 1);
    if (const size_t a = T.rfind('\''); a != std::string::npos) T = T.substr(a + 1);
    return MajSansAccent(T) == formeCherchee;
}

std::array<TexteLibelles, 6> TextesTemps(std::span<const std::string> cellules, std::string_view formeCherchee,
                                         int premierTableau) {
    std::array<TexteLibelles, 6> textes;
    // An underscore in a cell separates two spellings. "je paie_paye" gives "je paie ou " as
    // premier, "paye" as second and "je paie ou paye" as bulle. Only the first such cell of the
    // tense has " ou " in premier; a later "tu paies_payes" has it in bulle alone.
    bool ouDeja = false;
    for (size_t i = 0; i < textes.size() && i < cellules.size(); ++i) {
        const std::string& c = cellules[i];
        if (c.empty()) continue;
        TexteLibelles& t = textes[i];
        t.vide = false;
        const size_t souligne = c.find('_');
        if (souligne == std::string::npos) {
            t.premier = c;
            t.second = " ";
            t.bulle = c;
        } else {
            t.premier = c.substr(0, souligne);
            if (!ouDeja) t.premier += " ou ";
            ouDeja = true;
            t.second = c.substr(c.rfind('_') + 1);
            t.bulle = Contient(t.premier, " ou ") ? t.premier + t.second : t.premier + " ou " + t.second;
            t.secondGras = FormeCherchee(t.second, formeCherchee, premierTableau);
        }
        t.premierGras = FormeCherchee(t.premier, formeCherchee, premierTableau);
    }
    return textes;
}

// --- Applying a model ------------------------------------------------------------------------

bool AppliqueModele(FicheConjugaison& f, const ApplicationModele& a) {
    // Rewrites the model's record in place for another verb, keeping each form's ending and
    // replacing what comes before it by the verb's stem.
    const std::string infinitif = f.Infinitif();
    if (SansAccent(a.verbe) == SansAccent(infinitif) || Parmi(a.premierTableau, {29, 30, 31, 63, 110, 111, 112}))
        return false;
    f.FixeTitre(f.Titre() + " appliqu\xE9 \xE0 " + a.verbe);

    // k is the length of the model's stem: "laver" with an ending of 2 gives 3, so "laverons"
    // keeps "erons". The clamp covers an ending length that is negative or longer than the
    // infinitive.
    const int64_t k = std::clamp<int64_t>(static_cast<int64_t>(infinitif.size()) - f.LongueurTerminaison(), 0,
                                          static_cast<int64_t>(kLargeurForme));
    const std::string& S = a.radical;
    const int T = a.tableauEnUsage;
    auto terminaison = [&](const std::string& forme) {
        return forme.size() > static_cast<size_t>(k) ? forme.substr(static_cast<size_t>(k)) : std::string();
    };

    // Step 4: the stem replaced in every personal form and the present participle.
    auto reecrit = [&](Mode m, int temps, int p) -> bool {
        const std::string forme = f.Forme(m, temps, p);
        // Absent forms, empty or a single character such as "-", stay as they are.
        if (forme.size() <= 1) return false;
        const std::string E = terminaison(forme);
        const size_t souligne = E.find('_');
        // In table 24 the text after the underscore still carries the model's stem, so it is
        // rebuilt from the first spelling with y as the ending's first letter: stem "essa" and
        // ending "ie_paye" give "essaie_essaye".
        if (T == 24 && m != kParticipePresent && souligne != std::string::npos) {
            const std::string E1 = E.substr(0, souligne);
            std::string E1y = E1;
            if (!E1y.empty()) E1y[0] = 'y';
            f.FixeForme(m, temps, p, S + E1 + "_" + S + E1y);
        } else {
            f.FixeForme(m, temps, p, S + E);
        }
        return true;
    };

    // Step 5: the open e of tables 11 and 12, on the stem's accent position.
    int64_t positionAccent = -1;
    // The accent goes on the last but one letter of the stem if that is the expected e, otherwise
    // on the one before it, without a test: "lev" gives position 1, "sevr" 4 - 3 = 1, and in table
    // 12 "célébr" gives 3. A stem too short gives a negative position, and ouvre then does
    // nothing.
    if (T == 11 || T == 12) {
        const auto L = static_cast<int64_t>(S.size());
        const char marque = T == 11 ? 'e' : kEAigu;
        positionAccent = L >= 2 && S[static_cast<size_t>(L - 2)] == marque ? L - 2 : L - 3;
    }
    auto ouvre = [&](Mode m, int temps, int p) {
        if (positionAccent < 0) return;
        std::string forme = f.Forme(m, temps, p);
        if (static_cast<size_t>(positionAccent) >= forme.size()) return;
        forme[static_cast<size_t>(positionAccent)] = kEGrave;
        f.FixeForme(m, temps, p, forme);
    };
    // Persons 0, 1, 2 and 5 take the open e in both tables: "lève", "lèvent", but "levons". Table
    // 11 also takes it throughout indicative tense 2 and the conditional, where table 12 keeps its
    // é.
    auto accentue = [&](Mode m, int temps, int p) {
        if (T == 11) {
            if (m == kIndicatif && temps == 0) return Parmi(p, {0, 1, 2, 5});
            if (m == kIndicatif && temps == 2) return true;
            if (m == kSubjonctif && temps == 0) return Parmi(p, {0, 1, 2, 5});
            if (m == kConditionnel) return true;
            if (m == kImperatif) return p == 0;
        } else if (T == 12) {
            if ((m == kIndicatif || m == kSubjonctif) && temps == 0) return Parmi(p, {0, 1, 2, 5});
            if (m == kImperatif) return p == 0;
        }
        return false;
    };

    // The accent comes after the rewriting, since reecrit puts the stem back without it, and only
    // where a form was rewritten.
    for (Mode m : {kIndicatif, kSubjonctif, kConditionnel, kImperatif}) {
        for (int temps = 0; temps < NbTemps(m); ++temps)
            for (int p = 0; p < NbPersonnes(m); ++p)
                if (reecrit(m, temps, p) && accentue(m, temps, p)) ouvre(m, temps, p);
    }
    reecrit(kParticipePresent, 0, 0);

    // Step 6: the first past-participle line and its feminine mark.
    std::string participe = f.Forme(kParticipePasse, 0, 0);
    if (participe.size() > 1) {
        participe = S + terminaison(participe);
        if (const size_t v = participe.find(','); v != std::string::npos) {
            // An invariable participle keeps only its masculine. Otherwise a feminine mark longer
            // than ", e", such as that of "cousu, ue", is shortened to ", e".
            if (!a.participeVariable)
                participe.resize(v);
            else if (participe.size() - v > 3)
                participe = participe.substr(0, v) + ", e";
        }
        // These models write the feminine in full. Only the matched ending is rewritten, both
        // forms keeping the verb's own beginning: ENCEINDRE gives "enceint, enceinte", not the
        // bare "ceint, ceinte".
        auto feminin = [&](std::string_view masculin) {
            // The comma is part of the search, so a participle cut above to its masculine is left
            // alone. "rejoint, e" matches "oint" at 3 and becomes "rejoint, rejointe".
            const size_t p = participe.find(std::string(masculin) + ",");
            if (p == std::string::npos) return false;
            const std::string debut = participe.substr(0, p);
            participe = debut + std::string(masculin) + ", " + debut + std::string(masculin) + "e";
            return true;
        };
        if (T == 92) {
            feminin("ceint") || feminin("feint") || feminin("teint");
        } else if (T == 93) {
            feminin("point") || feminin("oint");
        }
        f.FixeForme(kParticipePasse, 0, 0, participe);
    }

    // Step 7: the second participle line and the infinitive.
    if (const std::string second = f.Forme(kParticipePasse, 0, 1); second.size() > 1)
        f.FixeForme(kParticipePasse, 0, 1, S + terminaison(second));
    if (infinitif.size() >= 2) f.FixeForme(kInfinitif, 0, 0, S + terminaison(infinitif));
    return true;
}

// Gives the number of a verb's own table, so that it can be shown instead of a rewritten model.
// The verb must be in upper case: lower-case letters match nothing.
std::optional<int> TableauPropre(std::string_view verbe) {
    struct VerbePropre {
        const char* texte;
        int tableau;
    };
    // In this order: a text found inside a longer one comes after it.
    static constexpr VerbePropre kVerbes[] = {
        {"CONTREFICHE", 3},       {"ENTREMANGER", 4},    {"COMP\xC9N\xC9TRER", 5}, {"RENVOYER", 6},
        {"D\xC9" "BOUILLIR", 7},  {"ENFUIR", 8},         {"REPOURVOIR", 9},        {"REDEVOIR", 26},
        {"\xC9QUIVALOIR", 32},    {"REVALOIR", 33},      {"REVOULOIR", 34},        {"FICHE", 37},
        {"RASSEOIR", 38},         {"PROMOUVOIR", 39},    {"REDIRE", 55},           {"SOURIRE", 56},
        {"CONVAINCRE", 57},       {"EXCLURE", 58},       {"POURSUIVRE", 59},       {"D\xC9V\xCATIR", 65},
        {"REV\xCATIR", 66},       {"ACCUEILLIR", 67},    {"RECUEILLIR", 68},       {"D\xC9" "FAILLIR", 69},
        {"DESSERVIR", 87},        {"RESSERVIR", 88},     {"ENTREVOIR", 89},        {"REVOIR", 99},
        {"CONTRAINDRE", 114},     {"AUTODISSOUDRE", 115}, {"DISSOUDRE", 116},      {"D\xC9" "COUDRE", 117},
        {"RECOUDRE", 118},        {"\xC9MOUDRE", 119},   {"D\xC9" "CRO\xCETRE", 142}, {"RECRO\xCETRE", 147},
        {"REVIVRE", 148},         {"SURVIVRE", 149},     {"CORROMPRE", 150},       {"INTERROMPRE", 151},
        {"EMBOIRE", 152},         {"REBOIRE", 153},      {"RELUIRE", 154},         {"TRALUIRE", 155},
        {"COMPLAIRE", 156},       {"D\xC9PLAIRE", 157},  {"TRESSAILLIR", 158},     {"CRAINDRE", 159},
        {"REMOUDRE", 160},
    };
    static_assert(std::size(kVerbes) == 49);
    // A text counts only as a whole word of the verb ("S'ENFUIR", "SE CONTREFICHER"), an "R"
    // allowed after it (FICHE gives FICHER): a bare substring test would give AFFICHER the table
    // of FICHE and CONTREDIRE that of REDIRE.
    const auto estLettre = [](unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7); };
    const auto motEntier = [&](std::string_view texte) {
        for (size_t p = verbe.find(texte); p != std::string_view::npos; p = verbe.find(texte, p + 1)) {
            if (p > 0 && estLettre(static_cast<unsigned char>(verbe[p - 1]))) continue;
            size_t fin = p + texte.size();
            if (fin < verbe.size() && verbe[fin] == 'R') ++fin;
            if (fin == verbe.size() || !estLettre(static_cast<unsigned char>(verbe[fin]))) return true;
        }
        return false;
    };
    for (const VerbePropre& v : kVerbes)
        if (motEntier(v.texte)) return v.tableau;
    return std::nullopt;
}

ResultatApplication AppliqueAuVerbe(EtatConjugaison& etat) {
    if (const auto propre = TableauPropre(etat.verbe)) return {true, *propre};
    std::string S = Minuscules(etat.verbe);
    const int32_t terminaison = etat.fiche.LongueurTerminaison();
    // The stem is the lower-case verb without its ending: "parler" with 2 gives "parl". An ending
    // as long as the verb gives an empty stem, and a length of 0 or less keeps the whole verb.
    if (terminaison > 0) S.resize(S.size() > static_cast<size_t>(terminaison) ? S.size() - static_cast<size_t>(terminaison) : 0);
    etat.nouveauRadical = S;
    // The participle flag is the one last set by MetAJourDrapeaux, so the state must have been
    // refreshed for this verb's lines before.
    AppliqueModele(etat.fiche, {etat.verbe, S, etat.PremierTableau(), etat.TableauEnUsage(), etat.participeVariable});
    return {false, etat.TableauEnUsage()};
}

bool OffreAppliquer(std::string_view titre, std::string_view verbe, bool dansFenetre, int tableau, uint8_t mode) {
    // AppliqueModele adds the verb to the title after a blank, so once it is applied the offer
    // disappears.
    return !Contient(titre, " " + std::string(verbe)) && !dansFenetre && tableau != 63 && mode == 0;
}

std::string LegendeAppliquer(std::string_view verbe) { return "&Appliquer au verbe : " + std::string(verbe); }

// --- Verb fix-ups ----------------------------------------------------------------------------

namespace {
// Only these exact words change, by position: index 3 in the words of the list, index 5 in the
// last one. ASSÉNER becomes ASSENER; any other verb comes back as it was, cut to kMaxVerbe.
std::string Graphie(std::string_view verbe, char voulue, std::initializer_list<const char*> quatrieme,
                    const char* sixieme) {
    std::string v = Coupe(verbe, kMaxVerbe);
    for (const char* q : quatrieme)
        if (v == q) v[3] = voulue;
    if (v == sixieme) v[5] = voulue;
    return v;
}
}  // namespace

std::string VerbePremiereGraphie(std::string_view verbe) {
    return Graphie(verbe, 'E', {"ASS\xC9NER", "LIS\xC9RER", "REC\xC9LER", "REC\xC9PER"}, "RENGR\xC9NER");
}

std::string VerbeSecondeGraphie(std::string_view verbe) {
    return Graphie(verbe, kEAiguMaj, {"ASSENER", "LISERER", "RECELER", "RECEPER"}, "RENGRENER");
}

// Entries without a line are emptied, or lines of the former verb would still decide
// ParticipeVariable.
void FixeLignesDefinition(EtatConjugaison& etat, const std::vector<std::string>& lignes) {
    for (size_t i = 0; i < etat.lignesDefinition.size(); ++i)
        etat.lignesDefinition[i] = i < lignes.size() ? lignes[i] : std::string();
}

// Sets the verb in one of its two spellings, its table number and its definition lines, but loads
// no record and refreshes no flag; PrepareTableau does that afterwards. The returned number is
// tableau unchanged.
int32_t PrepareConjugue(EtatConjugaison& etat, std::string_view verbe, int32_t tableau, bool seconde,
                        const LignesDuMot& lignes) {
    etat.FixeVerbe(seconde ? VerbeSecondeGraphie(verbe) : VerbePremiereGraphie(verbe));
    if (seconde)
        etat.FixeSecondTableau(tableau);
    else
        etat.FixePremierTableau(tableau);
    etat.secondeGraphie = seconde;
    char mot[caracteres::kTailleTampon] = {};
    caracteres::RetireAccent(etat.verbe.c_str(), mot);
    // Numbering a word also records it as the searched form: the form the caller searched (shown
    // in bold) is kept.
    const std::string forme = etat.FormeCherchee();
    // The lookup gets the word without accents. Without a lookup function or a word, the lines are
    // emptied.
    FixeLignesDefinition(etat, lignes && mot[0] ? lignes(mot) : std::vector<std::string>());
    etat.FixeFormeCherchee(forme);
    return tableau;
}

// --- Showing a table -------------------------------------------------------------------------

AffichageTableau PrepareTableau(EtatConjugaison& etat, const std::string& dossier, int tableau, bool dansFenetre,
                                bool rafraichir, bool chargerSeulement, uint8_t mode) {
    // A failed read returns without a view. When rafraichir is true the record in memory is kept,
    // with any model applied to it; reading it again would bring back the stored forms.
    AffichageTableau a;
    etat.modeAffichage = mode;
    if (rafraichir) {
        std::FILE* f = plateforme::OuvreFluxOrdinaire(CheminFichier(dossier));
        if (f == nullptr) {
            a.lecture = Lecture::FichierAbsent;
            return a;
        }
        std::fclose(f);
    } else {
        a.lecture = LitTableau(dossier, tableau, etat.fiche);
        if (a.lecture != Lecture::Lue) return a;
    }
    if (chargerSeulement) return a;

    VueTableau v;
    v.titre = etat.fiche.Titre();
    v.offreAppliquer = OffreAppliquer(v.titre, etat.verbe, dansFenetre, tableau, mode);
    v.legendeAppliquer = LegendeAppliquer(etat.verbe);
    // Needed before ctx copies the two flags, since the record or the lines may have changed.
    etat.MetAJourDrapeaux();
    const ContexteTableau ctx{tableau, etat.pronominal, etat.participeVariable};
    const std::string forme = etat.FormeCherchee();
    for (int i = 0; i < kNbTempsAffiches; ++i) {
        const auto cellules = CellulesTemps(etat.fiche, ctx, kTempsAffiches[i].mode, kTempsAffiches[i].temps);
        v.temps[static_cast<size_t>(i)] = TextesTemps(cellules, forme, etat.PremierTableau());
    }
    a.vue = std::move(v);
    return a;
}

// --- Searches --------------------------------------------------------------------------------

bool NumeroRefuse(int n) {
    // True for a number that is not accepted: 0, negatives, everything from 147 up and the listed
    // ones. So 2 passes, 3 does not, and 10 passes again.
    if (n < 0 || n >= 147) return true;
    return n == 0 || (n >= 3 && n <= 9) || n == 26 || (n >= 32 && n <= 34) || n == 38 || n == 39 ||
           (n >= 55 && n <= 59) || (n >= 65 && n <= 69) || (n >= 86 && n <= 89) || n == 99 ||
           (n >= 113 && n <= 119) || n == 131 || n == 142;
}

RechercheForme ChercheParForme(std::string_view forme, const std::function<bool(std::string_view)>& existe,
                               const std::function<std::vector<std::string>(std::string_view)>& lignes) {
    RechercheForme r;
    const std::string f = Coupe(forme, kMaxVerbe);
    if (!existe(f)) {
        r.issue = RechercheForme::Issue::Inconnu;
        r.message = "°" + plateforme::VersUtf8(plateforme::MinusculesWindows1252(f)) + "° est inconnu !";
        return r;
    }
    struct Retenue {
        std::string verbe;
        int32_t premier, second;
    };
    std::vector<Retenue> retenues;
    const std::vector<std::string> definitions = lignes(f);
    for (size_t i = 0; i < 4 && i < definitions.size(); ++i) {
        const std::string& ligne = definitions[i];
        // Equal neighbouring lines would fill two buttons with the same table; equal lines that
        // are not adjacent are both kept.
        if (ligne.empty() || (i > 0 && ligne == definitions[i - 1])) continue;
        int32_t premier = 0, second = 0;
        definitions::NumerosTablesConjugaison(ligne.c_str(), premier, second);
        // Recorded before the test for 0, so they hold the numbers of the last line read, even of
        // one that names no table.
        r.dernierPremier = premier;
        r.dernierSecond = second;
        if (premier == 0 && second == 0) continue;
        char verbe[kTailleVerbe] = {};
        definitions::VerbeDeLaLigne(ligne.c_str(), verbe);
        retenues.push_back({Coupe(verbe, kMaxVerbe), premier, second});
    }
    if (retenues.empty()) {
        r.issue = RechercheForme::Issue::PasVerbe;
        r.message = "«" + plateforme::VersUtf8(f) + "» n'est pas une forme verbale d'un verbe régulier !";
        return r;
    }
    auto prend = [](BoutonChoix& b, int32_t tableau, const std::string& verbe) {
        b.actif = true;
        b.tableau = tableau;
        b.legende = "Tableau " + std::to_string(tableau);
        b.verbe = verbe;
    };
    for (const Retenue& l : retenues) {
        // A table number 0 names no table: it takes no button.
        if (l.premier != 0) {
            // The first free button is taken; when none is left, button 2 is overwritten.
            auto libre = std::find_if(r.boutons.begin(), r.boutons.end(), [](const BoutonChoix& b) { return !b.actif; });
            prend(libre != r.boutons.end() ? *libre : r.boutons[2], l.premier, l.verbe);
        }
        // A second table never takes button 0. One line with tables 12 and 20 fills buttons 0 and
        // 1, and a line with only a second table fills button 1 alone.
        if (l.second != 0) prend(!r.boutons[1].actif ? r.boutons[1] : r.boutons[2], l.second, l.verbe);
    }
    // An active button 1 is what makes a choice; otherwise only button 0 is active and its table
    // can be opened directly.
    r.issue = r.boutons[1].actif ? RechercheForme::Issue::Choix : RechercheForme::Issue::Direct;
    return r;
}

// Takes over the button's table and verb; the definition lines stay those already in the state.
void ChoisitBouton(EtatConjugaison& etat, const BoutonChoix& bouton) {
    etat.FixePremierTableau(bouton.tableau);
    etat.FixeVerbe(bouton.verbe);
}

}  // namespace conjugaison
