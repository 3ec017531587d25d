/*
 * Reads, decodes and writes numbered definition texts spread over several files, and finds a
 * word's number by counting words in its graph. A word number picks a fixed-size record of text
 * numbers; each of these picks two neighbouring offsets, which bound the scrambled bytes of one
 * text. Files are read through Fichier, which remembers why an open or a read failed, so that the
 * code returned and the problem noted agree. The file readers open their files anew on each call.
 * The mark-up helpers work on decoded lines, where '*' switches bold and '>' introduces a
 * reference.
 */
#include "outils/definitions.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <initializer_list>

#include "outils/ruriva.h"
#include "plateforme/fichiers.h"

namespace definitions {

namespace {

// --- Little-endian access.
int32_t LitEntier(const uint8_t* p) {
    // Each byte is widened to uint32_t before the shift, so a high byte of 0x80 or more is not
    // shifted into the sign bit of an int.
    return static_cast<int32_t>(uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) |
                                (uint32_t(p[3]) << 24));
}
void EcritEntier(uint8_t* p, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>((u >> (8 * i)) & 0xFF);
}

// A file opened for reading, closed when it goes out of scope.
class Fichier {
public:
    // Only a regular file is opened: a named pipe of that name would hold the reader in its open.
    explicit Fichier(std::string chemin) : chemin_(std::move(chemin)) {
        // Cleared first, so that the test for an absent file does not see the cause of some
        // earlier call.
        errno = 0;
        f_ = plateforme::OuvreFluxOrdinaire(chemin_, &raison_);
        if (f_ == nullptr) {
            // ENOTDIR counts as absent too: a part of the path exists but is not a folder, so the
            // file cannot be there.
            absent_ = errno == ENOENT || errno == ENOTDIR;
            return;
        }
        // The size is taken once, at opening, and the range checks rely on it. If the seek fails
        // it stays 0, and Lit then refuses any read of one byte or more.
        if (std::fseek(f_, 0, SEEK_END) == 0) {
            const long t = std::ftell(f_);
            taille_ = t < 0 ? 0 : static_cast<uint64_t>(t);
        }
    }
    ~Fichier() {
        if (f_ != nullptr) std::fclose(f_);
    }
    Fichier(const Fichier&) = delete;
    Fichier& operator=(const Fichier&) = delete;

    bool Ouvert() const { return f_ != nullptr; }
    uint64_t Taille() const { return taille_; }
    // Reads n bytes at `position`; false when they are not all inside the file, or when the read
    // fails (its cause then kept: Note tells it).
    bool Lit(uint64_t position, uint8_t* dst, size_t n) {
        // n is compared with the bytes left after position, because the sum position + n could
        // wrap around and pass for a small value.
        if (f_ == nullptr || position > taille_ || n > taille_ - position) return false;
        errno = 0;
        if (std::fseek(f_, static_cast<long>(position), SEEK_SET) == 0 && std::fread(dst, 1, n, f_) == n) return true;
        // Only a seek or read that fails gets here. A range outside the file returns earlier with
        // echec_ unchanged, so Note keeps the damage code its caller chose.
        echec_ = plateforme::RaisonEchecLecture(chemin_, errno);
        return false;
    }

    // The result of a file that did not open, its cause noted.
    CodeDefinitions NonOuvert(ProblemeDefinitions* probleme) const {
        // The two codes are treated differently later on: ProblemeADire passes over an absent file
        // but reports one that is there and cannot be opened.
        const CodeDefinitions code = absent_ ? CodeDefinitions::FichierIntrouvable : CodeDefinitions::FichierIllisible;
        return Note(probleme, code, raison_);
    }
    CodeDefinitions Note(ProblemeDefinitions* probleme, CodeDefinitions code, std::string raison) const {
        // A read that failed is said as such, not as the damage it would otherwise look like.
        if (!echec_.empty()) {
            code = CodeDefinitions::FichierIllisible;
            raison = echec_;
        }
        if (probleme != nullptr) *probleme = {code, chemin_, std::move(raison)};
        return code;
    }

private:
    std::string chemin_;
    std::FILE* f_ = nullptr;
    uint64_t taille_ = 0;
    std::string raison_;
    bool absent_ = false;
    // Cause of the latest failed read, empty as long as none failed. Once set, it overrides the
    // code and reason given to Note; raison_ only concerns the opening.
    std::string echec_;
};

// The result of the first of the files that did not open, with its cause.
CodeDefinitions PremierNonOuvert(std::initializer_list<const Fichier*> fichiers, ProblemeDefinitions* probleme) {
    // The order of the list decides which file is named when several did not open.
    for (const Fichier* f : fichiers)
        if (!f->Ouvert()) return f->NonOuvert(probleme);
    return CodeDefinitions::Ok;
}

// A null result means that this kind of list has no definitions at all, which callers turn into
// SansDefinitions without touching a file.
const char* FichierNumeros(int typeListe) {
    if (typeListe == graphe::kListeComplete) return kFichierNumerosComplet;
    if (typeListe == graphe::kListeSansConjugaisons) return kFichierNumerosSansConjugaisons;
    return nullptr;
}

// Offsets a and b of a text are usable when 0 <= a <= b <= size of the texts and b - a <= 255.
bool BornesValides(int32_t a, int32_t b, uint64_t tailleTextes) {
    // The order of the tests matters: once a >= 0 and b >= a hold, b can be cast to an unsigned
    // type and b - a cannot overflow.
    return a >= 0 && b >= a && static_cast<uint64_t>(b) <= tailleTextes &&
           static_cast<size_t>(b - a) <= kTailleMaxTexte;
}

// indexTexte is the definition number less one, the same 0-based index EcritFichiersDefinitions
// scrambles with; another index or seed would not give the text back. n must already have passed
// BornesValides, since the copy does not check it against the buffer.
std::string Decode(uint32_t indexTexte, uint32_t graine, const uint8_t* octets, size_t n) {
    char tampon[kTailleTamponTexte] = {};
    std::memcpy(tampon, octets, n);
    brouillage::DesembrouilleDefinition(indexTexte, graine, reinterpret_cast<uint8_t*>(tampon), n);
    // Built as a C string, so the text stops at the first zero byte, even when that comes before n
    // bytes.
    return std::string(tampon);
}

// Reads text numeroDefinition from the opened offsets and texts.
CodeDefinitions LitTexte(Fichier& offsets, Fichier& textes, int32_t numeroDefinition, uint32_t graine,
                         std::string& texte, ProblemeDefinitions* probleme) {
    texte.clear();
    const std::string numero = "la définition n° " + std::to_string(numeroDefinition);
    // There is one offset more than there are texts: 40 bytes hold 10 offsets, hence 9 texts. The
    // count is signed so that an empty file gives -1, which refuses every number.
    const int64_t nbTextes = static_cast<int64_t>(offsets.Taille() / 4) - 1;
    if (numeroDefinition < 1 || numeroDefinition > nbTextes)
        return offsets.Note(probleme, CodeDefinitions::DefinitionEndommagee,
                            numero + " n'y figure pas (il en donne " + std::to_string(std::max<int64_t>(nbTextes, 0)) + ")");
    uint8_t bornes[8];
    // Two neighbouring offsets are read at once, the start of this text and the start of the next,
    // which is its end. Text 3 uses bytes 8 to 15.
    if (!offsets.Lit(4 * static_cast<uint64_t>(numeroDefinition - 1), bornes, sizeof bornes))
        return offsets.Note(probleme, CodeDefinitions::DefinitionEndommagee, numero + " n'y figure pas");
    const int32_t a = LitEntier(bornes);
    const int32_t b = LitEntier(bornes + 4);
    // Here the two offsets make sense by themselves but reach past the texts, for example 100 to
    // 150 in a file of 120 bytes, so the texts file is named as too short. The bounds refused
    // after this are impossible in themselves, and the offsets file is named.
    if (a >= 0 && b >= a && static_cast<size_t>(b - a) <= kTailleMaxTexte && !BornesValides(a, b, textes.Taille()))
        return textes.Note(probleme, CodeDefinitions::DefinitionEndommagee,
                           numero + " dépasse sa fin (il est trop court pour ses positions)");
    if (!BornesValides(a, b, textes.Taille()))
        return offsets.Note(probleme, CodeDefinitions::DefinitionEndommagee, "la place qu'il donne à " + numero + " est impossible");
    uint8_t octets[kTailleMaxTexte];
    const size_t n = static_cast<size_t>(b - a);
    if (!textes.Lit(static_cast<uint64_t>(a), octets, n))
        return textes.Note(probleme, CodeDefinitions::DefinitionEndommagee, numero + " ne peut pas y être lue");
    texte = Decode(static_cast<uint32_t>(numeroDefinition - 1), graine, octets, n);
    return CodeDefinitions::Ok;
}

CodeDefinitions LitNumeros(Fichier& fichier, int32_t numeroMot, NumerosMot& numeros, ProblemeDefinitions* probleme) {
    numeros.fill(0);
    uint8_t fiche[kTailleFicheNumeros];
    if (numeroMot < 0) {  // no word: nothing to say about the file
        if (probleme != nullptr) *probleme = {CodeDefinitions::MotHorsFichier, {}, {}};
        return CodeDefinitions::MotHorsFichier;
    }
    // Records follow one another without a header, so the word number alone gives the place. They
    // must therefore be in the graph order of their own word list, the order in which NumeroMot
    // counts.
    if (!fichier.Lit(kTailleFicheNumeros * static_cast<uint64_t>(numeroMot), fiche, sizeof fiche))
        return fichier.Note(probleme, CodeDefinitions::MotHorsFichier,
                            "il n'a pas de fiche pour le mot n° " + std::to_string(numeroMot) +
                                " de la liste (il ne correspond pas à la liste de mots)");
    for (int i = 0; i < kNbCases; ++i) numeros[i] = LitEntier(fiche + 4 * i);
    return CodeDefinitions::Ok;
}

}  // namespace

// --- Word numbers.

char* FormeChercheeRuriva() {
    // One buffer serves the whole program and is overwritten by the next search through the
    // one-argument NumeroMot, so a caller who needs the form for longer must copy it.
    static char forme[graphe::kTailleTamponMot] = {};
    return forme;
}

// The number of a word is the count of words that come before it in graph order, or -1 when it is
// not in the graph. The index gives the count at the node of the first two letters; the walk then
// adds each shorter word that ends on the way and all the words under each sibling passed over.
// Starting from 120, one shorter word and a skipped sibling holding 6 words give 127.
int32_t NumeroMot(const char* mot, graphe::ComptesMots& comptes, const graphe::IndexDeuxLettres& index,
                  char* formeCherchee) {
    if (mot == nullptr || std::strlen(mot) < 2) return -1;
    if (mot[0] == '#') ++mot;
    const size_t longueur = std::strlen(mot);
    char forme[graphe::kTailleTamponMot] = {};
    // Only a to z are raised. Accented bytes stay as they are, and from the third letter on the
    // walk refuses anything outside A to Z.
    for (size_t i = 0; i < longueur && i < graphe::kTailleTamponMot - 1; ++i)
        forme[i] = mot[i] >= 'a' && mot[i] <= 'z' ? static_cast<char>(mot[i] - 'a' + 'A') : mot[i];
    // Copied before the remaining checks, so the form is available even for a word that is not
    // found. A null or one-character word has already returned and leaves the previous form.
    if (formeCherchee != nullptr) std::memcpy(formeCherchee, forme, sizeof forme);
    const uint8_t* g = comptes.Graphe();
    // The length is tested again because dropping '#' shortens the word: "#A" passes the first
    // test with two characters and is refused here.
    if (g == nullptr || longueur < 2 || longueur > static_cast<size_t>(graphe::kLongueurMaxMot)) return -1;
    const int paire = graphe::IndexDeuxLettres::Paire(forme[0], forme[1]);
    if (paire < 0 || index.Noeud[paire] == 0 || index.NumeroNoeud[paire] <= 0) return -1;
    const uint8_t* p = graphe::Noeud(g, static_cast<uint32_t>(index.NumeroNoeud[paire]));
    if (graphe::LettreCar(p) != forme[1]) return -1;  // an index of another graph

    // p is the node of letter i; the count is the number of words before it in graph order.
    uint32_t compte = static_cast<uint32_t>(index.MotsAvant[paire]);
    for (size_t i = 1;; ++i) {
        // The end is tested before counting, because the word must not count itself; a shorter
        // word that ends at p does come before it.
        if (i + 1 == longueur) return graphe::FinDeMot(p) ? static_cast<int32_t>(compte) : -1;
        if (graphe::FinDeMot(p)) ++compte;
        const char c = forme[i + 1];
        if (c < 'A' || c > 'Z') return -1;
        uint32_t n = graphe::Fils(p);
        if (n == 0) return -1;
        for (;; ++n) {
            p = graphe::Noeud(g, n);
            if (graphe::LettreCar(p) == c) break;
            // Siblings are in ascending letter order, so a greater letter already proves that c is
            // missing.
            if (graphe::LettreCar(p) > c || graphe::DernierFrere(p)) return -1;
            // Passing a sibling passes every word that goes through it, so its whole count is
            // added without walking down.
            compte += comptes.SousNoeud(n);
        }
    }
}

int32_t NumeroMot(const char* mot) {
    graphe::ComptesMots& comptes = graphe::ComptesRuriva();
    return NumeroMot(mot, comptes, graphe::IndexRuriva(), FormeChercheeRuriva());
}

// --- Reading.

const char* MessageErreurDefinitions(CodeDefinitions code) {
    switch (code) {
        case CodeDefinitions::Ok: return "";
        case CodeDefinitions::SansDefinitions: return "Cette liste de mots n'a pas de définitions.";
        case CodeDefinitions::FichierIntrouvable: return "Un fichier de définitions est introuvable.";
        case CodeDefinitions::MotHorsFichier:
            return "Les fichiers de définitions ne correspondent pas à la liste de mots.";
        case CodeDefinitions::DefinitionEndommagee: return "Un fichier de définitions est endommagé.";
        case CodeDefinitions::FichierIllisible: return "Un fichier de définitions ne peut pas être lu.";
    }
    return "Un fichier de définitions est endommagé.";
}

namespace {

// Having no definitions is a property of the list, not a problem with a file. The file name is
// left empty, and ProblemeADire therefore has nothing to tell.
CodeDefinitions Sans(ProblemeDefinitions* probleme) {
    if (probleme != nullptr) *probleme = {CodeDefinitions::SansDefinitions, {}, {}};
    return CodeDefinitions::SansDefinitions;
}

}  // namespace

// Keeps the first problem worth telling over a series of reads: if an unreadable file is followed
// by a damaged text, garde still holds the unreadable file. An absent file does not take the
// place, so a later problem can.
void RetientProbleme(ProblemeDefinitions* garde, ProblemeDefinitions&& trouve) {
    if (garde != nullptr && !ProblemeADire(*garde) && ProblemeADire(trouve)) *garde = std::move(trouve);
}

bool ProblemeADire(const ProblemeDefinitions& probleme) {
    // An empty name marks a problem tied to no file. LitNumeros gives one for a negative word
    // number, whose code MotHorsFichier would otherwise be reported.
    if (probleme.fichier.empty()) return false;
    return probleme.code == CodeDefinitions::FichierIllisible || probleme.code == CodeDefinitions::DefinitionEndommagee ||
           probleme.code == CodeDefinitions::MotHorsFichier;
}

// Gives equal keys to problems that count as the same one. Damage is keyed by file alone, however
// many texts it touches, while an unreadable file also carries its cause, so a new cause makes a
// new key.
std::string CleProbleme(const ProblemeDefinitions& probleme) {
    if (!ProblemeADire(probleme)) return {};
    if (probleme.code == CodeDefinitions::FichierIllisible) return probleme.fichier + "\n" + probleme.raison;
    return probleme.fichier;
}

std::string MessageProbleme(const ProblemeDefinitions& probleme) {
    if (!ProblemeADire(probleme)) return {};
    std::error_code e;
    // The overload with an error code does not throw when the current folder cannot be determined;
    // the path is then shown as it was given.
    const std::filesystem::path absolu = std::filesystem::absolute(probleme.fichier, e);
    const std::string chemin = e ? probleme.fichier : absolu.lexically_normal().string();
    if (probleme.code == CodeDefinitions::FichierIllisible)
        return "Le fichier de définitions " + chemin + " n'a pas pu être lu : " + probleme.raison +
               ".\nLes définitions qu'il contient ne peuvent pas être affichées.";
    return "Le fichier de définitions " + chemin + " est endommagé : " + probleme.raison +
           ".\nLes définitions touchées ne sont pas affichées.";
}

SourceDefinitions SourceDefinitions::DuDossierInstall(const std::string& dossierInstall) {
    SourceDefinitions s;
    if (!dossierInstall.empty()) s.dossier = dossierInstall + "/" + kDossierDefinitions;
    return s;
}

std::string SourceDefinitions::Chemin(const char* fichier) const {
    return dossier.empty() ? std::string(fichier) : dossier + "/" + fichier;
}

// Only tries to open the file. Its contents are not looked at, so Ok does not exclude damage.
CodeDefinitions VerifieFichier(const SourceDefinitions& source, const char* nom, ProblemeDefinitions* probleme) {
    if (probleme != nullptr) *probleme = {};
    const Fichier fichier(source.Chemin(nom));
    return fichier.Ouvert() ? CodeDefinitions::Ok : fichier.NonOuvert(probleme);
}

CodeDefinitions LitNumerosMot(const SourceDefinitions& source, int typeListe, int32_t numeroMot, NumerosMot& numeros,
                              ProblemeDefinitions* probleme) {
    numeros.fill(0);
    // Cleared on entry, so an earlier problem does not outlive a call that succeeds. To gather
    // problems over several calls, pass a local one and hand it to RetientProbleme, as
    // consultation.cpp does.
    if (probleme != nullptr) *probleme = {};
    const char* nom = FichierNumeros(typeListe);
    if (nom == nullptr) return Sans(probleme);
    Fichier fichier(source.Chemin(nom));
    if (!fichier.Ouvert()) return fichier.NonOuvert(probleme);
    return LitNumeros(fichier, numeroMot, numeros, probleme);
}

CodeDefinitions LitTexteDefinition(const SourceDefinitions& source, int32_t numeroDefinition, std::string& texte,
                                   ProblemeDefinitions* probleme) {
    texte.clear();
    if (probleme != nullptr) *probleme = {};
    Fichier offsets(source.Chemin(kFichierOffsets));
    Fichier textes(source.Chemin(kFichierTextes));
    // Both files are opened before either is tested, and the offsets are named first if neither
    // opened.
    if (const CodeDefinitions c = PremierNonOuvert({&offsets, &textes}, probleme); c != CodeDefinitions::Ok) return c;
    return LitTexte(offsets, textes, numeroDefinition, source.graine, texte, probleme);
}

int32_t NombreDefinitions(const SourceDefinitions& source, ProblemeDefinitions* probleme) {
    if (probleme != nullptr) *probleme = {};
    Fichier offsets(source.Chemin(kFichierOffsets));
    if (!offsets.Ouvert()) {
        offsets.NonOuvert(probleme);
        // -1 is kept for a file that did not open; one that opened with no offset, or with a
        // single one, gives 0.
        return -1;
    }
    const uint64_t entrees = offsets.Taille() / 4;
    if (entrees == 0) return 0;
    return entrees - 1 > static_cast<uint64_t>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(entrees - 1);
}

CodeDefinitions LitDefinitionsMot(const SourceDefinitions& source, int typeListe, int32_t numeroMot,
                                  std::vector<LigneDefinition>& lignes, ProblemeDefinitions* probleme) {
    lignes.clear();
    if (probleme != nullptr) *probleme = {};
    const char* nom = FichierNumeros(typeListe);
    if (nom == nullptr) return Sans(probleme);
    Fichier numerosFichier(source.Chemin(nom));
    Fichier offsets(source.Chemin(kFichierOffsets));
    Fichier textes(source.Chemin(kFichierTextes));
    // All three files must open before the record is looked at, so even a word whose slots are all
    // empty fails when a text file is absent.
    if (const CodeDefinitions c = PremierNonOuvert({&numerosFichier, &offsets, &textes}, probleme); c != CodeDefinitions::Ok)
        return c;
    NumerosMot numeros;
    if (const CodeDefinitions c = LitNumeros(numerosFichier, numeroMot, numeros, probleme); c != CodeDefinitions::Ok)
        return c;
    CodeDefinitions resultat = CodeDefinitions::Ok;
    for (int i = 0; i < kNbCases; ++i) {
        // Empty slots are skipped, and so is a number equal to the one just before it; equal
        // numbers further apart are both read.
        if (numeros[i] == 0 || (i > 0 && numeros[i] == numeros[i - 1])) continue;
        LigneDefinition ligne;
        ligne.numero = numeros[i];
        // The first damage is the one told; the other slots are read all the same.
        ProblemeDefinitions ici;
        const CodeDefinitions c = LitTexte(offsets, textes, numeros[i], source.graine, ligne.texte, &ici);
        if (c == CodeDefinitions::Ok) {
            lignes.push_back(std::move(ligne));
        } else if (resultat == CodeDefinitions::Ok) {
            resultat = c;
            if (probleme != nullptr) *probleme = std::move(ici);
        }
    }
    // The lines that could be read stay in lignes, so a code other than Ok can come with lines
    // worth showing.
    return resultat;
}

// Does the work of LitTexte on files already held in memory, with the same numbering and bounds,
// but answers only true or false. The number is checked before the offsets are addressed, and the
// bounds before the texts are.
bool DecodeTexte(const uint8_t* textes, size_t tailleTextes, const uint8_t* offsets, size_t tailleOffsets,
                 int32_t numeroDefinition, uint32_t graine, std::string& texte) {
    texte.clear();
    if (textes == nullptr || offsets == nullptr) return false;
    const int64_t nbTextes = static_cast<int64_t>(tailleOffsets / 4) - 1;
    if (numeroDefinition < 1 || numeroDefinition > nbTextes) return false;
    const uint8_t* bornes = offsets + 4 * static_cast<size_t>(numeroDefinition - 1);
    const int32_t a = LitEntier(bornes);
    const int32_t b = LitEntier(bornes + 4);
    if (!BornesValides(a, b, tailleTextes)) return false;
    texte = Decode(static_cast<uint32_t>(numeroDefinition - 1), graine, textes + a, static_cast<size_t>(b - a));
    return true;
}

// --- Writing.

const char* MessageErreurEcriture(CodeEcriture code) {
    switch (code) {
        case CodeEcriture::Ok: return "";
        case CodeEcriture::TexteTropLong: return "Une définition dépasse 255 caractères.";
        case CodeEcriture::TexteInvalide: return "Une définition contient un caractère de contrôle.";
        case CodeEcriture::NumeroInvalide: return "Un mot renvoie à une définition qui n'existe pas.";
        case CodeEcriture::FichiersTropGrands: return "Les définitions dépassent la taille permise.";
        case CodeEcriture::ErreurEcriture: return "L'écriture d'un fichier de définitions a échoué.";
    }
    return "L'écriture d'un fichier de définitions a échoué.";
}

namespace {

// Writes the bytes through a temporary file of the same folder, renamed into place.
bool EcritAtomique(const std::string& chemin, const std::vector<uint8_t>& octets) {
    return plateforme::EcritFichierAtomique(chemin, std::span<const uint8_t>(octets));
}

// 0 is accepted as an empty slot. Numbers are 1-based, so nbTextes itself is the last valid one.
bool NumerosValides(const std::vector<NumerosMot>& numeros, size_t nbTextes) {
    for (const NumerosMot& fiche : numeros)
        for (int32_t d : fiche)
            if (d < 0 || static_cast<size_t>(d) > nbTextes) return false;
    return true;
}

std::vector<uint8_t> FichierNumerosMots(const std::vector<NumerosMot>& numeros) {
    std::vector<uint8_t> octets(numeros.size() * kTailleFicheNumeros);
    for (size_t n = 0; n < numeros.size(); ++n)
        for (int i = 0; i < kNbCases; ++i) EcritEntier(&octets[n * kTailleFicheNumeros + 4 * i], numeros[n][i]);
    return octets;
}

}  // namespace

CodeEcriture EcritFichiersDefinitions(const std::string& dossier, const std::vector<std::string>& textes,
                                      const std::vector<NumerosMot>& numerosComplet,
                                      const std::vector<NumerosMot>& numerosSansConjugaisons, uint32_t graine) {
    // All checks come before the first write, so refused input leaves the existing files as they
    // were.
    uint64_t total = 0;
    for (const std::string& t : textes) {
        if (t.size() > kTailleMaxTexte) return CodeEcriture::TexteTropLong;
        // The cast matters where char is signed: accented bytes would be negative there and be
        // taken for control characters.
        for (char c : t)
            if (static_cast<uint8_t>(c) < kPremierOctetTexte) return CodeEcriture::TexteInvalide;
        total += t.size();
    }
    // Positions are stored as int32_t, so the total size has to fit in one; so does the last text
    // number.
    if (total > static_cast<uint64_t>(INT32_MAX) || textes.size() >= static_cast<size_t>(INT32_MAX))
        return CodeEcriture::FichiersTropGrands;
    if (!NumerosValides(numerosComplet, textes.size()) || !NumerosValides(numerosSansConjugaisons, textes.size()))
        return CodeEcriture::NumeroInvalide;

    std::vector<uint8_t> contenuTextes;
    contenuTextes.reserve(static_cast<size_t>(total));
    // The extra entry holds the total size and serves as the end of the last text. Texts of 3 and
    // 5 bytes give the offsets 0, 3 and 8.
    std::vector<uint8_t> contenuOffsets((textes.size() + 1) * 4);
    for (size_t t = 0; t < textes.size(); ++t) {
        EcritEntier(&contenuOffsets[4 * t], static_cast<int32_t>(contenuTextes.size()));
        const size_t debut = contenuTextes.size();
        contenuTextes.insert(contenuTextes.end(), textes[t].begin(), textes[t].end());
        // Each text is scrambled in place, on its own bytes, with its own index. A text that
        // changes position must therefore be scrambled again, not just moved.
        brouillage::EmbrouilleDefinition(static_cast<uint32_t>(t), graine, contenuTextes.data() + debut,
                                         textes[t].size());
    }
    EcritEntier(&contenuOffsets[4 * textes.size()], static_cast<int32_t>(contenuTextes.size()));

    const SourceDefinitions cible{dossier, graine};
    // The && chain stops at the first failure, so the number files are replaced only once the
    // texts and offsets they refer to have been written.
    const bool ok = EcritAtomique(cible.Chemin(kFichierTextes), contenuTextes) &&
                    EcritAtomique(cible.Chemin(kFichierOffsets), contenuOffsets) &&
                    EcritAtomique(cible.Chemin(kFichierNumerosComplet), FichierNumerosMots(numerosComplet)) &&
                    EcritAtomique(cible.Chemin(kFichierNumerosSansConjugaisons),
                                  FichierNumerosMots(numerosSansConjugaisons));
    return ok ? CodeEcriture::Ok : CodeEcriture::ErreurEcriture;
}

// --- Mark-up.

bool EstLigneVerbe(const char* ligne) { return ligne != nullptr && std::strstr(ligne, " v.") != nullptr; }

// Gathers the digits found between stars, then splits them by count: up to three make one number,
// four or more make two numbers of two digits. *123* gives 123 and 0, while *1245* and *12* *45*
// both give 12 and 45. A result of 0 means no table.
void NumerosTablesConjugaison(const char* ligne, int32_t& premier, int32_t& second) {
    constexpr int kMaxChiffres = 8;
    int chiffres[kMaxChiffres];
    int n = 0;
    bool dedans = false;
    for (const char* c = ligne; c != nullptr && *c != '\0'; ++c) {
        if (*c == '*') {
            dedans = !dedans;
        } else if (dedans) {
            if (*c >= '0' && *c <= '9') {
                if (n < kMaxChiffres) chiffres[n++] = *c - '0';
            } else if (n > 0) {
                // Another character between the stars ends the search once a digit was found, so
                // *12-45* gives only 12.
                break;
            }
        }
    }
    premier = second = 0;
    if (n == 0) return;
    if (n <= 3) {
        for (int i = 0; i < n; ++i) premier = premier * 10 + chiffres[i];
    } else {
        premier = chiffres[0] * 10 + chiffres[1];
        second = chiffres[2] * 10 + chiffres[3];
    }
}

// Copies the line up to its second star, leaving the stars out, and returns 0 when that star
// exists: "*aimer* v." gives "aimer". With fewer than two stars it goes through the whole line and
// returns the line's length, even if the copy was cut. verbe needs room for kTailleTamponMot
// bytes.
int32_t VerbeDeLaLigne(const char* ligne, char* verbe) {
    if (verbe == nullptr) return 0;
    // Done before the null test on the line, so that verbe reads as an empty string in that case
    // too.
    std::memset(verbe, 0, 4);
    if (ligne == nullptr) return 0;
    size_t n = 0;
    int etoiles = 0;
    const char* c = ligne;
    for (; *c != '\0'; ++c) {
        if (*c == '*') {
            if (++etoiles == 2) break;
            continue;
        }
        if (n < graphe::kTailleTamponMot - 1) verbe[n++] = *c;
    }
    verbe[n] = '\0';
    if (etoiles == 2) return 0;
    return static_cast<int32_t>(c - ligne);
}

// The first loop only finds '>' and notes whether bold is open there; the second takes the word.
// In "voir > *#abaisser*." the star opens bold, '#' is dropped and the next star ends the word
// "abaisser". If bold was already open before '>', the first star after it ends the word. A line
// without '>' gives an empty string.
std::string MotRenvoye(const char* ligne) {
    std::string mot;
    if (ligne == nullptr) return mot;
    bool gras = false;
    const char* c = ligne;
    for (; *c != '\0' && *c != '>'; ++c)
        if (*c == '*') gras = !gras;
    if (*c != '>') return mot;
    for (++c; *c == ' '; ++c) {
    }
    for (; *c != '\0' && mot.size() < graphe::kTailleTamponMot - 1; ++c) {
        if (*c == '*') {
            if (gras) break;  // closes a bold stretch
            gras = true;
            continue;
        }
        if (*c == '.' || *c == ' ') break;
        // Only a '#' ahead of the word is dropped; one inside it is kept.
        if (*c == '#' && mot.empty()) continue;
        mot += *c;
    }
    return mot;
}

EtatTablesConjugaison& TablesConjugaisonRuriva() {
    static EtatTablesConjugaison etat;
    return etat;
}

void ExtraitNumConj(const char* ligne, int32_t& premier, int32_t& second) {
    NumerosTablesConjugaison(ligne, premier, second);
    // Overwritten on each call, also with zeros when the line has no table, so the state describes
    // the last line passed here.
    TablesConjugaisonRuriva() = {premier, second};
}

}  // namespace definitions

// --- Exports.

extern "C" int32_t ExtraitVerbe(const char* ligne, char* verbe) { return definitions::VerbeDeLaLigne(ligne, verbe); }

// The numbers go through local variables, so either pointer may be null and the shared state is
// still updated.
extern "C" void ExtraitNumConj(const char* ligne, int32_t* premier, int32_t* second) {
    int32_t a = 0;
    int32_t b = 0;
    definitions::ExtraitNumConj(ligne, a, b);
    if (premier != nullptr) *premier = a;
    if (second != nullptr) *second = b;
}
