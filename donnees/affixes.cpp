/*
 * Reads affix rules and stems in Hunspell's text format and generates the forms that each stem
 * gives. ChargeTexte must succeed first: it goes through the text three times, to settle the
 * encoding and flag type, to number the flags, then to build the rules and index them by flag
 * number. LitDico relies on these settings, numbers and aliases to turn dictionary lines into
 * entries. Developpe looks up an entry's flags in the index, lets Applique build each form and
 * passes the accepted ones to a callback. Text is held as char32_t, so that lengths and conditions
 * count code points and not bytes.
 */
#include "donnees/affixes.h"

#include <algorithm>
#include <charconv>

#include "plateforme/fichiers.h"

namespace donnees {

namespace {

// Splits on runs of blanks and tabs. The words are views into ligne and live no longer than its
// text; callers also use their position to find where a word starts in the line. A blank line
// gives an empty list, and no word is ever empty.
std::vector<std::string_view> Mots(std::string_view ligne) {
    std::vector<std::string_view> mots;
    size_t i = 0;
    while (i < ligne.size()) {
        while (i < ligne.size() && (ligne[i] == ' ' || ligne[i] == '\t')) ++i;
        size_t debut = i;
        while (i < ligne.size() && ligne[i] != ' ' && ligne[i] != '\t') ++i;
        // Trailing blanks leave i equal to debut at the end of the line; without this test they
        // would add an empty word.
        if (i > debut) mots.push_back(ligne.substr(debut, i - debut));
    }
    return mots;
}

// The lines of a text, without their end-of-line characters.
template <typename F>
void ParLigne(std::string_view texte, F&& f) {
    // Lines are numbered from 1 and empty ones count, so the numbers in messages match a text
    // editor. The callback returns false to stop the reading.
    int numero = 0;
    size_t debut = 0;
    while (debut < texte.size()) {
        size_t fin = texte.find('\n', debut);
        if (fin == std::string_view::npos) fin = texte.size();
        std::string_view ligne = texte.substr(debut, fin - debut);
        if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
        if (!f(ligne, ++numero)) return;
        // Steps over the newline. When the text ends with one, debut equals the size and the loop
        // stops without a last empty line; without one, debut is size + 1 and it stops as well.
        debut = fin + 1;
    }
}

// Accepts only a whole string of digits that fits an int: "12" passes, while "12a", "", " 12" and
// a number too large fail. valeur may be left unset on failure, so callers must test the result
// before reading it.
bool EntierPositif(std::string_view s, int& valeur) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), valeur);
    return ec == std::errc() && p == s.data() + s.size() && valeur >= 0;
}

std::string Ligne(int n) { return " (ligne " + std::to_string(n) + ")"; }

}  // namespace

// Strict decoding: false on a stray or missing continuation byte, an overlong form, a surrogate or
// a value above 0x10FFFF. On failure sortie holds the characters decoded so far and must not be
// used.
bool DecodeUtf8(std::string_view texte, std::u32string& sortie) {
    sortie.clear();
    sortie.reserve(texte.size());
    for (size_t i = 0; i < texte.size();) {
        unsigned char c = static_cast<unsigned char>(texte[i]);
        int suite;
        char32_t cp;
        // The leading byte gives the number of continuation bytes and the high bits. For E2 82 AC,
        // suite is 2 and cp goes from 0x2 to 0x82, then to 0x20AC.
        if (c < 0x80) { cp = c; suite = 0; }
        else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; suite = 1; }
        else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; suite = 2; }
        else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; suite = 3; }
        else return false;
        // i + suite is the index of the last byte of the sequence; the test keeps the loop below
        // from reading past a truncated end.
        if (i + suite >= texte.size()) return false;
        for (int k = 1; k <= suite; ++k) {
            unsigned char d = static_cast<unsigned char>(texte[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Smallest code point allowed for each length. C1 BF would give 0x7F in two bytes, which
        // is below 0x80 and is refused, so each character has a single spelling.
        static constexpr char32_t kMinimum[4] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMinimum[suite] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        sortie.push_back(cp);
        i += suite + 1;
    }
    return true;
}

// Inverse of DecodeUtf8 for valid code points; it makes no check of its own. U+00E9 takes the
// second branch: 0xC0 | 3 and 0x80 | 0x29 give C3 A9.
std::string EncodeUtf8(std::u32string_view texte) {
    std::string s;
    for (char32_t c : texte) {
        if (c < 0x80) {
            s.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            s.push_back(static_cast<char>(0xC0 | (c >> 6)));
            s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            s.push_back(static_cast<char>(0xE0 | (c >> 12)));
            s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            s.push_back(static_cast<char>(0xF0 | (c >> 18)));
            s.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return s;
}

// A plain letter is a set of one. The comparison with negation reverses the answer for "[^...]":
// with "[^ab]", 'a' is inside and refused, 'c' is outside and accepted.
bool ElementCondition::Accepte(char32_t c) const {
    if (toutCaractere) return true;
    bool dedans = caracteres.find(c) != std::u32string::npos;
    return dedans != negation;
}

namespace {

// "[^abc]d." -> three elements. False on an unclosed set.
bool LitCondition(std::u32string_view texte, std::vector<ElementCondition>& sortie) {
    sortie.clear();
    // A lone "." means no condition and gives an empty list, so it asks for no minimum length.
    // Inside a longer pattern, "." is an element that requires one character.
    if (texte == U".") return true;
    for (size_t i = 0; i < texte.size(); ++i) {
        ElementCondition e;
        if (texte[i] == U'.') {
            e.toutCaractere = true;
        } else if (texte[i] == U'[') {
            // The set ends at the first ']' and its characters are taken literally: "[a-c]" holds
            // 'a', '-' and 'c', not a range. '^' negates only in first place.
            size_t fin = texte.find(U']', i + 1);
            if (fin == std::u32string_view::npos) return false;
            size_t debut = i + 1;
            if (debut < fin && texte[debut] == U'^') {
                e.negation = true;
                ++debut;
            }
            e.caracteres = std::u32string(texte.substr(debut, fin - debut));
            // Leaves i on the closing bracket, which the loop's increment then passes.
            i = fin;
        } else {
            e.caracteres = std::u32string(1, texte[i]);
        }
        sortie.push_back(std::move(e));
    }
    return true;
}

bool Decode(std::string_view ligne, bool iso, std::u32string& sortie) {
    if (!iso) return DecodeUtf8(ligne, sortie);
    sortie.clear();
    // The cast keeps bytes above 0x7F from being sign-extended where char is signed: 0xE9 must
    // give U+00E9, not 0xFFFFFFE9.
    for (char c : ligne) sortie.push_back(static_cast<unsigned char>(c));
    return true;
}

}  // namespace

// Gives a flag its number, or returns the one it already has. The size is read before the
// insertion, so numbers run 1, 2, 3 without a gap; ChargeTexte relies on this to size its index.
uint32_t Affixes::Interne(std::u32string_view texte) {
    auto [it, nouveau] = numeros_.try_emplace(std::u32string(texte), static_cast<uint32_t>(numeros_.size() + 1));
    (void)nouveau;
    return it->second;
}

// Lookup alone, which never adds a flag: once the rules are loaded, the numbers no longer change.
uint32_t Affixes::Drapeau(std::u32string_view texte) const {
    auto it = numeros_.find(std::u32string(texte));
    return it == numeros_.end() ? kAucunDrapeau : it->second;
}

// kAucunDrapeau is never found in a list, so a special flag that has no number marks nothing.
bool Affixes::Porte(const std::vector<uint32_t>& drapeaux, uint32_t d) const {
    return d != kAucunDrapeau && std::find(drapeaux.begin(), drapeaux.end(), d) != drapeaux.end();
}

// Splits a flag field according to the FLAG type. With `alias` and AF aliases defined, the field
// is the 1-based number of an alias. Flags that the rules never name get no number and are left
// out: they cannot change what a stem gives.
bool Affixes::LitDrapeaux(std::u32string_view texte, std::vector<uint32_t>& sortie, bool alias) const {
    sortie.clear();
    if (texte.empty()) return true;
    // Aliases are numbered from 1: "3" copies aliasDrapeaux_[2], while 0 or a number past the last
    // alias is an error. The alias definitions themselves are read with alias false, or the second
    // one would be taken for a reference to the first.
    if (alias && !aliasDrapeaux_.empty()) {
        int n = 0;
        std::string s = EncodeUtf8(texte);
        if (!EntierPositif(s, n) || n < 1 || n > static_cast<int>(aliasDrapeaux_.size())) return false;
        sortie = aliasDrapeaux_[n - 1];
        return true;
    }
    auto ajoute = [&](std::u32string_view d) {
        uint32_t n = Drapeau(d);
        if (n != kAucunDrapeau) sortie.push_back(n);
    };
    switch (type_) {
        case TypeDrapeaux::Caractere:
        case TypeDrapeaux::Utf8:
            for (size_t i = 0; i < texte.size(); ++i) ajoute(texte.substr(i, 1));
            return true;
        case TypeDrapeaux::Long:
            // Long flags are two characters each, so an odd length leaves half a flag and the
            // field is refused.
            if (texte.size() % 2 != 0) return false;
            for (size_t i = 0; i < texte.size(); i += 2) ajoute(texte.substr(i, 2));
            return true;
        case TypeDrapeaux::Nombre: {
            size_t debut = 0;
            // The bound is inclusive so that a trailing comma is seen: for "12,7," debut ends at
            // 5, the size, the last piece is empty and the field is refused.
            while (debut <= texte.size()) {
                size_t fin = texte.find(U',', debut);
                if (fin == std::u32string_view::npos) fin = texte.size();
                std::u32string_view d = texte.substr(debut, fin - debut);
                if (d.empty() || !std::all_of(d.begin(), d.end(), [](char32_t c) { return c >= U'0' && c <= U'9'; }))
                    return false;
                ajoute(d);
                debut = fin + 1;
            }
            return true;
        }
    }
    return false;
}

// Only reads the file; the rules and the messages about their content come from ChargeTexte.
bool Affixes::ChargeFichier(const std::string& chemin, std::string& erreur) {
    auto contenu = plateforme::LitFichier(chemin);
    if (!contenu) {
        erreur = "Impossible de lire le fichier d'affixes " + chemin + ".";
        return false;
    }
    return ChargeTexte(std::string_view(reinterpret_cast<const char*>(contenu->data()), contenu->size()), erreur);
}

// Replaces all that was loaded before, including rules set aside by ExclutAjoutsContenant. On
// false, erreur holds the message and the object is only partly filled, with no index by flag: it
// must be loaded again before use.
bool Affixes::ChargeTexte(std::string_view contenu, std::string& erreur) {
    *this = Affixes();
    // First pass: the encoding and the flag type, which the other lines depend on.
    bool ok = true;
    ParLigne(contenu, [&](std::string_view ligne, int numero) {
        auto m = Mots(ligne);
        if (m.size() < 2) return true;
        if (m[0] == "SET") {
            if (m[1] == "UTF-8" || m[1] == "utf-8") iso_ = false;
            else if (m[1].substr(0, 8) == "ISO8859-" || m[1].substr(0, 9) == "ISO-8859-") iso_ = true;
            else {
                erreur = "Jeu de caractères non pris en charge : " + std::string(m[1]) + Ligne(numero) + ".";
                // The assignment does two things: it stops ParLigne and leaves ok false for the
                // test after the pass. A plain "return false" would stop the reading but let the
                // loading go on.
                return ok = false;
            }
        } else if (m[0] == "FLAG") {
            if (m[1] == "long") type_ = TypeDrapeaux::Long;
            else if (m[1] == "num") type_ = TypeDrapeaux::Nombre;
            else if (m[1] == "UTF-8") type_ = TypeDrapeaux::Utf8;
            else {
                erreur = "Type de drapeaux inconnu : " + std::string(m[1]) + Ligne(numero) + ".";
                return ok = false;
            }
        }
        return true;
    });
    if (!ok) return false;

    // Second pass: every flag the rules define is numbered first, so that aliases and special
    // flags named before their rules still resolve.
    auto decoupeBrut = [&](std::u32string_view texte, std::vector<std::u32string_view>& d) {
        d.clear();
        if (type_ == TypeDrapeaux::Long) {
            for (size_t i = 0; i + 1 < texte.size(); i += 2) d.push_back(texte.substr(i, 2));
        } else if (type_ == TypeDrapeaux::Nombre) {
            size_t debut = 0;
            while (debut < texte.size()) {
                size_t fin = texte.find(U',', debut);
                if (fin == std::u32string_view::npos) fin = texte.size();
                d.push_back(texte.substr(debut, fin - debut));
                debut = fin + 1;
            }
        } else {
            for (size_t i = 0; i < texte.size(); ++i) d.push_back(texte.substr(i, 1));
        }
    };
    std::u32string u;
    std::vector<std::u32string_view> brut;
    // Lines that do not decode are passed over here without a message; the third pass decodes rule
    // and alias lines again and reports them.
    ParLigne(contenu, [&](std::string_view ligne, int) {
        auto m = Mots(ligne);
        if (m.size() >= 2 && (m[0] == "PFX" || m[0] == "SFX" || m[0] == "NEEDAFFIX" || m[0] == "PSEUDOROOT" ||
                              m[0] == "CIRCUMFIX" || m[0] == "FORBIDDENWORD" || m[0] == "ONLYINCOMPOUND" ||
                              m[0] == "KEEPCASE" || m[0] == "NOSUGGEST")) {
            if (Decode(m[1], iso_, u)) Interne(u);
        }
        // Continuation flags and aliases name flags too.
        if (m.size() >= 4 && (m[0] == "PFX" || m[0] == "SFX")) {
            size_t barre = m[3].find('/');
            if (barre != std::string_view::npos && Decode(m[3].substr(barre + 1), iso_, u)) {
                decoupeBrut(u, brut);
                for (auto d : brut) Interne(d);
            }
        }
        if (m.size() >= 2 && m[0] == "AF" && Decode(m[1], iso_, u)) {
            decoupeBrut(u, brut);
            for (auto d : brut) Interne(d);
        }
        return true;
    });

    // Progress through the rules of one flag. Prefixes and suffixes with the same flag are
    // separate blocks, and since each block keeps its own count, their lines may be interleaved.
    struct Bloc {
        uint32_t drapeau;
        bool prefixe;
        bool croise;
        int restantes;
    };
    std::vector<Bloc> blocs;
    // -1 means that the count line has not been seen yet: the first AF or AM line gives the
    // number, the next ones the aliases. Lines beyond that number are ignored.
    int afRestants = -1, amRestants = -1;
    ParLigne(contenu, [&](std::string_view ligne, int numero) {
        auto m = Mots(ligne);
        // Mots never yields an empty word, so m[0][0] exists once the list is known not to be
        // empty.
        if (m.empty() || m[0][0] == '#') return true;
        auto flagSpecial = [&](uint32_t& cible) {
            if (m.size() >= 2 && Decode(m[1], iso_, u)) cible = Drapeau(u);
        };
        if (m[0] == "NEEDAFFIX" || m[0] == "PSEUDOROOT") flagSpecial(besoinAffixe_);
        else if (m[0] == "CIRCUMFIX") flagSpecial(circonfixe_);
        else if (m[0] == "FORBIDDENWORD") flagSpecial(interdit_);
        else if (m[0] == "ONLYINCOMPOUND") flagSpecial(seulEnCompose_);
        else if (m[0] == "NOSUGGEST") flagSpecial(sansSuggestion_);
        else if (m[0] == "KEEPCASE") flagSpecial(casseFixe_);
        else if (m[0] == "FULLSTRIP") suppressionTotale_ = true;
        else if (m[0] == "AF" && m.size() >= 2) {
            if (afRestants < 0) {
                int n;
                if (!EntierPositif(m[1], n)) {
                    erreur = "Nombre d'alias de drapeaux invalide" + Ligne(numero) + ".";
                    return ok = false;
                }
                afRestants = n;
            } else if (afRestants > 0) {
                std::vector<uint32_t> d;
                if (!Decode(m[1], iso_, u) || !LitDrapeaux(u, d, false)) {
                    erreur = "Alias de drapeaux invalide" + Ligne(numero) + ".";
                    return ok = false;
                }
                // Aliases are stored in file order, which is what their number refers to. They
                // must stand above the rules that use them, because a field read while the list is
                // still empty is taken as plain flags.
                aliasDrapeaux_.push_back(std::move(d));
                --afRestants;
            }
        } else if (m[0] == "AM" && m.size() >= 2) {
            if (amRestants < 0) {
                int n;
                if (!EntierPositif(m[1], n)) {
                    erreur = "Nombre d'alias de morphologie invalide" + Ligne(numero) + ".";
                    return ok = false;
                }
                amRestants = n;
            } else if (amRestants > 0) {
                size_t debut = ligne.find(m[1]);
                aliasMorphologie_.emplace_back(ligne.substr(debut));
                --amRestants;
            }
        } else if (m[0] == "PFX" || m[0] == "SFX") {
            bool prefixe = m[0] == "PFX";
            if (m.size() < 4 || !Decode(m[1], iso_, u)) {
                erreur = "Ligne d'affixe incomplète" + Ligne(numero) + ".";
                return ok = false;
            }
            // Always found: the second pass has numbered the flag of every PFX and SFX line that
            // decodes.
            uint32_t drapeau = Drapeau(u);
            auto bloc = std::find_if(blocs.begin(), blocs.end(),
                                     [&](const Bloc& b) { return b.drapeau == drapeau && b.prefixe == prefixe; });
            // The header and the rules begin with the same two words, and only the count tells
            // them apart. After "SFX S Y 2", the next two "SFX S" lines are rules and a third
            // would be read as a new header.
            if (bloc == blocs.end() || bloc->restantes == 0) {
                // Block header: PFX flag Y|N count.
                int n;
                if ((m[2] != "Y" && m[2] != "N") || !EntierPositif(m[3], n)) {
                    erreur = "En-tête de bloc d'affixes invalide" + Ligne(numero) + ".";
                    return ok = false;
                }
                if (bloc == blocs.end()) blocs.push_back({drapeau, prefixe, m[2] == "Y", n});
                else *bloc = {drapeau, prefixe, m[2] == "Y", n};
                return true;
            }
            --bloc->restantes;
            RegleAffixe r;
            r.prefixe = prefixe;
            r.drapeau = drapeau;
            // Y or N stands only in the header, so it is copied to each rule; Developpe needs it
            // to decide whether a prefix and a suffix may be combined.
            r.produitCroise = bloc->croise;
            std::u32string v;
            if (!Decode(m[2], iso_, v)) {
                erreur = "Caractères invalides" + Ligne(numero) + ".";
                return ok = false;
            }
            // "0" is the format's way to write an empty string; a plain comparison is enough
            // because r.retire starts out empty.
            if (v != U"0") r.retire = v;
            std::string_view ajout = m[3];
            size_t barre = ajout.find('/');
            // The flags after the slash are those that a form made by this rule carries on. They
            // are cut off before the added text is decoded: "s/X" adds "s" and continues with X,
            // "0/X" adds nothing.
            if (barre != std::string_view::npos) {
                if (!Decode(ajout.substr(barre + 1), iso_, v) || !LitDrapeaux(v, r.suite, true)) {
                    erreur = "Drapeaux de continuation invalides" + Ligne(numero) + ".";
                    return ok = false;
                }
                ajout = ajout.substr(0, barre);
            }
            if (!Decode(ajout, iso_, v)) {
                erreur = "Caractères invalides" + Ligne(numero) + ".";
                return ok = false;
            }
            if (v != U"0") r.ajoute = v;
            // The condition may be missing from the line; "." then stands for no condition.
            std::u32string cond = U".";
            if (m.size() >= 5 && !Decode(m[4], iso_, cond)) {
                erreur = "Caractères invalides" + Ligne(numero) + ".";
                return ok = false;
            }
            if (!LitCondition(cond, r.condition)) {
                erreur = "Condition d'affixe invalide" + Ligne(numero) + ".";
                return ok = false;
            }
            if (m.size() >= 6) {
                // Words are views into ligne, so the difference of pointers is the offset of the
                // sixth word. Everything from there to the end of the line is kept, with its inner
                // blanks.
                size_t debut = static_cast<size_t>(m[5].data() - ligne.data());
                std::string_view morpho = ligne.substr(debut);
                int alias;
                if (!aliasMorphologie_.empty() && m.size() == 6 && EntierPositif(morpho, alias) && alias >= 1 &&
                    alias <= static_cast<int>(aliasMorphologie_.size()))
                    r.morphologie = aliasMorphologie_[alias - 1];
                else
                    r.morphologie = std::string(morpho);
            }
            regles_.push_back(std::move(r));
        }
        return true;
    });
    if (!ok) return false;
    // A block that still awaits rules means that the file is cut short or its count is wrong. It
    // can only be known once the whole text is read.
    for (const Bloc& b : blocs) {
        if (b.restantes > 0) {
            erreur = "Bloc d'affixes incomplet dans le fichier d'affixes.";
            return false;
        }
    }
    // Flag numbers start at 1 and serve directly as indexes, hence the extra slot. The index holds
    // positions in regles_, so that vector must not be reordered or shortened afterwards.
    reglesParDrapeau_.assign(numeros_.size() + 1, {});
    for (uint32_t i = 0; i < regles_.size(); ++i) reglesParDrapeau_[regles_[i].drapeau].push_back(i);
    return true;
}

// To be called after loading, since loading starts from an empty object. Rules are marked rather
// than erased, which keeps the positions held in reglesParDrapeau_ valid; Applique then refuses
// them. An empty set of characters marks nothing.
void Affixes::ExclutAjoutsContenant(std::u32string_view caracteres) {
    for (RegleAffixe& r : regles_) {
        if (r.ajoute.find_first_of(caracteres) != std::u32string::npos) r.ignoree = true;
    }
}

bool Affixes::LitFichierDico(const std::string& chemin, std::vector<EntreeDico>& entrees, std::string& erreur) const {
    auto contenu = plateforme::LitFichier(chemin);
    if (!contenu) {
        erreur = "Impossible de lire le dictionnaire " + chemin + ".";
        return false;
    }
    return LitDico(std::string_view(reinterpret_cast<const char*>(contenu->data()), contenu->size()), entrees, erreur);
}

// Needs the affix rules loaded before: the encoding, flag type, flag numbers and aliases all come
// from them. entrees is emptied first, and on failure it keeps the entries that precede the bad
// line.
bool Affixes::LitDico(std::string_view contenu, std::vector<EntreeDico>& entrees, std::string& erreur) const {
    entrees.clear();
    bool ok = true;
    bool compte = false;
    std::u32string u;
    ParLigne(contenu, [&](std::string_view ligne, int numero) {
        // The stem ends at the first tab, or else at the first blank; the morphology follows.
        size_t fin = ligne.find('\t');
        if (fin == std::string_view::npos) fin = ligne.find(' ');
        std::string_view tete = ligne.substr(0, fin);
        std::string_view morpho = fin == std::string_view::npos ? std::string_view() : ligne.substr(fin + 1);
        while (!morpho.empty() && (morpho.front() == ' ' || morpho.front() == '\t')) morpho.remove_prefix(1);
        // Skips empty lines and those that begin with a blank, before the count is looked for.
        if (tete.empty()) return true;
        if (!compte) {  // the first line holds the stem count
            compte = true;
            int n;
            // A first line that is not a number is no count, and goes on to be read as an ordinary
            // stem.
            if (EntierPositif(tete, n)) return true;
        }
        // A '/' escaped by a backslash belongs to the stem.
        std::string mot;
        size_t i = 0;
        // Stops at the first slash that is neither escaped nor in first place. "km\/h/AB" gives
        // the stem "km/h" and the flags "AB"; a stem that begins with "/" keeps it. Cutting bytes
        // before decoding is sound because '/' never occurs inside a multibyte UTF-8 character.
        for (; i < tete.size(); ++i) {
            if (tete[i] == '\\' && i + 1 < tete.size() && tete[i + 1] == '/') {
                mot.push_back('/');
                ++i;
            } else if (tete[i] == '/' && i > 0) {
                break;
            } else {
                mot.push_back(tete[i]);
            }
        }
        EntreeDico e;
        e.ligne = numero;
        if (!Decode(mot, iso_, e.mot)) {
            erreur = "Caractères invalides dans le dictionnaire" + Ligne(numero) + ".";
            return ok = false;
        }
        // i is short of the end only when the loop stopped on a slash. Nothing after the slash is
        // accepted and gives no flags.
        if (i < tete.size()) {
            if (!Decode(tete.substr(i + 1), iso_, u) || !LitDrapeaux(u, e.drapeaux, true)) {
                erreur = "Drapeaux invalides dans le dictionnaire" + Ligne(numero) + ".";
                return ok = false;
            }
        }
        int alias;
        // The morphology is an alias only if it is one whole number within the list; otherwise the
        // text is kept as it stands.
        if (!aliasMorphologie_.empty() && EntierPositif(morpho, alias) && alias >= 1 &&
            alias <= static_cast<int>(aliasMorphologie_.size()))
            e.morphologie = aliasMorphologie_[alias - 1];
        else
            e.morphologie = std::string(morpho);
        entrees.push_back(std::move(e));
        return true;
    });
    return ok;
}

// Builds the form in sortie and returns true, or returns false if the rule does not fit. sortie
// must not be the same string as mot, which is still read after sortie has been written.
bool Affixes::Applique(const RegleAffixe& r, const std::u32string& mot, std::u32string& sortie) const {
    if (r.ignoree) return false;
    const size_t n = mot.size();
    // Removing the whole word is allowed only under FULLSTRIP. The test also guarantees that n -
    // r.retire.size() below cannot wrap around.
    if (!(n > r.retire.size() || (n == r.retire.size() && suppressionTotale_))) return false;
    // Each condition element consumes one character, so a shorter word cannot match; this also
    // keeps the indexes below in range.
    if (n < r.condition.size()) return false;
    if (r.prefixe) {
        if (mot.compare(0, r.retire.size(), r.retire) != 0) return false;
        for (size_t i = 0; i < r.condition.size(); ++i)
            if (!r.condition[i].Accepte(mot[i])) return false;
        sortie.assign(r.ajoute);
        sortie.append(mot, r.retire.size(), std::u32string::npos);
    } else {
        if (mot.compare(n - r.retire.size(), r.retire.size(), r.retire) != 0) return false;
        // A suffix condition is aligned with the end of the word. With "y" removed, "ies" added
        // and the condition "[^aeiou]y", "city" is tested on "ty" and gives "cities", while "day"
        // fails on 'a'.
        const size_t debut = n - r.condition.size();
        for (size_t i = 0; i < r.condition.size(); ++i)
            if (!r.condition[i].Accepte(mot[debut + i])) return false;
        sortie.assign(mot, 0, n - r.retire.size());
        sortie.append(r.ajoute);
    }
    return true;
}

// Calls rappel for the stem itself, then for its forms with at most one prefix and two suffixes.
// The stem "lock" with a suffix "s" and a prefix "un", both crossable, gives lock, locks, unlocks
// and unlock, in that order. Two paths may lead to the same spelling: forms are not compared with
// each other.
void Affixes::Developpe(const EntreeDico& entree, const std::function<void(const FormeEngendree&)>& rappel) const {
    const std::vector<uint32_t>& F = entree.drapeaux;
    const bool racineIncomplete = Porte(F, besoinAffixe_) || Porte(F, seulEnCompose_);
    // Such an affix cannot stand alone on the stem; emet requires a second one beside it.
    auto incomplet = [&](const RegleAffixe* r) {
        return r && (Porte(r->suite, besoinAffixe_) || Porte(r->suite, seulEnCompose_));
    };
    auto circ = [&](const RegleAffixe* r) { return r && Porte(r->suite, circonfixe_); };
    std::string morpho;

    // p: prefix or null; s1, s2: suffixes (s2 applied after s1) or null.
    auto emet = [&](const std::u32string& forme, const RegleAffixe* p, const RegleAffixe* s1, const RegleAffixe* s2) {
        // The number of affixes decides whether a form may be given out: a stem that needs an
        // affix is not emitted bare. Rejected forms are still used as a base, since a further
        // affix may make them complete.
        const int n = (p ? 1 : 0) + (s1 ? 1 : 0) + (s2 ? 1 : 0);
        if (racineIncomplete && n == 0) return;
        if ((incomplet(p) || incomplet(s1) || incomplet(s2)) && n < 2) return;
        // Both sides of a circumfix must be present together: a marked prefix without a marked
        // suffix is dropped, and so is the reverse. Without any circumfix both sides are false and
        // the form passes.
        if (circ(p) != (circ(s1) || circ(s2))) return;
        morpho.clear();
        // The morphologies are joined in the fixed order prefix, first suffix, second suffix, with
        // one space between those that are not empty.
        for (const RegleAffixe* r : {p, s1, s2}) {
            if (r && !r->morphologie.empty()) {
                if (!morpho.empty()) morpho.push_back(' ');
                morpho += r->morphologie;
            }
        }
        rappel(FormeEngendree{forme, morpho, n});
    };
    // The shared empty list lets the function return a reference even for a number outside the
    // index, as when no rules are loaded.
    auto reglesDe = [&](uint32_t d) -> const std::vector<uint32_t>& {
        static const std::vector<uint32_t> kAucune;
        return d < reglesParDrapeau_.size() ? reglesParDrapeau_[d] : kAucune;
    };

    emet(entree.mot, nullptr, nullptr, nullptr);

    std::u32string w1, w2, w3;
    // Prefixes that may go on a suffixed form: the stem's own and those the suffixes license.
    auto prefixesSur = [&](const std::u32string& forme, const RegleAffixe* s1, const RegleAffixe* s2) {
        auto essaie = [&](uint32_t d) {
            for (uint32_t i : reglesDe(d)) {
                const RegleAffixe& p = regles_[i];
                // A prefix joins a suffixed form only if it and each suffix present come from
                // blocks marked Y; a single N is enough to rule it out.
                if (!p.prefixe || !p.produitCroise || !s1->produitCroise || (s2 && !s2->produitCroise)) continue;
                if (Applique(p, forme, w3)) emet(w3, &p, s1, s2);
            }
        };
        // The flags come from up to three lists, and one already tried from an earlier list is
        // skipped, or the same prefixed form would be emitted twice.
        for (uint32_t d : F) essaie(d);
        for (uint32_t d : s1->suite)
            if (!Porte(F, d)) essaie(d);
        if (s2) {
            for (uint32_t d : s2->suite)
                if (!Porte(F, d) && !Porte(s1->suite, d)) essaie(d);
        }
    };

    for (uint32_t d : F) {
        for (uint32_t i : reglesDe(d)) {
            const RegleAffixe& s = regles_[i];
            if (s.prefixe || !Applique(s, entree.mot, w1)) continue;
            const std::u32string forme1 = w1;
            emet(forme1, nullptr, &s, nullptr);
            // Only the flags of the first suffix license a second one, and those of the second are
            // not followed for a third, so that rules naming each other cannot loop.
            for (uint32_t d2 : s.suite) {
                for (uint32_t j : reglesDe(d2)) {
                    const RegleAffixe& s2 = regles_[j];
                    // The second suffix works on the form already made, so its removal and
                    // condition concern the end of forme1 and not that of the stem.
                    if (s2.prefixe || !Applique(s2, forme1, w2)) continue;
                    const std::u32string forme2 = w2;
                    emet(forme2, nullptr, &s, &s2);
                    prefixesSur(forme2, &s, &s2);
                }
            }
            // Placed outside the loop on second suffixes: the form with one suffix must receive
            // its prefixes even when that suffix continues with nothing.
            prefixesSur(forme1, &s, nullptr);
        }
    }

    // The stem's own suffixes are already combined with its prefixes above; what remains are forms
    // with a prefix alone and suffixes that only the prefix brings.
    for (uint32_t d : F) {
        for (uint32_t i : reglesDe(d)) {
            const RegleAffixe& p = regles_[i];
            if (!p.prefixe || !Applique(p, entree.mot, w1)) continue;
            emet(w1, &p, nullptr, nullptr);
            // Suffixes licensed by the prefix alone (the stem's own were paired above).
            for (uint32_t ds : p.suite) {
                if (Porte(F, ds)) continue;
                for (uint32_t j : reglesDe(ds)) {
                    const RegleAffixe& s = regles_[j];
                    if (s.prefixe || !s.produitCroise || !p.produitCroise || !Applique(s, entree.mot, w2)) continue;
                    // The suffix goes on the stem first and the prefix on the result, the same
                    // order as in prefixesSur, so the prefix condition is tested on the suffixed
                    // form.
                    if (Applique(p, w2, w3)) emet(w3, &p, &s, nullptr);
                }
            }
        }
    }
}

}  // namespace donnees
