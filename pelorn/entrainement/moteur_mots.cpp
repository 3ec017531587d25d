/*
 * Loads one of two word lists into a fixed memory block and answers questions about words and
 * their definitions. Charge runs the steps in order: LitDico fills the block and reopens the side
 * files, LitGrapheNouveaux reads the second graph, IndexeDeuxLettres builds the index, then
 * PasseGraphe hands pointers to the word-tools library. Afterwards NumeroMot gives a word its
 * number, NumerosDefinitions turns that number into definition numbers, and the other definition
 * methods look those up. The const lookups share open files, whose positions they move, and a
 * letter cache filled on demand.
 */
#include "pelorn/entrainement/moteur_mots.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "outils/brouillage.h"
#include "outils/fichiers_installes.h"
#include "plateforme/fichiers.h"

namespace pelorn {

namespace {

constexpr const char* kDossierListes = fichiers_installes::kDossierListes;
constexpr const char* kListeComplete = fichiers_installes::kListeComplete;
constexpr const char* kListeReduite = fichiers_installes::kListeSansConjugaison;
constexpr const char* kGrapheNouveaux = fichiers_installes::kGrapheNouveaux;
constexpr const char* kFiches = fichiers_installes::kFichesDefinitions;
constexpr const char* kNouvellesDefinitions = fichiers_installes::kMarquesDefinitions;
constexpr size_t kTailleNormalise = 23;

// A side file, only when it is a regular file: `raison` (when given) says why a file that is there
// could not be opened, and stays empty for a missing one.
Fichier Ouvre(const std::string& chemin, std::string* raison = nullptr) {
    std::string pourquoi;
    // Cleared first so that the test below sees the error of this opening. ENOENT and ENOTDIR both
    // count as a missing file. `raison` is written on success too, which wipes a reason left by an
    // earlier load.
    errno = 0;
    Fichier f(plateforme::OuvreFluxOrdinaire(chemin, &pourquoi));
    if (raison != nullptr) *raison = f == nullptr && errno != ENOENT && errno != ENOTDIR ? pourquoi : std::string();
    return f;
}

// True only for a complete read of n bytes. A short read may have filled part of `dest`, so
// callers decode their buffer only after true.
bool LitA(std::FILE* f, long position, void* dest, size_t n) {
    if (f == nullptr || position < 0 || std::fseek(f, position, SEEK_SET) != 0) return false;
    return std::fread(dest, 1, n, f) == n;
}

// Reads four bytes, lowest first, whatever the byte order of the machine: 01 02 00 00 gives 1 +
// 512 = 513. Each byte is widened to uint32_t before its shift, so a high top byte is not shifted
// into the sign bit of an int.
int32_t Entier32(const uint8_t* p) {
    return static_cast<int32_t>(uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) |
                                (uint32_t(p[3]) << 24));
}

}  // namespace

const char* MessageChargement(CodeChargement code) {
    switch (code) {
        case CodeChargement::Ok: return "";
        case CodeChargement::ListeIntrouvable: return "La liste de mots est introuvable.";
        case CodeChargement::ListeEndommagee: return "La liste de mots est endommagée.";
        case CodeChargement::ListeTropGrande: return "La liste de mots est trop grande pour Pelorn.";
        case CodeChargement::NouveauxIntrouvables: return "Le fichier des nouveautés (Razuvir.021) est introuvable.";
        case CodeChargement::NouveauxEndommages: return "Le fichier des nouveautés (Razuvir.021) est endommagé.";
    }
    return "";
}

MoteurMots::MoteurMots(std::string dossier) : dossier_(std::move(dossier)) {
    // Built from the member, as the parameter has already been moved from.
    source_ = definitions::SourceDefinitions::DuDossierInstall(dossier_);
}

MoteurMots::~MoteurMots() {
    // Another engine may have handed over its own graph since, and that one must stay in place.
    // The empty test comes first because an engine that loaded nothing may have a null data
    // pointer, equal to a null graph in the library.
    if (!graphe_.empty() && graphe::GrapheRuriva() == graphe_.data())
        graphe::PasseGraphe(nullptr, graphe::kListeComplete, nullptr, nullptr, nullptr, 1);
}

std::string MoteurMots::Chemin(const char* nom) const {
    // With an empty folder the path stays relative; adding the slash anyway would make it start at
    // the root.
    return plateforme::ResoutChemin((dossier_.empty() ? std::string() : dossier_ + "/") + kDossierListes + "/" + nom);
}

// Runs after each list read. Only the numbers file depends on the base, yet the three are
// reopened, and each assignment closes the previous handle. A file that does not open does not
// fail the load: the lookups handle the null handle.
void MoteurMots::OuvreFichiersAnnexes(uint8_t base) {
    numeros_ = Ouvre(Chemin(base == kBaseComplete ? definitions::kFichierNumerosComplet
                                                  : definitions::kFichierNumerosSansConjugaisons));
    fiches_ = Ouvre(Chemin(kFiches), &raisonFiches_);
    // Zero also stands when the size cannot be taken, so that DefinitionInvariable finds no record
    // in range. The position left at the end does no harm, since LitA seeks before it reads.
    tailleFiches_ = 0;
    if (fiches_ != nullptr && std::fseek(fiches_.get(), 0, SEEK_END) == 0) {
        const long t = std::ftell(fiches_.get());
        tailleFiches_ = t < 0 ? 0 : static_cast<uint64_t>(t);
    }
    nouvellesDefinitions_ = Ouvre(Chemin(kNouvellesDefinitions), &raisonNouvelles_);
}

// Reads into a local buffer and touches the block only once the file is accepted and fits, so a
// refused file leaves the previous list in use. The index is not rebuilt here: IndexeDeuxLettres
// must follow before NumeroMot is used on the new list.
CodeChargement MoteurMots::LitDico(uint8_t base) {
    if (base == baseChargee_) return CodeChargement::Ok;
    const std::string chemin = Chemin(base == kBaseComplete ? kListeComplete : kListeReduite);
    std::vector<uint8_t> lu;
    const graphe::CodeGraphe code =
        graphe::LitFichierGraphe(chemin, brouillage::SchemaListe::Editions7et8, lu);
    ++nbLectures_;
    // Noted before the failure tests, because Message later needs the name and the code of the
    // file that failed.
    listeLue_ = base == kBaseComplete ? kListeComplete : kListeReduite;
    codeListe_ = code;
    if (code == graphe::CodeGraphe::FichierIntrouvable) return CodeChargement::ListeIntrouvable;
    if (code != graphe::CodeGraphe::Ok) return CodeChargement::ListeEndommagee;
    if (lu.size() > kTailleBlocGraphe) return CodeChargement::ListeTropGrande;
    // Sized once, so the block keeps its address from load to load; the library and the letter
    // cache hold raw pointers to it.
    if (graphe_.empty()) graphe_.resize(kTailleBlocGraphe);
    // Clears what a longer previous list would leave after the end of a shorter one.
    std::fill(graphe_.begin(), graphe_.end(), 0);
    std::memcpy(graphe_.data(), lu.data(), lu.size());
    // Must be set before the counts are reset, since NbNoeuds() divides this size.
    tailleGraphe_ = lu.size();
    baseChargee_ = base;
    comptes_.Reinitialise(graphe_.data(), NbNoeuds());
    // The cache holds sums and a node count of the previous graph; LettresSous builds a new one at
    // the next need.
    lettresSous_.reset();
    OuvreFichiersAnnexes(base);
    return CodeChargement::Ok;
}

// Reads the file at each call, with no test for a graph already in memory. `nouveaux_` is replaced
// only after a good read, so a failure keeps the earlier graph.
CodeChargement MoteurMots::LitGrapheNouveaux() {
    std::vector<uint8_t> lu;
    codeNouveaux_ = graphe::LitFichierGraphe(Chemin(kGrapheNouveaux), brouillage::SchemaListe::Aucun, lu);
    if (codeNouveaux_ == graphe::CodeGraphe::FichierIntrouvable) return CodeChargement::NouveauxIntrouvables;
    if (codeNouveaux_ != graphe::CodeGraphe::Ok) return CodeChargement::NouveauxEndommages;
    nouveaux_ = std::move(lu);
    return CodeChargement::Ok;
}

// The detailed text relies on the code stored by the last read, so ask for it before another load.
// Other codes, such as ListeTropGrande, get the fixed text.
std::string MoteurMots::Message(CodeChargement code) const {
    if (code == CodeChargement::ListeEndommagee && codeListe_ != graphe::CodeGraphe::Ok)
        return graphe::MessageFichierGraphe(listeLue_, codeListe_);
    if (code == CodeChargement::NouveauxEndommages && codeNouveaux_ != graphe::CodeGraphe::Ok)
        return graphe::MessageFichierGraphe(kGrapheNouveaux, codeNouveaux_);
    return MessageChargement(code);
}

// Leaves `baseIndexee_` alone. After LitDico and this call made by hand, Charge therefore still
// reads the new words and builds the index again.
void MoteurMots::IndexeDeuxLettres() { index_ = graphe::ConstruitIndexDeuxLettres(graphe_.data(), NbNoeuds()); }

CodeChargement MoteurMots::FichiersPresents(uint8_t base) const {
    // Something at the path: the load tells what is wrong with one that is no regular file or
    // cannot be read (a named pipe is never opened here, where it would hold the start).
    auto present = [](const std::string& chemin) {
        // The error_code form does not throw on a failed query; the path then counts as absent.
        std::error_code e;
        return std::filesystem::exists(chemin, e);
    };
    // A graph already in memory is not looked for on disk, here and for the new words below.
    if (base != baseChargee_ && !present(Chemin(base == kBaseComplete ? kListeComplete : kListeReduite)))
        return CodeChargement::ListeIntrouvable;
    if (nouveaux_.empty() && !present(Chemin(kGrapheNouveaux))) return CodeChargement::NouveauxIntrouvables;
    return CodeChargement::Ok;
}

CodeChargement MoteurMots::Charge(uint8_t base) {
    // The base already in memory with its index (the start loads it, then prepares the draws on
    // it): only the hand-over is made again.
    if (base != baseChargee_ || baseIndexee_ != base) {
        CodeChargement code = LitDico(base);
        if (code != CodeChargement::Ok) return code;
        // If this fails, the new list is already in memory but `baseIndexee_` still names the
        // former base. The next Charge for the same base passes LitDico at once and tries again
        // from here.
        code = LitGrapheNouveaux();
        if (code != CodeChargement::Ok) return code;
        IndexeDeuxLettres();
        // Set last, once list, new words and index all belong to `base`.
        baseIndexee_ = base;
    }
    // Repeated even when nothing was read, as another engine may have handed over its graph in
    // between. The library receives pointers into this object, which is why the destructor
    // withdraws them.
    graphe::PasseGraphe(graphe_.data(), static_cast<int8_t>(base), index_.Noeud.data(), index_.MotsAvant.data(),
                        index_.NumeroNoeud.data(), 1);
    return CodeChargement::Ok;
}

LettresSousNoeuds& MoteurMots::LettresSous() const {
    // Building only allocates a table of zeros; the sums are computed as nodes are asked for, or
    // together by PrepareLettresSous.
    if (lettresSous_ == nullptr) lettresSous_ = std::make_unique<LettresSousNoeuds>(graphe_.data(), NbNoeuds());
    return *lettresSous_;
}

LettresSousNoeuds::LettresSousNoeuds(const uint8_t* graphe, size_t nbNoeuds)
    : graphe_(graphe), nbNoeuds_(nbNoeuds), suite_(nbNoeuds, 0) {}

// Fills the entries of one sibling list from its last node back to n, so that each entry merges
// its own subtree with the entry just after it. Children are summed first through Suite. The
// maxima of two letters may come from different paths, so an entry can promise more than one path
// holds, but not less.
void LettresSousNoeuds::CalculeListe(uint32_t n, int profondeur) {
    // The low 52 bits, two for each of 26 letters; the height sits above them.
    constexpr uint64_t kComptes = kBasDesComptes | (kBasDesComptes << 1);
    // The list from n to its last sibling (26 letters at most), summed from its end.
    uint32_t fin = n;
    while (!graphe::DernierFrere(graphe::Noeud(graphe_, fin)) && fin + 1 < nbNoeuds_ && fin - n < 25) ++fin;
    uint64_t suivant = 0;  // the entry of the next sibling, 0 after the last
    // The decrement comes after the test, so k runs from fin down to n and the loop also ends
    // properly for n = 0.
    for (uint32_t k = fin + 1; k-- > n;) {
        // A list entered earlier at a later sibling already has its tail summed, and that entry
        // covers the siblings after it.
        if (suite_[k] != 0) {
            suivant = suite_[k];
            continue;
        }
        const uint8_t* p = graphe::Noeud(graphe_, k);
        const uint32_t fils = Fils(p);
        // A path is at most 21 nodes long in a graph the loader accepts; the bound only keeps a
        // damaged one from looping.
        const uint64_t dessous = fils != 0 && profondeur < graphe::kLongueurMaxMot ? Suite(fils, profondeur + 1) : 0;
        uint64_t comptes = dessous & kComptes;
        // Without children `dessous` is 0 and the height is 1. It also grows by one for a node
        // whose letter value is 26 or more, which adds to no count.
        uint64_t hauteur = 1 + (dessous >> kDecalageHauteur);
        const int lettre = graphe::Lettre(p);
        // Stops at 3, since one more would carry into the bits of the next letter.
        if (lettre < 26 && ((comptes >> (2 * lettre)) & 3) < 3) comptes += uint64_t{1} << (2 * lettre);
        if (suivant != 0) {
            // The larger of two 2-bit counts, for every letter at once: the larger high bit, and
            // the low bit of the count whose high bit is not the smaller.
            const uint64_t b = suivant & kComptes;
            const uint64_t a1 = (comptes >> 1) & kBasDesComptes, a0 = comptes & kBasDesComptes;
            const uint64_t b1 = (b >> 1) & kBasDesComptes, b0 = b & kBasDesComptes;
            // Example for one letter with a = 2 (10) and b = 1 (01): the high bit is 1, and b's
            // low bit is dropped because a has the larger high bit, giving 10, that is 2. The last
            // mask removes the stray bits set by the complements.
            comptes = ((a1 | b1) << 1) | (((a0 & (a1 | ~b1)) | (b0 & (b1 | ~a1))) & kBasDesComptes);
            hauteur = std::max(hauteur, suivant >> kDecalageHauteur);
        }
        // The height is at least 1, so a computed entry is not 0, the value that Suite takes for
        // one still to compute.
        suivant = suite_[k] = comptes | (hauteur << kDecalageHauteur);
    }
}

// The length is checked before the copy into the fixed buffer. The copy is needed because a
// string_view need not end with a zero byte.
bool MoteurMots::MotExiste(std::string_view mot) const {
    if (tailleGraphe_ == 0 || mot.empty() || mot.size() > graphe::kLongueurMaxMot) return false;
    char tampon[graphe::kTailleTamponMot] = {};
    std::memcpy(tampon, mot.data(), mot.size());
    return graphe::MotExistant(tampon, graphe_.data(), graphe_.data());
}

// Looks only in the graph of new words, so it says nothing of whether the loaded list has the
// word. False until that graph is read.
bool MoteurMots::MotNouveau(std::string_view mot) const {
    if (nouveaux_.empty() || mot.empty() || mot.size() > graphe::kLongueurMaxMot) return false;
    char tampon[graphe::kTailleTamponMot] = {};
    std::memcpy(tampon, mot.data(), mot.size());
    return graphe::MotExistant(tampon, nouveaux_.data(), nouveaux_.data());
}

// Relies on the counts reset by LitDico and on the index, which must both belong to the graph in
// memory.
int32_t MoteurMots::NumeroMot(std::string_view mot) const {
    if (tailleGraphe_ == 0 || mot.empty() || mot.size() > graphe::kLongueurMaxMot) return -1;
    char tampon[graphe::kTailleTamponMot] = {};
    std::memcpy(tampon, mot.data(), mot.size());
    return definitions::NumeroMot(tampon, comptes_, index_, nullptr);
}

definitions::NumerosMot MoteurMots::NumerosDefinitions(int32_t numero, definitions::ProblemeDefinitions* probleme) const {
    definitions::NumerosMot n{};
    if (probleme != nullptr) *probleme = {};
    uint8_t fiche[definitions::kTailleFicheNumeros];
    if (numero < 0) return n;
    // Records follow one another in word order without a header: with 16-byte records, word 3
    // starts at byte 48.
    if (LitA(numeros_.get(), long(numero) * long(sizeof fiche), fiche, sizeof fiche)) {
        for (int i = 0; i < definitions::kNbCases; ++i) n[i] = Entier32(fiche + 4 * i);
        return n;
    }
    // The file kept open did not give the record: the library's reader says why (and reads it,
    // should the file have become readable since the list was loaded).
    if (baseChargee_ == kBaseComplete || baseChargee_ == kBaseReduite)
        definitions::LitNumerosMot(source_, baseChargee_ == kBaseComplete ? graphe::kListeComplete : graphe::kListeSansConjugaisons,
                                   numero, n, probleme);
    // Zeros when no list is loaded; otherwise what the library's reader left there.
    return n;
}

// Returns true for any of three marks: invariable, intransitive or defective. A problem can be
// reported along with a true answer, when the file size is wrong but the record asked for is
// whole.
bool MoteurMots::DefinitionInvariable(int32_t numeroDefinition, definitions::ProblemeDefinitions* probleme) const {
    if (probleme != nullptr) *probleme = {};
    // A later call replaces an earlier problem, so a failed read below takes precedence over a
    // wrong size.
    auto note = [&](definitions::CodeDefinitions code, std::string raison) {
        if (probleme != nullptr) *probleme = {code, Chemin(kFiches), std::move(raison)};
    };
    if (fiches_ == nullptr) {
        if (!raisonFiches_.empty()) note(definitions::CodeDefinitions::FichierIllisible, raisonFiches_);
        return false;
    }
    // 0 marks an empty slot among a word's definition numbers: no record, and no problem to
    // report.
    if (numeroDefinition < 1) return false;
    // The same words whatever record is asked: the problem is the file's, told once.
    const uint64_t nbFiches = tailleFiches_ / kTailleFicheDefinition;
    // A file of 100 bytes holds two whole records and 4 bytes over: records 1 and 2 are still
    // read, with this problem noted.
    if (tailleFiches_ % kTailleFicheDefinition != 0)
        note(definitions::CodeDefinitions::DefinitionEndommagee,
             "sa taille (" + std::to_string(tailleFiches_) + " octets) n'est pas un nombre entier de fiches de " +
                 std::to_string(kTailleFicheDefinition) + " octets");
    if (uint64_t(numeroDefinition) > nbFiches) {
        // With a partial last record the problem is already noted, and its text is kept.
        if (tailleFiches_ % kTailleFicheDefinition == 0)
            note(definitions::CodeDefinitions::DefinitionEndommagee,
                 "il s'arrête avant les fiches de certaines définitions (il en a " + std::to_string(nbFiches) + ")");
        return false;
    }
    uint8_t fiche[kTailleFicheDefinition];
    errno = 0;
    // Numbers start at 1, so record 2 lies at byte 48.
    if (!LitA(fiches_.get(), long(numeroDefinition - 1) * long(sizeof fiche), fiche, sizeof fiche)) {
        note(definitions::CodeDefinitions::FichierIllisible, plateforme::RaisonEchecLecture(Chemin(kFiches), errno));
        // fseek does not reset the error indicator, and this handle serves later calls.
        std::clearerr(fiches_.get());
        return false;
    }
    // The first byte is compared whole, so 24 is no mark although it contains both bits. The other
    // two are tested on one bit, whatever the rest holds.
    return fiche[kOctetInvariable] == 8 || fiche[kOctetInvariable] == 16 || (fiche[kOctetIntransitif] & 0x08) != 0 ||
           (fiche[kOctetDefectif] & 0x10) != 0;
}

// Scans the file from its start at each call and stops at the first match, so the cost grows with
// the file.
bool MoteurMots::DefinitionNouvelle(int32_t definition, definitions::ProblemeDefinitions* probleme) const {
    if (probleme != nullptr) *probleme = {};
    const std::string chemin = Chemin(kNouvellesDefinitions);
    std::FILE* f = nouvellesDefinitions_.get();
    if (f == nullptr) {
        if (probleme != nullptr && !raisonNouvelles_.empty())
            *probleme = {definitions::CodeDefinitions::FichierIllisible, chemin, raisonNouvelles_};
        return false;
    }
    errno = 0;
    if (std::fseek(f, 0, SEEK_SET) != 0) return false;
    uint8_t fiche[16];
    // Any of the four numbers of a record may match. An incomplete last record is ignored: in 40
    // bytes, two records are compared and 8 bytes are left out.
    while (std::fread(fiche, 1, sizeof fiche, f) == sizeof fiche)
        for (int i = 0; i < 4; ++i)
            if (Entier32(fiche + 4 * i) == definition) return true;
    // The loop ends alike at the end of the file and on a failed read; only the second is a
    // problem.
    if (std::ferror(f) && probleme != nullptr)
        *probleme = {definitions::CodeDefinitions::FichierIllisible, chemin, plateforme::RaisonEchecLecture(chemin, errno)};
    std::clearerr(f);
    return false;
}

bool MoteurMots::TexteDefinition(int32_t definition, std::string& texte, definitions::ProblemeDefinitions* probleme) const {
    if (probleme != nullptr) *probleme = {};
    if (definition < 0) return false;
    // The reader counts from 1 and callers from 0, hence the + 1 and the refusal of negative
    // values above, where -1 would become 0.
    return definitions::LitTexteDefinition(source_, definition + 1, texte, probleme) == definitions::CodeDefinitions::Ok;
}

std::string MessageMarquesInvariables(const definitions::ProblemeDefinitions& probleme) {
    if (!definitions::ProblemeADire(probleme)) return {};
    // The word's definition numbers: told as every lookup of a definition tells them.
    if (std::filesystem::path(probleme.fichier).filename() != kFiches) return definitions::MessageProbleme(probleme);
    std::error_code e;
    const std::filesystem::path absolu = std::filesystem::absolute(probleme.fichier, e);
    // If no absolute path can be made, the path is shown as it was given. lexically_normal works
    // on the text alone, without reading the disk.
    const std::string chemin = e ? probleme.fichier : absolu.lexically_normal().string();
    // An unreadable file loses the marks of every word, a damaged one only those of the words
    // concerned, so the two endings differ.
    if (probleme.code == definitions::CodeDefinitions::FichierIllisible)
        return "Le fichier des mots invariables " + chemin + " n'a pas pu être lu : " + probleme.raison +
               ".\nLes mots invariables et les verbes intransitifs ou défectifs ne peuvent pas être indiqués.";
    return "Le fichier des mots invariables " + chemin + " est endommagé : " + probleme.raison +
           ".\nLes mots touchés ne sont pas indiqués comme invariables.";
}

// Expects one byte per character, as in Windows-1252: C, 0x8C, U, R gives COEUR. UTF-8 text would
// go wrong, since É is then 0xC3 0x89 and comes out as A. Lower-case letters are dropped, and a
// leading blank gives an empty result.
std::string NormaliseMot(std::string_view texte) {
    std::string sortie;
    auto ajoute = [&](const char* s) {
        // The limit is tested for each letter, so a double letter falling on the last free place
        // keeps only its first half.
        for (; *s != '\0' && sortie.size() < kTailleNormalise; ++s) sortie += *s;
    };
    for (unsigned char c : texte) {
        if (c == ' ' || c == '\0') break;
        if ((c >= 'A' && c <= 'Z') || c == '?') ajoute(std::string(1, char(c)).c_str());
        else if (c >= 0xC0 && c <= 0xC5) ajoute("A");
        else if (c == 0xC6) ajoute("AE");
        else if (c == 0xC7) ajoute("C");
        else if (c >= 0xC8 && c <= 0xCB) ajoute("E");
        else if (c >= 0xCC && c <= 0xCF) ajoute("I");
        else if (c == 0xD1) ajoute("N");
        else if ((c >= 0xD2 && c <= 0xD4) || c == 0xD6) ajoute("O");
        else if (c == 0x8C) ajoute("OE");
        else if (c >= 0xD9 && c <= 0xDC) ajoute("U");
    }
    return sortie;
}

void TriLettres(std::string& texte) {
    // char may be signed, and bytes from 0x80 up would then sort before the letters.
    std::sort(texte.begin(), texte.end(), [](char a, char b) { return uint8_t(a) < uint8_t(b); });
}

}  // namespace pelorn
