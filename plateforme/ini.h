#pragma once
// Settings files: sections in square brackets and one "key=value" line per setting, with the
// conventions of the suite's ini files:
// - sections and keys are found without regard to case (ASCII and the accented letters of
//   Windows-1252), and an existing key keeps its spelling when its value is rewritten;
// - a value is read without its surrounding blanks and, when it is enclosed in a pair of
//   matching quotes (' or "), without them;
// - a missing file, section or key reads as the caller's default; a number that does not
//   parse reads as the default; booleans are written 1/0 and read as any integer, non-zero
//   meaning true;
// - comments (';' lines), blank lines and lines without '=' are kept when the file is
//   rewritten, and written lines end in CR LF (CR LF or LF accepted on reading).
// Changes stay in memory until Enregistre(), which replaces the file atomically; destroying
// the object never writes.
//
// Text encoding: the strings of the interface are Windows-1252 (the programs' own encoding)
// or UTF-8, chosen at construction. The file is Windows-1252 unless it is UTF-8 (a UTF-8 byte
// order mark, or non-ASCII text that is well-formed UTF-8, as a hand-edited file is on this
// platform); a file keeps its encoding when rewritten, and a new file takes the interface's.
// In a UTF-8 file a letter written as a base letter and a combining accent (the decomposed form
// some editors save) reads as the accented letter: "[Ge\u0301ne\u0301ral]" is the section
// "Général", and a value so written reads with its accented letters; the file's lines are written
// back as they stand.
// When a section appears twice in the file, both parts are read as one section.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plateforme {

enum class CodageIni { Windows1252, Utf8 };

// Far above any settings file: a larger file is not read (FichierIni::Lisible is false).
inline constexpr uint64_t kTailleMaxIni = uint64_t{16} << 20;

// The integer of a settings value: optional sign, then decimal digits or hexadecimal after
// "0x" or "$"; surrounding blanks allowed. None for anything else or outside 32 bits
// (hexadecimal up to 0xFFFFFFFF, read as the signed 32-bit value of those bits).
std::optional<int32_t> LitEntierIni(std::string_view texte);

class FichierIni {
public:
    // Reads the file at once. The file name (and each folder of the path) is found without
    // regard to case; when nothing matches, the path names the file that Enregistre creates.
    explicit FichierIni(std::string chemin, CodageIni codage = CodageIni::Windows1252);

    // The path actually read and written (after the case-insensitive lookup).
    const std::string& Chemin() const { return chemin_; }
    // False when the file exists but could not be read: Enregistre then refuses to
    // overwrite it, so that a read failure never loses its content.
    bool Lisible() const { return lisible_; }
    // Why it could not be read, in French ("c'est un dossier, pas un fichier", "accès
    // refusé"...); empty when it was read (or does not exist).
    std::string RaisonIllisible() const;
    // Something was written since construction or the last successful Enregistre.
    bool Modifie() const { return modifie_; }

    std::string LitChaine(std::string_view section, std::string_view cle, std::string_view defaut) const;
    int32_t LitEntier(std::string_view section, std::string_view cle, int32_t defaut) const;
    bool LitBooleen(std::string_view section, std::string_view cle, bool defaut) const;

    // False, nothing written, when the section or key cannot be stored (empty; a section
    // holding ']'; a key holding '=' or starting with ';' or '['; a line break in either).
    // A line break in a value is written as a space, so that a value never adds lines.
    bool EcritChaine(std::string_view section, std::string_view cle, std::string_view valeur);
    bool EcritEntier(std::string_view section, std::string_view cle, int32_t valeur);
    bool EcritBooleen(std::string_view section, std::string_view cle, bool valeur);

    bool SectionExiste(std::string_view section) const;
    bool CleExiste(std::string_view section, std::string_view cle) const;
    void EffaceCle(std::string_view section, std::string_view cle);
    // Removes the section with its keys and the comments inside it.
    void EffaceSection(std::string_view section);

    // Names as spelt in the file, in file order, each once.
    std::vector<std::string> Sections() const;
    std::vector<std::string> Cles(std::string_view section) const;

    // Writes the file (temporary file, flush, rename). False on failure, the file unchanged.
    bool Enregistre();

private:
    enum class Genre { Autre, Section, Cle };
    struct Ligne {
        std::string texte;  // the line as in the file (file encoding), without its end
        Genre genre = Genre::Autre;
        std::string nom;    // section or key name, trimmed (file encoding)
        std::string repli;  // nom with case folded: what lookups compare
    };

    static Ligne Analyse(std::string texte, bool utf8);
    std::string VersFichier(std::string_view texte) const;
    std::string DepuisFichier(std::string_view texte) const;
    std::string Repli(std::string_view texteApi) const;
    std::optional<size_t> TrouveCle(std::string_view section, std::string_view cle) const;
    void PasseEnUtf8();

    std::string chemin_;
    CodageIni codage_;
    bool fichierUtf8_;      // encoding of the file's bytes
    bool marqueUtf8_ = false;  // the file began with a UTF-8 byte order mark
    bool lisible_ = true;
    int erreurLecture_ = 0;  // errno of the failed read when the file is not readable
    bool modifie_ = false;
    std::vector<Ligne> lignes_;
};

}  // namespace plateforme
