#pragma once
// The trainer's draw lists: plain Windows-1252 text, one draw a line (letters A to Z, '?' for a
// joker), lines ended by CR LF. Saved lists (favourites, missed, found) keep 16 counters by draw
// length and a flag telling that their file was read or written in this run; the run's found
// and missed draws are merged into the saved files at close (and at an option change) according
// to the source of draws. Until they are, each draw's end keeps them on disk in a hidden record
// beside the lists (EcritSessionEnAttente), which the next start merges when a stop (a crash, a
// power cut) left it there (ReprendSessionEnAttente).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelorn {

using ListeTirages = std::vector<std::string>;
using CompteurLongueurs = std::array<int32_t, 16>;

// Lines of a text file (CR LF or LF), in Windows-1252: a file written in UTF-8 is converted (a
// character Windows-1252 lacks becomes '?'). An empty list when the file cannot be read.
bool LitListe(const std::string& chemin, ListeTirages& liste);
// A list of draws (the saved lists, the draws to search): the lines of the file, each decoded on
// its own (a UTF-8 line among Windows-1252 ones reads right), folded as a personal file's line
// (NormaliseMot), and kept when they are then 1 to 15 characters. A damaged line (a character
// Windows-1252 lacks, stray bytes left alone) is left out rather than read as jokers; the other
// lines keep their order. An empty list when the file cannot be read.
bool LitTirages(const std::string& chemin, ListeTirages& liste);
// Writes the lines, each ended by CR LF, atomically. A failure is told once for the file until it
// is written again (plateforme::SuitEcriture).
bool EcritListe(const std::string& chemin, const ListeTirages& liste);
// The same for a save the user asked for (a button): each failure is told.
bool EcritListeDemandee(const std::string& chemin, const ListeTirages& liste);
// A personal file is a list of words or draws (the search program writes at most 32000 lines): a
// file of more bytes than this is no personal file, and is never read into memory.
inline constexpr uint64_t kTailleMaxFichierPerso = 2 * 1024 * 1024;
// The bytes of a personal file; none when it cannot be read or holds more than
// kTailleMaxFichierPerso bytes, `raison` then saying why in French ("accès refusé", "il est trop
// grand pour un fichier personnel (plus de 2 Mo)"...).
std::optional<std::vector<uint8_t>> LitFichierPerso(const std::string& chemin, std::string& raison);
// Counters of the lines longer than one character, by length (lengths above 15 counted nowhere).
CompteurLongueurs CompteParLongueurs(const ListeTirages& liste);

struct ListeSauvee {
    std::string chemin;
    ListeTirages lignes;
    CompteurLongueurs compteurs{};
    bool presente = false;

    void Lit();
    // Nothing when the file never existed and the list is empty; an empty list of a file that
    // exists is not written either (the file keeps its lines until emptied on request).
    void Ecrit();
    // Empties the file at once (the buttons that erase a saved file; each failure is told), then
    // reads the list back from it: a file that could not be emptied keeps its draws in the list.
    // False when the file could not be written.
    bool Vide();
};

// File names below the program folder.
inline constexpr const char* kFichierFavoris = "Trivo/Fichier des tirages favoris.txt";
inline constexpr const char* kFichierRates = "Trivo/Fichier des tirages rat\xC3\xA9s.txt";
inline constexpr const char* kFichierTrouves = "Trivo/Fichier des tirages trouv\xC3\xA9s.txt";
inline constexpr const char* kFichierTravail = "Trivo/Fichier des tirages \xC3\xA0 chercher.txt";
// The draw of the run's lists that ended last, while the list of draws to search on disk may
// still hold it: the list written after its end no longer does. `ligne` is the list's line (the
// draw the run keeps may be one of its words), at `place` of a list of `lignes` lines.
struct TirageTermine {
    bool trouve = false;  // the last of the found draws, else of the missed ones
    std::string ligne;
    size_t place = 0, lignes = 0;
    bool operator==(const TirageTermine&) const = default;
};

// The run's found and missed draws not merged yet, with the source and the management of the
// missed draws they are to be merged by. Text, one item a line, CR LF:
//   "Pelorn session 1", "source=S" (0 to 4), "auto=A" (0 or 1), then, while the list of draws to
//   search on disk may still hold the draw that ended last, "fin=K;P;N;line" (K: T found or R
//   missed, that kind's last draw; P its line in the list of N lines), then "T=draw" for each
//   found draw and "R=draw" for each missed draw, in the run's order. P and N are read as the
//   places of the draw in play's record (TirageEnJeu): 1 to 10 digits, within 32 bits signed.
// The draw's end is written here before the list loses it: a start that finds the list still
// holding it at that place (a stop between the two writes) takes the draw as never ended, still to
// search and in no file, rather than both.
inline constexpr const char* kFichierSessionEnAttente = "Trivo/.Tirages de la session";

struct SessionEnAttente {
    uint8_t source = 0;
    bool gestionAutoRates = true;
    ListeTirages trouves, rates;
    std::optional<TirageTermine> termine;

    std::string Encode() const;
    // None when the text is not a whole record.
    static std::optional<SessionEnAttente> Decode(std::string_view texte);
};

// The draw in play, taken from the list of draws to search. The save made as it starts writes the
// block counting it taken; the list written then keeps it in its place, and this record beside
// the lists tells the next start that the draw never ended (ReprendTirageEnJeu, cycle_tirage.h),
// which puts the block's counters back as they stood before it: a stop during the draw (a crash,
// a kill) finds it still to search, nothing of it counted. The record goes as the draw ends, and
// at the close once everything is written. Text, one item a line, CR LF:
//   "Pelorn tirage en jeu 1", "tirage=T" (the list's line), "place=N" (its line in the list),
//   "lignes=N" (the lines of the list written with it), then the block's counters before it:
//   "cherches=N", "restants=N", "mots=N", "secondes=N". Each number of 1 to 10 digits within
//   32 bits signed (the block's), a minus sign allowed for the counters only.
inline constexpr const char* kFichierTirageEnJeu = "Trivo/.Tirage en jeu";

struct TirageEnJeu {
    std::string ligne;
    size_t place = 0, lignes = 0;
    int32_t cherches = 0, restants = 0, mots = 0, secondes = 0;

    std::string Encode() const;
    // None when the text is not a whole record.
    static std::optional<TirageEnJeu> Decode(std::string_view texte);
};

struct ListesPelorn {
    explicit ListesPelorn(const std::string& dossierProgramme);

    std::string dossier;
    ListeSauvee favoris, rates, trouves;
    ListeTirages travail;
    ListeTirages perso;
    CompteurLongueurs compteursPerso{};
    ListeTirages trouvesSession, ratesSession;
    // The list of draws to search was played to its end in this run (its last draw taken): its
    // file is then written empty, so that a start that follows does not take its draws again.
    bool travailEpuise = false;

    // The draw in play whose record is on disk (EcritTirageEnJeu): the list of draws to search is
    // written with it back in its place.
    std::optional<TirageEnJeu> enJeu;
    // The draw that ended last, among the run's draws, until the list of draws to search written
    // without it reaches the disk (EcritTravail): the record of the draws waiting tells it.
    std::optional<TirageTermine> termine;

    void LitTravail();
    // Writes the list of draws to search (with the draw in play back in its place, while its
    // record is on disk) when it holds draws, or when play emptied it.
    void EcritTravail();
    // The record of the draw in play, written before the list that keeps it (`lignes` is set
    // here). Kept in `enJeu` even when the disk refuses it (told, plateforme::SuitEcriture): the
    // list then still holds the draw, which a stop cannot lose. False when it could not be written.
    bool EcritTirageEnJeu(TirageEnJeu t);
    // The draw in play ended and what its end changed is written, or the close wrote everything:
    // its record goes.
    void RetireTirageEnJeu();
    std::string CheminTirageEnJeu() const;
    std::string CheminTravail() const;
    // The personal file turned into draws (lines of 2 to 15 letters after NormaliseMot and
    // TriLettres). False when the file cannot be read, the draws left as they were and, when
    // `raison` is given, why in French ("c'est un tube nommé (FIFO), pas un fichier", "accès
    // refusé"...).
    bool ChargeFichierPerso(const std::string& fichierPerso, std::string* raison = nullptr);
    void AjouteTiragePerso(std::string_view ligne);
    // The close merge (source: 0 prepared files ... 4 personal file). Once nothing of the run is
    // left to merge, the record of the draws waiting (EcritSessionEnAttente) goes.
    void FusionneListes(uint8_t source, bool gestionAutoRates);
    // The run's draws not merged yet (trouvesSession, ratesSession), written atomically with the
    // source and the management of the missed draws they are to be merged by; removed when there
    // is none. A failure is told (plateforme::SuitEcriture). False when it could not be written.
    bool EcritSessionEnAttente(uint8_t source, bool gestionAutoRates) const;
    // At start, once the saved lists are read: the draws a stopped run left waiting are merged
    // into the saved lists by the source they were played from, exactly as that run's close
    // would have, and their record goes; the draw that ended last is left out when the list of
    // draws to search on disk still holds it where it was taken (its end never reached the list:
    // still to search, it is no found or missed draw). A damaged record is removed, nothing
    // merged. A merge that cannot write keeps them waiting in this run's lists, and their record.
    void ReprendSessionEnAttente();
    std::string CheminSessionEnAttente() const;
    // The favourite button: the draw joins the favourites (when absent) or leaves them (its first
    // equal line); the counters follow and the file is written at once.
    void AjouteFavori(const std::string& tirage);
    void RetireFavori(const std::string& tirage);
    // The list the files tab manages as `type`: 1 favourites, 2 missed, 3 found, 4 the draws to
    // search, 5 missed and 6 found in this run.
    const ListeTirages& ListeGeree(int type) const;
};

// The quick count of a personal file: words by length after NormaliseMot, one a line.
struct ComptePerso {
    int32_t total = 0;
    std::array<int32_t, 16> parLongueur{};  // index = length, 1 and 2 counted together at 2
    bool aNettoyer = false;                  // a line longer than 15 letters or not all letters
};
ComptePerso CompteFichierPerso(const ListeTirages& lignes);

}  // namespace pelorn
