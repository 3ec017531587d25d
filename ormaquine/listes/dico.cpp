/*
 * Turns compressed word graphs into flat sorted word vectors with letter masks, attaches the side
 * files to them and answers lookups by word or definition number. Names are recorded first without
 * reading anything; a load then walks the graph of each name, reads its side files against the
 * word count just found, and merges the lists when several are held. Lookups go from an index in
 * the merged words to the list's own word number, then to a fixed-size record in memory or in a
 * file kept open. Every load starts by emptying the previous state, so spans and references taken
 * from it must not be kept across one.
 */
#include "ormaquine/listes/dico.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <new>

#include "ormaquine/listes/accents.h"
#include "ormaquine/listes/listes_triees.h"
#include "outils/definitions.h"
#include "outils/fichiers_installes.h"
#include "outils/graphe.h"
#include "plateforme/fichiers.h"

namespace ormaquine {

namespace {

using brouillage::GroupeEdition;
using brouillage::SchemaListe;

// The complete LXD8 entry must stay last: EditionDuNom returns the last row for a name that
// matches no earlier one. The final flag picks the column of kFichiersRoles, which is how two rows
// can share one folder and still read different side files.
constexpr EditionListe kEditions[] = {
    {"LXD8S", "LXD 8 sans conjugaisons", fichiers_installes::kCheminListeSansConjugaison.data(),
     fichiers_installes::kDossierListes, SchemaListe::Editions7et8,
     GroupeEdition::Edition8, true},
    {"LXD7S", "LXD 7 sans conjugaisons", "Razuvir/LXD7 Sans Conjugaison.dwl", "Razuvir/LXD7",
     SchemaListe::Editions7et8, GroupeEdition::Edition7, true},
    {"LXD6S", "LXD 6 sans conjugaisons", "Razuvir/LXD6/Razuvir.009", "Razuvir/LXD6", SchemaListe::Edition6,
     GroupeEdition::Edition6, true},
    {"LXD5S", "LXD 5 sans conjugaisons", "Razuvir/LXD5/Razuvir.009", "Razuvir/LXD5", SchemaListe::Aucun,
     GroupeEdition::Editions3a5, true},
    {"LXD4S", "LXD 4 sans conjugaisons", "Razuvir/LXD4/Razuvir.009", "Razuvir/LXD4", SchemaListe::Aucun,
     GroupeEdition::Editions3a5, true},
    {"LXD3S", "LXD 3 sans conjugaisons", "Razuvir/LXD3/Razuvir.009", "Razuvir/LXD3", SchemaListe::Aucun,
     GroupeEdition::Editions3a5, true},
    {"LXD7", "LXD 7 complet", "Razuvir/LXD7 Complet.dwl", "Razuvir/LXD7", SchemaListe::Editions7et8,
     GroupeEdition::Edition7, false},
    {"LXD6", "LXD 6 complet", "Razuvir/LXD6/Razuvir.001", "Razuvir/LXD6", SchemaListe::Edition6,
     GroupeEdition::Edition6, false},
    {"LXD5", "LXD 5 complet", "Razuvir/LXD5/Razuvir.001", "Razuvir/LXD5", SchemaListe::Aucun,
     GroupeEdition::Editions3a5, false},
    {"LXD4", "LXD 4 complet", "Razuvir/LXD4/Razuvir.001", "Razuvir/LXD4", SchemaListe::Aucun,
     GroupeEdition::Editions3a5, false},
    {"LXD3", "LXD 3 complet", "Razuvir/LXD3/Razuvir.001", "Razuvir/LXD3", SchemaListe::Aucun,
     GroupeEdition::Editions3a5, false},
    {"LXD8", "LXD 8 complet", fichiers_installes::kCheminListeComplete.data(), fichiers_installes::kDossierListes,
     SchemaListe::Editions7et8,
     GroupeEdition::Edition8, false},
};
constexpr size_t kNbEditions = std::size(kEditions);

// Side file names by role: complete list, list without conjugations.
constexpr const char* kFichiersRoles[kNbRoles][2] = {
    {fichiers_installes::kAccentsComplet, fichiers_installes::kAccentsSansConjugaison},                // RoleAccents
    {fichiers_installes::kTextesDefinitions, fichiers_installes::kTextesDefinitions},                  // RoleTextes
    {fichiers_installes::kEntreesComplet, fichiers_installes::kEntreesSansConjugaison},                // RoleEntrees
    {fichiers_installes::kPositionsDefinitions, fichiers_installes::kPositionsDefinitions},            // RolePositions
    {fichiers_installes::kNumerosComplet, fichiers_installes::kNumerosSansConjugaison},                // RoleNumeros
    {fichiers_installes::kFichesDefinitions, fichiers_installes::kFichesDefinitions},                  // RoleFiches
};
// Record size by role, which turns a file size into its Taille.
constexpr uint64_t kUnitesRoles[kNbRoles] = {kTailleAccentsMot, 1, 1, 4, 4, kTailleFicheDefinition};
// The load order of the side files.
constexpr Role kOrdreChargement[kNbRoles] = {RoleAccents, RoleTextes, RolePositions, RoleNumeros, RoleFiches,
                                             RoleEntrees};

constexpr const char* kMessageChargement = "Une erreur est survenue lors du chargement du fichier ";
constexpr const char* kMessageMemoire = "Mémoire insuffisante pour la lecture du fichier ";
constexpr size_t kMaxPhonetique = 39;  // the bracketed part's buffer holds 40 bytes
// Only sizes a reservation. Too low a figure costs a reallocation and too high a figure leaves
// capacity unused; the words loaded are the same.
constexpr size_t kMotsParNoeudPrevus = 4;

// Rounds down and caps at INT32_MAX, so a huge file can't wrap to a negative count. With 4-byte
// records, 4003 bytes give 1000 and the last 3 bytes are not counted.
int32_t TailleEnRecords(uint64_t octets, uint64_t unite) {
    const uint64_t n = octets / unite;
    return n > static_cast<uint64_t>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(n);
}

}  // namespace

// --- Editions.

std::string EditionListe::FichierRole(Role role) const {
    // The role indexes the table unchecked, so it must be one of the six Role values.
    return std::string(dossier) + "/" + kFichiersRoles[role][sansConjugaisons ? 1 : 0];
}

std::span<const EditionListe> Editions() { return kEditions; }

const EditionListe& EditionDuNom(std::string_view nom) {
    // Stops before the last row, since the fallback returns that one anyway. The comparison is
    // exact: "lxd7" matches nothing here and gets the complete LXD8 list.
    for (size_t i = 0; i + 1 < kNbEditions; ++i)
        if (kEditions[i].nom == nom) return kEditions[i];
    return kEditions[kNbEditions - 1];
}

// Tests all the rows, the last included, so a real "LXD8" can be told from a name that
// EditionDuNom would merely send there by default.
bool EstNomEdition(std::string_view nom) {
    for (const EditionListe& e : kEditions)
        if (e.nom == nom) return true;
    return false;
}

// A is bit 6 and Z is bit 31; a repeated letter sets its bit once. "ABA" gives bits 6 and 7, that
// is 0xC0. ChargeListe builds the same layout from the graph, so the two must change together.
uint32_t MasqueLettres(std::string_view mot) {
    uint32_t masque = 0;
    for (char c : mot)
        if (c >= 'A' && c <= 'Z') masque |= 1u << (c - 'A' + 6);
    return masque;
}

// --- Dico.

Dico::Dico(std::string dossierInstall) : dossierInstall_(std::move(dossierInstall)) {}

Dico::~Dico() = default;

// Takes effect at the next load: the names change at once, while the loaded slots stay as they
// were until ChargeListes rebuilds them.
int32_t Dico::AjouteListe(std::string nom, const std::string& chemin) {
    if (nbListes_ >= kMaxListes) return -1;
    // Done before the duplicate test, so "LXD" added after "LXD8" is refused with -2.
    if (nom == "LXD") nom = "LXD8";
    for (const std::string& n : noms_)
        if (CompareSansCasse(n, nom) == 0) return -2;
    // With a path, a name that is no edition passes; the load then resolves it through
    // EditionDuNom to the complete LXD8 list.
    if (chemin.empty() && !EstNomEdition(nom)) return -3;
    // An empty name given with a path counts towards the ten but adds no name, and so makes no
    // slot at load time.
    if (!nom.empty()) InsereTrie(noms_, nom);
    if (!chemin.empty()) InsereTrie(chemins_, chemin);
    ++nbListes_;
    return 0;
}

// Stops at the first list that fails; the names after it are not tried. With no name held it
// returns 0, leaving everything empty. Damaged or unreadable side files don't change the result:
// they only add to avertissements_.
int32_t Dico::ChargeListes(bool memoireMinimale) {
    messageErreur_.clear();
    listeEnEchec_ = {};
    avertissements_.clear();
    mots_.clear();
    // Clearing keeps the capacity; shrinking asks for the memory back before the new lists need
    // theirs.
    masquesLettres_.clear();
    masquesLettres_.shrink_to_fit();
    NumerosDefinitionsReponses.clear();
    NumerosDefinitionsReponses.shrink_to_fit();
    // Destroying the slots also closes the side files that a minimal-memory load left open.
    listes_.clear();
    const size_t n = noms_.size();
    if (n == 0) return 0;
    const bool seule = n == 1;
    for (size_t i = 0; i < n; ++i) {
        Liste liste;
        liste.edition = &EditionDuNom(noms_[i]);
        // Set before the list is read, so it becomes 0 even if this load fails. ListeDuSlot then
        // finds no such slot and lookups report nothing.
        if (listeCourante_ == -1) listeCourante_ = static_cast<int32_t>(i);
        if (surChargement_) surChargement_("Chargement en cours ... " + std::string(liste.edition->affichage));
        const int32_t code = ChargeListe(liste, seule, memoireMinimale);
        if (code != 0) {
            listeEnEchec_ = liste.edition->affichage;
            // A single list writes straight into mots_, so the words gathered before the failure
            // are dropped here. With several, the failing list was not yet added to listes_, and
            // merging makes the earlier ones usable.
            if (seule) {
                mots_.clear();
                masquesLettres_.clear();
            } else {
                FusionneListes();
            }
            return code;
        }
        // Added only once complete, so a slot in listes_ has its words and the side data that
        // could be read.
        listes_.push_back(std::move(liste));
    }
    if (!seule) FusionneListes();
    return 0;
}

// Reads and unscrambles the graph, walks it to list the words, then loads the side files. `seule`
// decides where words go: straight into mots_ with their masks, or into the list's own vector
// until FusionneListes takes them.
int32_t Dico::ChargeListe(Liste& liste, bool seule, bool memoireMinimale) {
    const std::string chemin =
        dossierInstall_.empty() ? std::string(liste.edition->graphe) : dossierInstall_ + "/" + std::string(liste.edition->graphe);
    // Declared outside the try block so that the catch can still read it. Empty means that memory
    // ran out on the graph itself.
    std::string annexe;  // the side file being read, for the message of a memory failure
    try {
        std::vector<uint8_t> graphe;
        const graphe::CodeGraphe code = graphe::LitFichierGraphe(plateforme::ResoutChemin(chemin), liste.edition->schema, graphe);
        if (code != graphe::CodeGraphe::Ok) {
            messageErreur_ = kMessageChargement + chemin;
            // The path alone is enough for a file that can't be found; for the other codes the
            // cause is put on a second line.
            if (code != graphe::CodeGraphe::FichierIntrouvable)
                messageErreur_ += std::string("\n") + graphe::MessageErreurGraphe(code);
            // A file that opened is there: what it holds is at fault, not its presence.
            return code == graphe::CodeGraphe::FichierIntrouvable || code == graphe::CodeGraphe::Dossier ||
                           code == graphe::CodeGraphe::PasUnFichier
                       ? kChargementFichierAbsent
                       : kChargementFichierEndommage;
        }
        const size_t nbNoeuds = graphe.size() / graphe::kTailleNoeud;
        // A shared-suffix graph holds a few words per node: room reserved once spares the copies
        // of a growing vector (capacity left unused is never touched, so it costs no memory).
        const size_t prevus = nbNoeuds * kMotsParNoeudPrevus;
        if (seule) {
            mots_.reserve(prevus);
            masquesLettres_.reserve(prevus);
        } else {
            liste.mots.reserve(prevus);
        }
        graphe::ParcoursGraphe parcours(graphe.data(), nbNoeuds);
        // The mask of the path down to each depth, so a word's mask costs one OR.
        uint32_t masques[graphe::ParcoursGraphe::kNbProfondeurs] = {};
        int32_t nb = 0;
        while (parcours.Suivant()) {
            const int p = parcours.Profondeur();
            // The entry above depth p still belongs to the current path, and returning to a
            // shallower depth overwrites its entry. For "CAB", depth 0 holds bit 8 (256), depth 1
            // adds bit 6 (320), depth 2 adds bit 7 (448).
            masques[p] = (p > 0 ? masques[p - 1] : 0u) | (1u << (graphe::Lettre(parcours.NoeudCourant()) + 6));
            // Must come after the mask is stored: a node that ends no word is still part of the
            // longer words below it.
            if (!parcours.EstFinDeMot()) continue;
            const std::string_view mot(parcours.Chemin(), static_cast<size_t>(parcours.LongueurChemin()));
            if (seule) {
                mots_.emplace_back(mot);
                masquesLettres_.push_back(masques[p]);
            } else {
                // No mask is kept here, as the merge computes it from the word when it enters the
                // union.
                liste.mots.emplace_back(mot);
            }
            ++nb;
        }
        // Must be set before the side files are read: TailleAttendue multiplies it by the record
        // size to judge them.
        liste.nbMots = nb;
        ChargeFichiersAnnexes(liste, memoireMinimale, annexe);
    } catch (const std::bad_alloc&) {
        messageErreur_ = kMessageMemoire + (annexe.empty() ? chemin : annexe);
        return kChargementMemoire;
    }
    return 0;
}

void Dico::ChargeFichiersAnnexes(Liste& liste, bool memoireMinimale, std::string& enCours) {
    // The order matters for one pair: RolePositions comes before RoleFiches, whose expected size
    // is worked out from the number of offsets already loaded.
    for (Role role : kOrdreChargement) {
        const std::string relatif = liste.edition->FichierRole(role);
        enCours = dossierInstall_.empty() ? relatif : dossierInstall_ + "/" + relatif;
        const std::string chemin = plateforme::ResoutChemin(enCours);
        // Opened for reading only: a side file the user may not write is still read. Its size is
        // checked before anything is allocated for it. Only a regular file is opened (a pipe would
        // hold the load until some other program wrote into it). A missing file leaves its role
        // empty without a word; one that is there but cannot be read (a folder or a named pipe of
        // that name, a refused access, a failing disk) is left out too, and said with its cause.
        std::string raison;
        // Cleared so that an ENOENT left by an earlier call can't make another kind of failure
        // pass for a missing file.
        errno = 0;
        Fichier f(plateforme::OuvreFluxOrdinaire(chemin, &raison));
        if (!f) {
            // ENOENT and ENOTDIR mean that the file or a folder on its path doesn't exist, which
            // is allowed silently. Other causes give a warning.
            if (errno != ENOENT && errno != ENOTDIR) NonLu(chemin, raison);
            continue;
        }
        struct stat etat;
        // Asks the open stream, not the path, so the size belongs to the very file that will be
        // read.
        if (::fstat(::fileno(f.get()), &etat) != 0 || etat.st_size < 0) {
            NonLu(chemin, plateforme::RaisonEchecLecture(chemin, errno));
            continue;
        }
        const uint64_t octets = static_cast<uint64_t>(etat.st_size);
        if (!TailleAttendue(liste, role, octets, enCours)) continue;
        // Keeps the open file and its byte size, which LitEnregistrement needs for its bounds. The
        // other roles are read whole in either mode, so code such as LitDefinition can rely on
        // memory for texts and offsets.
        if (memoireMinimale && (role == RoleNumeros || role == RoleFiches)) {
            liste.taillesFichiers[role] = octets;
            liste.fichiers[role] = std::move(f);
        } else {
            Octets contenu{std::make_unique_for_overwrite<uint8_t[]>(static_cast<size_t>(octets)), static_cast<size_t>(octets)};
            errno = 0;
            // An empty file skips the read and is still stored, as a buffer of 0 bytes: Charge
            // then answers true while Taille is 0.
            if (contenu.taille > 0 && std::fread(contenu.octets.get(), 1, contenu.taille, f.get()) != contenu.taille) {
                NonLu(chemin, plateforme::RaisonEchecLecture(chemin, errno));
                continue;
            }
            // Stored only after a full read, so a partly filled buffer is never visible to the
            // lookups.
            liste.tampons[role] = std::move(contenu);
        }
        // Set for both ways of holding a role, so a count above 0 doesn't mean that the bytes are
        // in memory.
        liste.tailles[role] = TailleEnRecords(octets, kUnitesRoles[role]);
    }
    enCours.clear();
}

// Only records the message; the caller must go on to the next role itself, which leaves this one
// empty with a count of 0.
void Dico::NonLu(const std::string& chemin, const std::string& raison) {
    avertissements_.push_back("Le fichier " + chemin + " n'a pas pu être lu : " + raison + ". Il n'est pas utilisé.");
}

// Whether a side file's size gives the count of its records: a truncated or overlong file would
// give words the records of their neighbours (or none), so it is reported and left out.
bool Dico::TailleAttendue(const Liste& liste, Role role, uint64_t octets, const std::string& chemin) {
    // A word's definition numbers are four entries of the role's Taille.
    const uint64_t unite = role == RoleNumeros ? definitions::kTailleFicheNumeros : kUnitesRoles[role];
    uint64_t attendus = 0;
    const char* quoi = nullptr;
    switch (role) {
        case RoleAccents:
        case RoleEntrees:
        case RoleNumeros:
            // Widened to 64 bits before multiplying, so a large list can't overflow. 1000 words
            // need 10000 bytes of accents.
            attendus = static_cast<uint64_t>(liste.nbMots) * unite;
            quoi = "mots de la liste";
            break;
        case RoleFiches:
            // Counted against the definitions when their offsets are there; whole records at least.
            if (liste.tampons[RolePositions] && liste.tailles[RolePositions] > 0) {
                // There is one offset more than there are definitions: 1001 offsets call for 1000
                // records, 48000 bytes. The test above for at least one offset keeps the
                // subtraction from going below zero.
                attendus = static_cast<uint64_t>(liste.tailles[RolePositions] - 1) * kUnitesRoles[role];
                quoi = "définitions de la liste";
            } else if (octets % kUnitesRoles[role] != 0) {
                // Rounded down, this can't equal the real size, so the report below is certain.
                // 100 bytes give 96, announced as 2 whole records.
                attendus = octets - octets % kUnitesRoles[role];
                quoi = "fiches entières";
            } else {
                // Without offsets there is no count to compare with, so any number of whole
                // records is accepted.
                return true;
            }
            break;
        case RoleTextes:
        case RolePositions:
            // Texts vary in length and nothing loaded gives a count of offsets, so neither size
            // can be judged here.
            return true;
    }
    if (octets == attendus) return true;
    // Dividing by `unite` gives back a number of words, definitions or records. For RoleNumeros
    // this is why it is the size of a whole word record and not the 4 bytes behind Taille.
    avertissements_.push_back("Le fichier " + chemin + " est endommagé : sa taille (" +
                              std::to_string(octets) + (octets == 1 ? " octet" : " octets") + ") ne correspond pas aux " +
                              std::to_string(attendus / unite) + " " + quoi +
                              ". Il n'est pas utilisé.");
    return false;
}

// Several lists: Mots becomes the sorted union of the lists' words (each sorted and without
// repeats, being a graph walk), and each list keeps the word number of every union entry.
void Dico::FusionneListes() {
    // A merge with one read position per list. Lists {AB, AD} and {AC, AD} give AB, AC, AD, with
    // word numbers 0, -1, 1 for the first and -1, 0, 1 for the second. It relies on mots_ and
    // masquesLettres_ being empty on entry.
    const size_t nb = listes_.size();
    std::vector<size_t> tetes(nb, 0);
    size_t total = 0;
    for (const Liste& l : listes_) total += l.mots.size();
    // The sum is the upper limit, reached when no word is shared, so mots_ doesn't grow again
    // during the merge.
    mots_.reserve(total);
    for (Liste& l : listes_) l.numeros.reserve(total);
    for (;;) {
        const std::string* plusPetit = nullptr;
        for (size_t s = 0; s < nb; ++s) {
            const Liste& l = listes_[s];
            // Uses the same byte order as the search in TrouveMot; another order here would break
            // its binary search.
            if (tetes[s] < l.mots.size() && (plusPetit == nullptr || l.mots[tetes[s]] < *plusPetit))
                plusPetit = &l.mots[tetes[s]];
        }
        if (plusPetit == nullptr) break;
        // Copied because the lists' own words are still compared below, while this string is moved
        // into mots_ at the end of the round.
        std::string mot = *plusPetit;
        // Every list holding the word moves on together, which is what keeps it single in the
        // union. Each list gets one entry per round, a number or -1, so numeros stays parallel to
        // mots_.
        for (size_t s = 0; s < nb; ++s) {
            Liste& l = listes_[s];
            if (tetes[s] < l.mots.size() && l.mots[tetes[s]] == mot) {
                l.numeros.push_back(static_cast<int32_t>(tetes[s]));
                ++tetes[s];
            } else {
                l.numeros.push_back(-1);
            }
        }
        masquesLettres_.push_back(MasqueLettres(mot));
        mots_.push_back(std::move(mot));
    }
    // The words now live in mots_, so the lists' copies are released. numeros was reserved for the
    // sum, which is too much as soon as lists share words.
    for (Liste& l : listes_) {
        l.mots.clear();
        l.mots.shrink_to_fit();
        l.numeros.shrink_to_fit();
    }
}

// --- Definitions.

void Dico::EnleveAccents(char* texte) { ::ormaquine::EnleveAccents(texte); }
// The leading :: is needed: inside the class the bare name finds these members first, and the call
// would come back to itself.
void Dico::EnleveAccents(std::string& texte) { ::ormaquine::EnleveAccents(texte); }

// The three results are emptied before any test, so a failed lookup can't leave the previous
// definition showing. Texts and offsets must both be in memory, and the seed follows the edition's
// group.
bool Dico::LitDefinition(int32_t n) {
    entree_.clear();
    phonetique_.clear();
    definition_.clear();
    if (n < 1 || listeCourante_ == -1) return false;
    const Liste* l = ListeDuSlot(listeCourante_);
    if (l == nullptr || !l->tampons[RoleTextes] || !l->tampons[RolePositions]) return false;
    const Octets& textes = *l->tampons[RoleTextes];
    const Octets& positions = *l->tampons[RolePositions];
    std::string texte;
    if (!definitions::DecodeTexte(textes.data(), textes.size(), positions.data(), positions.size(), n,
                                  brouillage::GraineDefinitions(l->edition->groupe), texte))
        return false;
    DecoupeDefinition(texte);
    return true;
}

// Splits a definition line: "*ENTRY* [phonetic] definition". The bracketed part (first '[' to
// last ']') goes to Phonetique and leaves the text with the blank after it; when it holds a '(',
// only what comes before the '(' is phonetic, and the rest stays in the text. Inside the first
// pair of stars is the entry (the character after its closing star is dropped); later star pairs
// are mark-up of the definition and keep their stars.
void Dico::DecoupeDefinition(const std::string& texteLu) {
    std::string texte = texteLu;
    const size_t ouvrant = texte.find('[');
    const size_t fermant = texte.rfind(']');
    // A ']' that comes before the first '[' encloses nothing, and the text is then left whole.
    if (ouvrant != std::string::npos && fermant != std::string::npos && fermant > ouvrant) {
        const std::string crochets = texte.substr(ouvrant, fermant - ouvrant + 1);
        const size_t parenthese = crochets.find('(');
        if (parenthese != std::string::npos) {
            phonetique_ = crochets.substr(0, parenthese);
            // The position inside the brackets is also the number of characters to remove. "[abe
            // (x)] n." gives "[abe " as phonetic and leaves "(x)] n." in the text.
            texte.erase(ouvrant, parenthese);
        } else {
            phonetique_ = crochets;
            // Covers the bracket and the character after it: in "*MOT* [mo] def" it removes 5
            // characters from position 6, leaving "*MOT* def". The min keeps the span within the
            // text when the bracket ends it.
            texte.erase(ouvrant, std::min(fermant + 2, texte.size()) - ouvrant);
        }
        if (phonetique_.size() > kMaxPhonetique) phonetique_.resize(kMaxPhonetique);
    }
    int paires = 0;
    bool dedans = false;
    // "*MOT* def" sends MOT to entree_, skips the blank and sends def to definition_. Text before
    // the first star goes to definition_; if the first star is never closed, all that follows it
    // is entry.
    for (size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c != '*') {
            (dedans && paires == 1 ? entree_ : definition_) += c;
            continue;
        }
        dedans = !dedans;
        if (dedans) {
            ++paires;
        } else if (paires == 1) {
            // The entry may end the text; there is then nothing to skip and the definition stays
            // empty.
            if (i + 1 >= texte.size()) break;
            ++i;  // the blank after the entry
        }
        // The count rises on an opening star, so from the second pair on both the opening and the
        // closing star are kept.
        if (paires >= 2) definition_ += '*';
    }
}

// --- Lookups.

bool Dico::TrouveMot(std::string_view mot, int32_t& index) const {
    // Finds the first word not less than `mot`. A word beyond the last one gives the index
    // mots_.size(), so the index may be used to read only when the result is true.
    auto it = std::lower_bound(mots_.begin(), mots_.end(), mot,
                               [](const std::string& a, std::string_view b) { return std::string_view(a) < b; });
    index = static_cast<int32_t>(it - mots_.begin());
    return it != mots_.end() && *it == mot;
}

int32_t Dico::NbMotsListe(int slot) const {
    const Liste* l = ListeDuSlot(slot);
    return l == nullptr ? 0 : l->nbMots;
}

// Accepts any slot number, including the -1 of listeCourante_ before the first load, and answers
// null. The pointer holds until the next load.
const Dico::Liste* Dico::ListeDuSlot(int slot) const {
    if (slot < 0 || static_cast<size_t>(slot) >= listes_.size()) return nullptr;
    return &listes_[static_cast<size_t>(slot)];
}

int32_t Dico::NumeroMot(int32_t index, int slot) const {
    const Liste* l = ListeDuSlot(slot);
    // Bounds the index by the union first, so the direct read of numeros below stays inside it.
    if (l == nullptr || index < 0 || static_cast<size_t>(index) >= mots_.size()) return -1;
    if (l->numeros.empty()) return index < l->nbMots ? index : -1;  // one list: Mots is that list
    return l->numeros[static_cast<size_t>(index)];
}

// A view into the slot's buffer, valid until the next load. It is empty for a role left on disk,
// even though Taille gives that role's count.
std::span<const uint8_t> Dico::Tampon(Role role, int slot) const {
    const Liste* l = ListeDuSlot(slot);
    if (l == nullptr || role < 0 || role >= kNbRoles || !l->tampons[role]) return {};
    return {l->tampons[role]->data(), l->tampons[role]->size()};
}

int32_t Dico::Taille(Role role, int slot) const {
    const Liste* l = ListeDuSlot(slot);
    if (l == nullptr || role < 0 || role >= kNbRoles) return 0;
    return l->tailles[role];
}

bool Dico::Charge(Role role, int slot) const {
    const Liste* l = ListeDuSlot(slot);
    return l != nullptr && role >= 0 && role < kNbRoles && l->tampons[role].has_value();
}

bool Dico::FichierOuvert(Role role, int slot) const {
    const Liste* l = ListeDuSlot(slot);
    return l != nullptr && role >= 0 && role < kNbRoles && l->fichiers[role] != nullptr;
}

bool Dico::ADonnees(Role role) const { return Charge(role, listeCourante_) || FichierOuvert(role, listeCourante_); }

// Reads n bytes at a byte position, from memory when the role is there, else from the open file.
// On a false result from a file the output may be partly written, so callers must not use it.
bool Dico::LitEnregistrement(const Liste& liste, Role role, uint64_t position, uint8_t* octets, size_t n) const {
    if (liste.tampons[role]) {
        const Octets& t = *liste.tampons[role];
        // Written as a subtraction because position + n could wrap. In 100 bytes, position 90 with
        // n = 10 passes and n = 11 fails.
        if (position > t.size() || n > t.size() - position) return false;
        std::memcpy(octets, t.data() + position, n);
        return true;
    }
    std::FILE* f = liste.fichiers[role].get();
    if (f == nullptr) return false;
    const uint64_t taille = liste.taillesFichiers[role];
    // fseek takes a long, which is 32 bits on some platforms, so the position is checked before
    // the cast.
    if (position > taille || n > taille - position || position > static_cast<uint64_t>(LONG_MAX)) return false;
    // Seeks on every call, since records are asked for in any order. Despite the const, this moves
    // the file's shared position: two threads must not read the same role at once.
    return std::fseek(f, static_cast<long>(position), SEEK_SET) == 0 && std::fread(octets, 1, n, f) == n;
}

// The file holds one byte per word, so the word number is itself the position; any value but 0
// counts as set.
bool Dico::EstEntree(int32_t index) const {
    const Liste* l = ListeDuSlot(listeCourante_);
    const int32_t numero = NumeroMot(index);
    uint8_t drapeau = 0;
    return l != nullptr && numero >= 0 && LitEnregistrement(*l, RoleEntrees, static_cast<uint64_t>(numero), &drapeau, 1) &&
           drapeau != 0;
}

bool Dico::LitAccents(int32_t index, AccentsMot& accents) const {
    accents = AccentsMot{};
    const Liste* l = ListeDuSlot(listeCourante_);
    const int32_t numero = NumeroMot(index);
    if (l == nullptr || numero < 0) return false;
    if (LitEnregistrement(*l, RoleAccents, kTailleAccentsMot * static_cast<uint64_t>(numero), accents.octets.data(),
                          kTailleAccentsMot))
        return true;
    accents = AccentsMot{};
    return false;
}

// Reads into a local record first, so the four numbers stay 0 if the read stops midway.
bool Dico::LitNumerosDefinitions(int32_t index, NumerosDefinitions& numeros) const {
    numeros.fill(0);
    const Liste* l = ListeDuSlot(listeCourante_);
    const int32_t numero = NumeroMot(index);
    uint8_t fiche[definitions::kTailleFicheNumeros];
    if (l == nullptr || numero < 0 ||
        !LitEnregistrement(*l, RoleNumeros, definitions::kTailleFicheNumeros * static_cast<uint64_t>(numero), fiche,
                           sizeof fiche))
        return false;
    // The mask keeps the low 24 bits and drops the top byte: 0x01000005 gives definition 5.
    for (size_t k = 0; k < numeros.size(); ++k)
        numeros[k] = static_cast<int32_t>(LitU32(fiche + 4 * k) & kMasqueNumeroDefinition);
    return true;
}

bool Dico::LitFicheDefinition(int32_t n, FicheDefinition& fiche) const {
    fiche = FicheDefinition{};
    const Liste* l = ListeDuSlot(listeCourante_);
    if (l == nullptr || n < 1) return false;
    // Definitions count from 1 and records from 0: definition 3 starts at byte 96. The test for n
    // < 1 keeps the subtraction from turning into a huge position.
    if (LitEnregistrement(*l, RoleFiches, kTailleFicheDefinition * static_cast<uint64_t>(n - 1), fiche.octets.data(),
                          kTailleFicheDefinition))
        return true;
    // Zeroed again because a read from disk that fails may already have written part of the
    // record.
    fiche = FicheDefinition{};
    return false;
}

// Testing memory alone is enough, as offsets are not among the roles left on disk. 1001 offsets
// give 1000 definitions, and an empty offsets file gives 0, not -1.
int32_t Dico::NbDefinitions() const {
    const int32_t offsets = Charge(RolePositions, listeCourante_) ? Taille(RolePositions, listeCourante_) : 0;
    return offsets > 0 ? offsets - 1 : 0;
}

}  // namespace ormaquine
