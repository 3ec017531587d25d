/*
 * Loads the official and the added players files into one sorted table, searches it by name, club
 * and federation, and rewrites either file. ChargeFichierJoueurs reads the disk and hands both
 * texts to ChargeDepuisTextes, which converts, filters and sorts the lines, then builds table_,
 * the search forms in formes_ and the letter index that Plage uses. These three go together: the
 * same position means the same player, and the positions that a search returns hold only until the
 * next load. InstalleFichierFederal reloads by itself, whereas adding or deleting a player changes
 * the file and leaves the table as it was.
 */
#include "arbitrage/joueurs/fichier_joueurs.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <numeric>

#include "plateforme/cp1252.h"
#include "plateforme/fichiers.h"

namespace zozodurad {

namespace {

// The ligatures Æ, æ, Œ and œ, apart from the other letters because each becomes two letters in a
// search form.
constexpr unsigned char kAEMaj = 0xC6, kAEMin = 0xE6, kOEMaj = 0x8C, kOEMin = 0x9C;

// Base capital of a Windows-1252 letter, accents removed; 0 for a byte that is not a letter
// with a base (ligatures are handled by the caller).
char BaseMajuscule(unsigned char c) {
    if (c >= 'a' && c <= 'z') return char(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') return char(c);
    // Accented small letters lie 0x20 above their capitals: é, 0xE9, becomes 0xC9 and gives 'E'.
    // The division sign 0xF7 and ÿ, 0xFF, do not follow this rule, so they are left as they are.
    if (c >= 0xE0 && c != 0xF7 && c != 0xFF) c = static_cast<unsigned char>(c - 0x20);
    switch (c) {
    case 0xC0: case 0xC1: case 0xC2: case 0xC3: case 0xC4: case 0xC5: return 'A';
    case 0xC7: return 'C';
    case 0xC8: case 0xC9: case 0xCA: case 0xCB: return 'E';
    case 0xCC: case 0xCD: case 0xCE: case 0xCF: return 'I';
    case 0xD0: return 'D';
    case 0xD1: return 'N';
    case 0xD2: case 0xD3: case 0xD4: case 0xD5: case 0xD6: case 0xD8: return 'O';
    case 0xD9: case 0xDA: case 0xDB: case 0xDC: return 'U';
    case 0xDD: case 0x9F: case 0xFF: return 'Y';
    case 0x8A: case 0x9A: return 'S';
    case 0x8E: case 0x9E: return 'Z';
    default: return 0;
    }
}

// The accented capitals that a name of the added file (written by the import) may start with.
bool CapitaleAccentueeImport(unsigned char c) {
    static constexpr unsigned char kCapitales[] = {0xC7, 0xC4, 0xC5, 0xC9, 0xD6, 0xDC, 0xD1, 0xC1,
                                                   0xC2, 0xC0, 0xC3, 0xCA, 0xCB, 0xC8, 0xCD, 0xCE,
                                                   0xCF, 0xCC, 0xD3, 0xD4, 0xD2, 0xDA, 0xDB, 0xD9,
                                                   kAEMaj, kOEMaj};
    return std::find(std::begin(kCapitales), std::end(kCapitales), c) != std::end(kCapitales);
}

std::string Chemin(const std::string& dossier, const char* nom) {
    return plateforme::ResoutChemin(dossier + "/" + kDossierFede + "/" + nom);
}

// A players file is read whole, so a file far larger than 32000 players can take is refused
// before it is read.
constexpr uint64_t kTailleMaxFichierJoueurs = 16u << 20;

// The text is empty when the file is missing, too large or unreadable, so a caller must look at
// the flags to tell these from a file that really is empty.
struct TexteLu {
    bool trouve = false;
    bool tropGrand = false;
    int erreurLecture = 0;  // the file exists but could not be read (errno); its text is then empty
    std::string texte;
};

// The warning for a players file that exists but could not be read.
std::string MessageIllisible(const char* nom, int erreur) {
    return std::string("Le fichier « ") + nom + " » existe mais ne peut pas être lu : " +
           plateforme::RaisonEchecEcriture(erreur) + ".";
}

TexteLu LitTexteBrut(const std::string& chemin) {
    TexteLu r;
    const auto taille = plateforme::TailleFichier(chemin);
    if (!taille) return r;
    r.trouve = true;
    // The limit is 16 << 20 = 16777216 bytes, about 524 for each of 32000 players; a file of
    // exactly that size is still read.
    if (*taille > kTailleMaxFichierJoueurs) {
        r.tropGrand = true;
        return r;
    }
    // Cleared first, so that an error left by an earlier call is not reported for this file; EIO
    // stands in when the read fails without setting errno.
    errno = 0;
    auto octets = plateforme::LitFichier(chemin);
    if (!octets) {
        r.erreurLecture = errno != 0 ? errno : EIO;
        return r;
    }
    r.texte.assign(octets->begin(), octets->end());
    return r;
}

// The text of a players file in Windows-1252, whatever its writers' encodings, decided line by
// line (a file saved by a UTF-8 editor, or a UTF-8 line added to a Windows-1252 file, is
// converted, so that nothing of it is ever stored or shown garbled).
std::string LitTexte(const std::string& chemin, int* erreurLecture = nullptr) {
    // A missing file gives an empty text and error 0, which lets the first added player create the
    // file.
    TexteLu lu = LitTexteBrut(chemin);
    if (erreurLecture) *erreurLecture = lu.erreurLecture;
    return plateforme::LignesEnWindows1252(lu.texte).texte;
}

// Why a text is no players file (empty when it may be one): control bytes, or a line longer
// than any player's.
constexpr size_t kMaxLigneJoueur = 512;
std::string RefusFichierJoueurs(std::string_view texte) {
    // Only a mark at the very end is accepted; anywhere else the same byte counts as a control
    // byte.
    if (!texte.empty() && texte.back() == '\x1A') texte.remove_suffix(1);  // an old end-of-file mark
    size_t longueur = 0;
    for (char c : texte) {
        const auto o = static_cast<unsigned char>(c);
        if (o == '\n') {
            longueur = 0;
            continue;
        }
        // Bytes from 0x80 up pass, since they may be accented letters. A line of 512 bytes is
        // accepted and the 513th refuses the whole file; a carriage return counts, the line feed
        // does not.
        if ((o < 0x20 && o != '\r' && o != '\t') || o == 0x7F) return "n'est pas un fichier de joueurs (octets de contrôle)";
        if (++longueur > kMaxLigneJoueur)
            return "n'est pas un fichier de joueurs (ligne de plus de " + std::to_string(kMaxLigneJoueur) + " caractères)";
    }
    return {};
}

// An empty beginning matches any text, and the searches rely on it: an empty federation code or
// club filter lets everyone through. A text shorter than the beginning never matches.
bool DebutePar(std::string_view texte, std::string_view debut) {
    return texte.substr(0, debut.size()) == debut;
}

bool EgalSansCasse(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           plateforme::MinusculesWindows1252(a) == plateforme::MinusculesWindows1252(b);
}

// Leading decimal digits of a text; 0 when none. Bounded so that no value overflows.
int64_t ChiffresDeTete(std::string_view t) {
    // "12A3" gives 12, and "A12" gives 0.
    int64_t v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') break;
        v = v * 10 + (c - '0');
        if (v > 999999999) break;
    }
    return v;
}

// 1 + the larger of 9000000 and the largest licence of the added file's lines (every line, no
// acceptance test). The licence field holds 7 digits, so the number never goes past 9999999.
int LicenceSuivante(std::string_view ajoutes) {
    // A largest licence of 9000041 gives 9000042; a file with none above 9000000 gives 9000001.
    int64_t plusGrande = 9000000;
    for (std::string_view l : DecoupeLignes(ajoutes)) {
        Licencie e;
        DecoupeLigneJoueur(l, e);
        plusGrande = std::max(plusGrande, ChiffresDeTete(Champ(e.licence)));
    }
    return int(std::min<int64_t>(plusGrande + 1, 9999999));
}

// Replaces only the first occurrence of the key; a model without it comes back unchanged.
std::string Remplace(std::string modele, std::string_view cle, std::string_view valeur) {
    const size_t p = modele.find(cle);
    if (p != std::string::npos) modele.replace(p, cle.size(), valeur);
    return modele;
}

}  // namespace

int32_t LicenceNumerique(std::string_view licence) { return int32_t(ChiffresDeTete(licence)); }

// The pieces are views into the given text, which must outlive them. "A\r\n\nB" gives "A", "" and
// "B"; a final line feed adds no empty line, and an empty text gives no line at all.
std::vector<std::string_view> DecoupeLignes(std::string_view texte) {
    std::vector<std::string_view> lignes;
    size_t debut = 0;
    while (debut < texte.size()) {
        size_t fin = texte.find('\n', debut);
        const size_t suite = fin == std::string_view::npos ? texte.size() : fin + 1;
        if (fin == std::string_view::npos) fin = texte.size();
        size_t f = fin;
        if (f > debut && texte[f - 1] == '\r') --f;
        lignes.push_back(texte.substr(debut, f - debut));
        debut = suite;
    }
    return lignes;
}

// Stops at the first zero byte or at the field's width, so a field filled to its last byte is not
// read past its end. The view points into the field itself and follows its changes.
std::string_view Champ(const char* champ, size_t largeur) {
    return std::string_view(champ, strnlen(champ, largeur));
}

// The width must be at least 1. Zeroing the field first and copying at most width - 1 bytes leaves
// a terminator in place and no trace of a longer previous value; a text that is too long is cut
// without notice. The text must not lie in the field, which is erased before the copy.
void CopieChamp(char* champ, size_t largeur, std::string_view texte) {
    std::memset(champ, 0, largeur);
    if (!texte.empty()) std::memcpy(champ, texte.data(), std::min(texte.size(), largeur - 1));
}

// Applied both to the stored names and to the typed key, so that a plain byte comparison ignores
// case and accents: "Cœur é" becomes "COEUR E". Blanks, digits and signs stay as they are, and
// ligatures can make the result longer than the input.
std::string FormeRecherche(std::string_view cp1252) {
    std::string r;
    r.reserve(cp1252.size());
    for (char ch : cp1252) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == kAEMaj || c == kAEMin) {
            r += "AE";
        } else if (c == kOEMaj || c == kOEMin) {
            r += "OE";
        } else if (const char b = BaseMajuscule(c)) {
            r += b;
        } else {
            r += ch;
        }
    }
    return r;
}

namespace {

// The first eight ';' fields of a line (missing ones empty); returns how many the line has.
size_t DecoupeChamps(std::string_view ligne, std::string_view (&champs)[8]) {
    // Missing fields are empty only because the caller passes a fresh array: nothing is cleared
    // here. "AB;CD;12" returns 3; the count stops at 8, and whatever follows the eighth field is
    // ignored.
    size_t n = 0, debut = 0;
    while (n < 8) {
        const size_t p = ligne.find(';', debut);
        champs[n++] = ligne.substr(debut, p == std::string_view::npos ? std::string_view::npos : p - debut);
        if (p == std::string_view::npos) break;
        debut = p + 1;
    }
    return n;
}

}  // namespace

void DecoupeLigneJoueur(std::string_view ligne, Licencie& l) {
    std::string_view champs[8];
    const size_t n = DecoupeChamps(ligne, champs);
    // Surname and first name are joined into one name: "AB;CD;12" gives "AB CD". A line without
    // any semicolon keeps its text without the added blank. The fourth field is read by nobody
    // here, and each field is cut to the width of its place in the record.
    std::string nom(champs[0]);
    if (n >= 2) {
        nom += ' ';
        nom += champs[1];
    }
    CopieChamp(l.nom, nom);
    CopieChamp(l.licence, champs[2]);
    CopieChamp(l.serie, champs[4]);
    CopieChamp(l.club, champs[5]);
    CopieChamp(l.champ7, champs[6]);
    CopieChamp(l.fede, champs[7]);
}

bool LigneJoueurAcceptee(std::string_view ligne, bool fichierAjoutes) {
    // Tested first because the next line reads the first byte. It also lets EcritJoueurAjoute test
    // a name alone by adding six semicolons: any name then passes this test, and its first letter
    // decides.
    if (ligne.size() < 6) return false;
    const auto c = static_cast<unsigned char>(ligne[0]);
    if (c >= 'A' && c <= 'Z') return true;
    return fichierAjoutes && CapitaleAccentueeImport(c);
}

FichiersJoueurs::FichiersJoueurs(std::string dossierProgramme) : dossier_(std::move(dossierProgramme)) {}

std::string FichiersJoueurs::CheminJoueurs() const { return Chemin(dossier_, kNomFichierJoueurs); }
std::string FichiersJoueurs::CheminAjoutes() const { return Chemin(dossier_, kNomFichierAjoutes); }

ResultatChargement FichiersJoueurs::ChargeFichierJoueurs() {
    const TexteLu federal = LitTexteBrut(CheminJoueurs());
    // A failure here returns before the table is touched, so the players of an earlier load stay
    // in it; only present_ changes, which makes the searches stop filtering by federation.
    if (!federal.trouve) {
        present_ = false;
        return {false, "Aucun fichier « Joueurs.csv » trouvé !\n\r\rVeuillez faire une mise à jour"};
    }
    // An existing file that cannot be read is no missing file: an update would replace it.
    if (federal.erreurLecture) {
        present_ = false;
        return {false, MessageIllisible(kNomFichierJoueurs, federal.erreurLecture)};
    }
    const std::string cheminAjoutes = CheminAjoutes();
    const TexteLu ajoutes = LitTexteBrut(cheminAjoutes);
    // Created empty only when missing: one that cannot be read keeps its players, left out of the table.
    if (!ajoutes.trouve) plateforme::EcritFichierAtomique(cheminAjoutes, std::string_view());
    // A file that is too large counts as empty, and the other one is still loaded.
    ResultatChargement r = ChargeDepuisTextes(federal.tropGrand ? std::string_view() : federal.texte,
                                              ajoutes.tropGrand ? std::string_view() : ajoutes.texte, true);
    for (const auto& [lu, nom] : {std::pair{&federal, kNomFichierJoueurs}, std::pair{&ajoutes, kNomFichierAjoutes}})
        if (lu->tropGrand)
            r.message += std::string(r.message.empty() ? "" : "\n\n") + "Le fichier « " + nom +
                         " » est bien trop grand pour un fichier de joueurs : aucun joueur n'en est chargé.";
    // Only a warning: the official players are loaded and ok stays true, so a caller has to show
    // the message even on success.
    if (ajoutes.erreurLecture)
        r.message += std::string(r.message.empty() ? "" : "\n\n") + MessageIllisible(kNomFichierAjoutes, ajoutes.erreurLecture) +
                     "\nLes joueurs ajoutés ne sont pas chargés, et aucun joueur ne peut y être ajouté ni supprimé.";
    return r;
}

ResultatChargement FichiersJoueurs::ChargeDepuisTextes(std::string_view federal, std::string_view ajoutes,
                                                       bool federalPresent) {
    present_ = federalPresent;
    ResultatChargement r{true, {}};
    // Either file, or some of its lines, may come from a UTF-8 editor: converted. A file that is not text at all is
    // left out, with a message, instead of loading its bytes as players.
    std::string federalLu = plateforme::LignesEnWindows1252(federal).texte;
    std::string ajoutesLu = plateforme::LignesEnWindows1252(ajoutes).texte;
    for (auto [texte, nom] : {std::pair{&federalLu, kNomFichierJoueurs}, std::pair{&ajoutesLu, kNomFichierAjoutes}}) {
        const std::string refus = RefusFichierJoueurs(*texte);
        if (refus.empty()) continue;
        // Emptying the text drops this file only; the load goes on with the other one and still
        // succeeds.
        texte->clear();
        r.message += std::string(r.message.empty() ? "" : "\n\n") + "Le fichier « " + nom + " » " + refus +
                     " : aucun joueur n'en est chargé.";
    }
    // The views now point to the converted copies, and so will those in lignes. The copies live
    // until the end of this method, by which time DecoupeLigneJoueur has copied the fields into
    // table_.
    federal = federalLu;
    ajoutes = ajoutesLu;
    std::vector<std::string_view> lignes;
    bool tropDeLignes = false;
    // Takes the acceptable lines of one text and returns how many it took. The limit is shared by
    // both files.
    auto prend = [&](std::string_view texte, bool fichierAjoutes) {
        int pris = 0;
        for (std::string_view l : DecoupeLignes(texte)) {
            if (!LigneJoueurAcceptee(l, fichierAjoutes)) continue;
            if (lignes.size() >= size_t(kMaxLicencies)) {
                // Set only when an acceptable line finds no room, so a table that is exactly full
                // gives no warning.
                tropDeLignes = true;
                break;
            }
            lignes.push_back(l);
            ++pris;
        }
        return pris;
    };
    // The official file goes first, so at the limit it is the added players who are left out.
    nbOfficiels_ = prend(federal, false);
    nbAjoutes_ = prend(ajoutes, true);
    if (tropDeLignes)
        r.message += std::string(r.message.empty() ? "" : "\n\n") + "Les fichiers des joueurs contiennent plus de 32000 joueurs : seuls les 32000 "
                    "premiers sont chargés.";

    // Sorted by the whole line, case and accents aside first, as a sorted list box orders it.
    std::vector<std::string> cles(lignes.size());
    for (size_t i = 0; i < lignes.size(); ++i) cles[i] = FormeRecherche(lignes[i]);
    // Positions are sorted rather than lines, so that keys and lines keep matching through the
    // same number. Since an accepted line starts with a letter, the players of one initial end up
    // side by side, which the index needs.
    std::vector<int> ordre(lignes.size());
    std::iota(ordre.begin(), ordre.end(), 0);
    std::stable_sort(ordre.begin(), ordre.end(), [&](int a, int b) {
        if (const int c = cles[size_t(a)].compare(cles[size_t(b)])) return c < 0;
        // Same letters: accents, then case, decide.
        const std::string la = plateforme::MinusculesWindows1252(lignes[size_t(a)]);
        const std::string lb = plateforme::MinusculesWindows1252(lignes[size_t(b)]);
        if (la != lb) return la < lb;
        // Identical lines compare as equal and the stable sort keeps their order, an official one
        // before an added one; duplicates are not merged.
        return lignes[size_t(a)] < lignes[size_t(b)];
    });

    table_.assign(lignes.size(), Licencie{});
    formes_.assign(lignes.size(), {});
    for (size_t i = 0; i < ordre.size(); ++i) {
        DecoupeLigneJoueur(lignes[size_t(ordre[i])], table_[i]);
        // Made from the stored name, already cut to its field, and not from the line, so a search
        // sees exactly what the table shows.
        formes_[i] = FormeRecherche(Champ(table_[i].nom));
    }
    // The next licence comes from all the lines of the added text, even those that the table had
    // no room for.
    prochaineLicence_ = nbAjoutes_ > 0 ? LicenceSuivante(ajoutes) : kPremiereLicenceAjout;
    ConstruitIndex();
    ajoutsEnAttente_ = false;
    RepereFederations(federal);
    return r;
}

// Needs formes_ filled and sorted by initial. Each letter gets the position of its first player.
void FichiersJoueurs::ConstruitIndex() {
    // By the first letter of the search form, so that a name the import added with an accented
    // capital sits with its plain letter.
    std::array<bool, 26> vu{};
    index_.fill(0);
    for (size_t i = 0; i < formes_.size(); ++i) {
        const char c = formes_[i].empty() ? 0 : formes_[i][0];
        if (c < 'A' || c > 'Z') continue;
        if (!vu[size_t(c - 'A')]) {
            vu[size_t(c - 'A')] = true;
            index_[size_t(c - 'A')] = int32_t(i);
        }
    }
    const int n = NbLicencies();
    // Goes backwards so that a letter without players takes the start of the next one, which makes
    // its range empty. With players 0 to 2 under A and 3 to 4 under C, B gets 3, like C, and the
    // letters from D to Z get 5.
    for (int c = 25; c >= 0; --c)
        if (!vu[size_t(c)]) index_[size_t(c)] = c == 25 ? n : index_[size_t(c + 1)];
}

// Reads the official text itself rather than the table, so lines that were skipped or had no room
// count as well.
void FichiersJoueurs::RepereFederations(std::string_view federal) {
    fedeAvecCode_.fill(false);
    for (std::string_view l : DecoupeLignes(federal)) {
        // Fields 6 (club) and 8 (federation), cut to their widths as the split does.
        std::string_view champs[8];
        // The array is declared inside the loop, so a short line cannot inherit the fields of the
        // one before.
        DecoupeChamps(l, champs);
        std::string_view club = champs[5].substr(0, sizeof(Licencie::club) - 1);
        std::string_view fede = champs[7].substr(0, sizeof(Licencie::fede) - 1);
        club = club.substr(0, club.find('\0'));
        fede = fede.substr(0, fede.find('\0'));
        // A club code of one or two characters does not count: "AB" marks nothing, "ABC" marks its
        // federation.
        if (club.size() <= 2) continue;
        for (size_t f = 0; f < kFederations.size(); ++f)
            if (fede == kFederations[f]) fedeAvecCode_[f] = true;
    }
}

// Answers from the last load; a federation that is not in kFederations gives false.
bool FichiersJoueurs::FedeAvecCodeClub(std::string_view fede) const {
    for (size_t f = 0; f < kFederations.size(); ++f)
        if (fede == kFederations[f]) return fedeAvecCode_[f];
    return false;
}

// Gives the first position and the one after the last for the key's initial. The key must already
// be a search form; an empty one, or one that starts with anything but a letter, gets the whole
// table.
std::pair<int, int> FichiersJoueurs::Plage(std::string_view cle) const {
    if (cle.empty() || cle[0] < 'A' || cle[0] > 'Z') return {0, NbLicencies()};
    const int c = cle[0] - 'A';
    return {index_[size_t(c)], c == 25 ? NbLicencies() : index_[size_t(c + 1)]};
}

// Entries are positions in table_, in table order. A filter of a single character from the two
// list callers gives an unlimited list with a caption; otherwise the list is limited and goes from
// the narrowest filter to the widest until something is found.
ResultatRecherche FichiersJoueurs::ListeJoueurs(Appelant appelant, std::string_view texte,
                                                const ContexteRechercheJoueurs& ctx) const {
    ResultatRecherche r;
    const int num = static_cast<int>(appelant);
    if (ctx.inscriptionsFigees && num <= 3) {
        // Tells the caller that the search was not made, as opposed to one that found nobody.
        r.ignoree = true;
        return r;
    }
    const bool avecBouton = appelant == Appelant::Individuel || appelant == Appelant::Paires;
    if (avecBouton) {
        const size_t espace = texte.find(' ');
        // At least one character must follow the first blank: "AB C" offers the button, "AB " does
        // not.
        r.boutonNouveau = ctx.editModifie && espace != std::string_view::npos && espace + 1 < texte.size();
        r.texteBouton = "Ajouter\n" + (r.boutonNouveau ? std::string(texte) : std::string(" ")) + "\nau fichier";
    }
    std::string cle = FormeRecherche(texte);
    auto correspond = [&](int i) { return DebutePar(formes_[size_t(i)], cle); };
    auto club = [&](int i) { return Champ(table_[size_t(i)].club); };

    if ((appelant == Appelant::ListeClub || appelant == Appelant::ListeFichier) && ctx.filtreClub.size() == 1) {
        const bool ajoutes = ctx.filtreClub == "-";
        // With the window on screen, an empty text lists the names in A instead of the whole file.
        if (cle.empty() && !ajoutes && ctx.fenetreVisible) cle = "A";
        if (!cle.empty()) {
            const auto [debut, fin] = Plage(cle);
            for (int i = debut; i < fin; ++i)
                if (correspond(i) && (!ajoutes || DebutePar(club(i), "-"))) r.entrees.push_back(i);
            const std::string n = std::to_string(r.entrees.size());
            // The typed text is in Windows-1252, while the captions are in UTF-8.
            const std::string t = plateforme::VersUtf8(cle == "A" && texte.empty() ? std::string_view("A") : texte);
            std::string modele;
            if (!ajoutes)
                modele = r.entrees.size() >= 2 ? "Liste partielle du fichier officiel des %d noms commençant par « %s »"
                                               : "Liste partielle du fichier officiel. %d nom commençant par « %s »";
            else
                modele = r.entrees.size() >= 2 ? "Liste partielle des %d joueurs ajoutés commençant par « %s »"
                                               : "Liste partielle du fichier des joueurs ajoutés. %d nom commençant par « %s »";
            // The count goes in first, so a typed text that contains "%d" cannot be taken for its
            // place.
            r.legende = Remplace(Remplace(modele, "%d", n), "%s", t);
        } else if (!ajoutes) {
            for (int i = 0; i < NbLicencies(); ++i) r.entrees.push_back(i);
            r.legende = Remplace("Liste complète des %d joueurs du fichier officiel", "%d", std::to_string(nbOfficiels_));
        } else {
            for (int i = 0; i < NbLicencies(); ++i)
                if (DebutePar(club(i), "-")) r.entrees.push_back(i);
            r.legende = nbAjoutes_ >= 2 ? Remplace("Liste complète des %d joueurs ajoutés", "%d", std::to_string(nbAjoutes_))
                                        : "Liste complète des joueurs ajoutés";
        }
        return r;
    }

    // The club list stops at the club's player count, a negative one counting as 0; other callers
    // stop at the fixed limit.
    const size_t limite = appelant == Appelant::ListeClub ? size_t(std::max(0, ctx.nbJoueursClub)) : size_t(kLimiteLignes);
    std::string filtre = ctx.filtreClub;
    // The club filter is dropped once the key is precise enough: "ABCDE" keeps it, "ABCDEF" or "AB
    // " searches every club. The emptiness test protects the call to back().
    if (cle.size() > 5 || (!cle.empty() && cle.back() == ' ') || DebutePar(filtre, "-")) filtre.clear();
    // Without the official file, the federation is not looked at.
    auto fedeOk = [&](int i) { return !present_ || DebutePar(Champ(table_[size_t(i)].fede), ctx.codeFede); };

    // No fallback here: if nobody passes the filter, the list stays empty. With clubEstFede,
    // players whose club code has fewer than two characters are also taken.
    if (cle.empty()) {
        for (int i = 0; i < NbLicencies() && r.entrees.size() < limite; ++i) {
            if (filtre.empty()) {
                r.entrees.push_back(i);
            } else if ((DebutePar(club(i), filtre) || (club(i).size() < 2 && ctx.clubEstFede)) && fedeOk(i)) {
                r.entrees.push_back(i);
            }
        }
        return r;
    }
    // Copied into plain variables because the lambda below uses them, and a structured binding
    // cannot be captured before C++20.
    const auto plage = Plage(cle);
    const int debut = plage.first, fin = plage.second;
    auto parcours = [&](std::string_view f) {
        for (int i = debut; i < fin && r.entrees.size() < limite; ++i)
            if (correspond(i) && DebutePar(club(i), f) && fedeOk(i)) r.entrees.push_back(i);
    };
    // First the club, then, for game types 1 to 3, the committee code if the club gave nobody.
    if (!filtre.empty()) {
        parcours(filtre);
        if (r.entrees.empty() && ctx.typePartie >= 1 && ctx.typePartie <= 3 && !ctx.codeComite.empty())
            parcours(ctx.codeComite);
    }
    // Last resort, and the only pass when there is no filter: the name alone decides, whatever the
    // club or the federation.
    if (r.entrees.empty())
        for (int i = debut; i < fin && r.entrees.size() < limite; ++i)
            if (correspond(i)) r.entrees.push_back(i);
    return r;
}

// Case is ignored. Without the official file only the club is compared; a two-character club code
// counts the whole federation; otherwise club and federation must both match.
int FichiersJoueurs::CompteJoueursClub(std::string_view club, std::string_view fede) const {
    int n = 0;
    for (const Licencie& e : table_) {
        if (!present_) {
            n += EgalSansCasse(Champ(e.club), club);
        } else if (club.size() == 2) {
            n += EgalSansCasse(Champ(e.fede), fede);
        } else {
            n += EgalSansCasse(Champ(e.club), club) && EgalSansCasse(Champ(e.fede), fede);
        }
    }
    return n;
}

// Exact comparison, case and accents included; the first match in table order wins, and -1 means
// none. Since stored names lose their final blanks here, a name passed with one is never found.
int FichiersJoueurs::ChercheLicencie(std::string_view nom) const {
    for (int i = 0; i < NbLicencies(); ++i) {
        std::string_view n = Champ(table_[size_t(i)].nom);
        // An added player's name carries the blank that its empty first-name field leaves.
        while (!n.empty() && n.back() == ' ') n.remove_suffix(1);
        if (n == nom) return i;
    }
    return -1;
}

// The checks all come before the write, so a refused candidate leaves the current file as it is.
ResultatChargement FichiersJoueurs::InstalleFichierFederal(const std::string& cheminCandidat) {
    const TexteLu lu = LitTexteBrut(cheminCandidat);
    if (!lu.trouve || lu.erreurLecture)
        return {false, "Le fichier « " + cheminCandidat + " » ne peut pas être lu."};
    if (lu.tropGrand)
        return {false, "Le fichier « " + cheminCandidat +
                           " » est bien trop grand pour un fichier de joueurs : le fichier actuel est conservé."};
    // Installed in Windows-1252 whatever the candidate's encoding.
    const std::string texte = plateforme::LignesEnWindows1252(lu.texte).texte;
    if (const std::string refus = RefusFichierJoueurs(texte); !refus.empty())
        return {false, "Le fichier « " + cheminCandidat + " » " + refus + " : le fichier actuel est conservé."};
    // Lines with their ends, as the candidate holds them.
    std::vector<std::string_view> lignes;
    for (size_t debut = 0; debut < texte.size();) {
        const size_t p = texte.find('\n', debut);
        const size_t fin = p == std::string::npos ? texte.size() : p + 1;
        lignes.push_back(std::string_view(texte).substr(debut, fin - debut));
        debut = fin;
    }
    auto sansFin = [](std::string_view l) {
        while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.remove_suffix(1);
        return l;
    };
    constexpr const char* kMauvaisFormat = "Le fichier n'est pas au format attendu !";
    for (size_t i = 0; i < lignes.size(); ++i)
        if (sansFin(lignes[i]).size() > kMaxLigneCandidat)
            return {false, std::string(kMauvaisFormat) + "\n(ligne " + std::to_string(i + 1) +
                               " : plus de 127 caractères)"};
    // Only the first line that starts with a capital is checked for its 7 semicolons, that is 8
    // fields; title lines before it are passed over.
    for (std::string_view l : lignes) {
        if (l.size() > 1 && l[0] >= 'A' && l[0] <= 'Z') {
            if (std::count(l.begin(), l.end(), ';') != 7) return {false, kMauvaisFormat};
            break;
        }
    }
    std::string sortie;
    int joueurs = 0;
    for (std::string_view l : lignes) {
        if (sansFin(l).empty()) continue;  // blank lines are dropped
        // The line keeps its own ending, whatever it is. Lines that hold no player are copied as
        // well, but do not count towards the total tested below.
        sortie += l;
        joueurs += LigneJoueurAcceptee(sansFin(l), false);
    }
    if (joueurs == 0)
        return {false, "Le fichier ne contient aucun joueur : le fichier actuel est conservé."};
    const std::string cible = CheminJoueurs();
    plateforme::CreeDossiers(dossier_ + "/" + kDossierFede);
    if (!plateforme::EcritFichierAtomique(cible, sortie))
        return {false, plateforme::MessageEchecEcriture(cible, plateforme::DerniereErreurEcriture()) +
                           "\nLe fichier actuel est conservé."};
    // The new file is already in place at this point, so a failure of the reload does not bring
    // the old one back.
    ResultatChargement r = ChargeFichierJoueurs();
    if (!r.ok) return r;
    // A warning of the load (more players than the table holds) is told with the success.
    return {true, "Le fichier a été transféré avec succés !" + (r.message.empty() ? std::string() : "\n\n" + r.message)};
}

ResultatChargement FichiersJoueurs::EcritJoueurAjoute(std::string_view nom, int licence, std::string_view serie,
                                                      std::string_view club, std::string_view fede) {
    // A semicolon would shift the fields after it, and a line break would split the player in two.
    for (std::string_view champ : {nom, serie, club, fede})
        if (champ.find_first_of(";\r\n") != std::string_view::npos)
            return {false, "Un nom ne peut pas contenir de point-virgule (« ; ») : corrigez-le avant de "
                           "l'ajouter au fichier."};
    // The loading refuses a file holding control bytes: one such name would leave out every player.
    for (std::string_view champ : {nom, serie, club, fede})
        for (char c : champ)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                return {false, "Un nom ne peut pas contenir de caractère de contrôle : corrigez-le avant de "
                               "l'ajouter au fichier."};
    if (nom.empty()) return {false, "Le nom du joueur est vide."};
    // A line that the loading would skip would leave the player out of the table for good.
    if (!LigneJoueurAcceptee(std::string(nom) + ";;;;;;", true))
        return {false, "Le nom doit commencer par une lettre majuscule : corrigez-le avant de l'ajouter au fichier."};
    const std::string chemin = CheminAjoutes();
    int erreurLecture = 0;
    std::string texte = LitTexte(chemin, &erreurLecture);
    // Rewritten whole: without its players, the file would lose them.
    if (erreurLecture) return {false, MessageIllisible(kNomFichierAjoutes, erreurLecture) + "\nLe joueur n'est pas ajouté."};
    // Closes a last line left without an ending; otherwise the new player would be glued to it.
    if (!texte.empty() && texte.back() != '\n') texte += "\r\n";
    // Eight fields in the order that DecoupeLigneJoueur reads: "AB;;9000001;;S;C;;F" gives name,
    // licence, series, club and federation, with the first name and the fourth and seventh fields
    // empty.
    texte += std::string(nom) + ";;" + std::to_string(licence) + ";;" + std::string(serie) + ";" +
             std::string(club) + ";;" + std::string(fede) + "\r\n";
    plateforme::CreeDossiers(dossier_ + "/" + kDossierFede);
    if (!plateforme::EcritFichierAtomique(chemin, texte))
        return {false, plateforme::MessageEchecEcriture(chemin, plateforme::DerniereErreurEcriture()) +
                           "\nLe joueur n'est pas ajouté."};
    // Moves on only once the file is written, so a failed addition uses up no number and two
    // additions before a reload get different ones.
    ++prochaineLicence_;
    return {true, {}};
}

ResultatChargement FichiersJoueurs::SupprimeJoueurAjoute(std::string_view licence) {
    // An empty licence would match the first line that has none and delete it.
    if (licence.empty()) return {false, {}};
    const std::string chemin = CheminAjoutes();
    int erreurLecture = 0;
    const std::string texte = LitTexte(chemin, &erreurLecture);
    if (erreurLecture) return {false, MessageIllisible(kNomFichierAjoutes, erreurLecture) + "\nLe joueur n'est pas supprimé."};
    std::string sortie;
    bool supprime = false;
    for (std::string_view l : DecoupeLignes(texte)) {
        // Only the first line with this licence goes; once it is found, the others are copied
        // without being split.
        if (!supprime) {
            Licencie e;
            DecoupeLigneJoueur(l, e);
            if (Champ(e.licence) == licence) {
                supprime = true;
                continue;
            }
        }
        // Every line kept is written back with "\r\n", whatever ending it had.
        sortie += l;
        sortie += "\r\n";
    }
    // Nothing was found, so the file is not rewritten; the empty message tells this case from a
    // failure.
    if (!supprime) return {false, {}};
    if (!plateforme::EcritFichierAtomique(chemin, sortie))
        return {false, plateforme::MessageEchecEcriture(chemin, plateforme::DerniereErreurEcriture()) +
                           "\nLe joueur n'est pas supprimé."};
    return {true, {}};
}

// Computed again from the file on disk, so it takes in additions and deletions that the table does
// not show yet.
void FichiersJoueurs::ProchaineLicenceAjout() { prochaineLicence_ = LicenceSuivante(LitTexte(CheminAjoutes())); }

}  // namespace zozodurad
