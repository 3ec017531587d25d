#pragma once
// Files as the programs of the suite expect them: names found whatever their case, whole-file
// reads and writes, and saves that never leave a half-written file.
// Paths are file-system paths (UTF-8 on this platform), with '/' as separator.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plateforme {

// The path of the entry named `nom` in folder `dossier` ("" = current folder), the name
// compared without regard to case: an entry of exactly that name wins, else the first of the
// matching names in byte order. Case is folded for ASCII and for the letters of Windows-1252
// (é/É, œ/Œ…); a name on disk that is not UTF-8 is read as Windows-1252.
// None when the folder cannot be read or holds no such name.
std::optional<std::string> TrouveFichier(std::string_view dossier, std::string_view nom);

// The path with every component that does not exist as spelt replaced by the entry that
// matches it without regard to case. From the first component that matches nothing on, the
// rest is kept as given (a file about to be created).
std::string ResoutChemin(std::string_view chemin);

// The size in bytes of a regular file; none when it is missing or not a regular file.
std::optional<uint64_t> TailleFichier(const std::string& chemin);

// The whole content of a regular file; none when it cannot be opened or read, or is not a
// regular file (never waited on: see OuvreFichierOrdinaire).
std::optional<std::vector<uint8_t>> LitFichier(const std::string& chemin);
// The same for a reader that takes files of at most `tailleMax` bytes: never more than
// `tailleMax` + 1 bytes are read or reserved, so that a longer result says the file is too large
// without a huge file ever being held in memory.
std::optional<std::vector<uint8_t>> LitFichier(const std::string& chemin, uint64_t tailleMax);

// --- Files that come from outside (a medium, a server, the install folder)
// Opens a file for reading only once it is known to be a regular file. Nothing that is not one
// is opened in a way that could wait (a named pipe without a writer, a device, a socket): such a
// path, or a folder named as a file, is refused. The descriptor (reads block as usual), or -1
// with `raison` (when given) saying why in French, as RaisonFichierNonOrdinaire does, and errno
// set.
int OuvreFichierOrdinaire(const std::string& chemin, std::string* raison = nullptr);
// The same as a stream for reading ("rb"), for the readers that seek and read in place: null with
// errno set (EISDIR for a folder, EINVAL for the other things that are no regular file: a named
// pipe, a device, a socket) and `raison` said, as OuvreFichierOrdinaire does.
std::FILE* OuvreFluxOrdinaire(const std::string& chemin, std::string* raison = nullptr);
// Why `chemin` cannot be read as a file, in French ("c'est un tube nommé (FIFO), pas un
// fichier", "c'est un dossier, pas un fichier"...); empty for a regular file. Links are followed.
std::string RaisonFichierNonOrdinaire(const std::string& chemin);
// Why a read of `chemin` failed with `erreur` (errno), in the same words: what stands at that
// path when it is no file ("c'est un dossier, pas un fichier"...), else the cause ("accès
// refusé", "le disque ne répond pas (erreur d'entrée-sortie)"...).
std::string RaisonEchecLecture(const std::string& chemin, int erreur);

// Writes the file through a temporary file of the same folder, flushed to disk and renamed
// over the target: the target holds either its old content or the new one, never a part.
// An existing target keeps its permissions. A target that is no plain file is never opened nor
// replaced: a folder fails with EISDIR, a named pipe, a device or a socket with EINVAL. False on failure, the temporary file removed, the
// cause in errno and in DerniereErreurEcriture().
bool EcritFichierAtomique(const std::string& chemin, std::span<const uint8_t> octets);
bool EcritFichierAtomique(const std::string& chemin, std::string_view octets);
// For a writer that cannot go through EcritFichierAtomique (a library writes the file): a new,
// empty temporary file of the same folder, named as the platform's own, and which the next save
// of `chemin` removes if it is left behind (after the temporary files that earlier saves of
// `chemin` left are removed). None on failure, the cause noted (DerniereErreurEcriture); a target
// that EcritFichierAtomique would not replace fails here already, before anything is written.
std::optional<std::string> CreeTemporaireDe(const std::string& chemin);
// Puts such a temporary file, its content written and closed by its writer, in the place of
// `chemin`: on disk first, with the mode of the file it replaces (or a new file's). On failure the
// temporary file is removed, `chemin` is left as it was, and the cause is noted.
bool RemplaceParTemporaire(const std::string& temporaire, const std::string& chemin);

// --- Programs killed in the middle of a save
// Every temporary file is named after the process that writes it, and noted first in that
// process's journal of writes (in the suite's run-time folder, locked while the process lives).
// A program calls this at its start: the temporary files of every process that is gone (killed,
// maybe, half-way through a save) are removed, wherever they are; never those of a live process.
// Also done by the first write of each process.
void RetireTemporairesOrphelins();

// The steps of a save, for the tests that kill a program at each of them: the temporary file
// created (empty), its content on disk (not yet renamed), the target replaced.
enum class EtapeEcriture { TemporaireCree, ContenuEcrit, Remplace };
using TemoinEcriture = std::function<void(const std::string& chemin, EtapeEcriture etape)>;
void FixeTemoinEcriture(TemoinEcriture temoin);
// The same steps told by the writers of the programs that put their files in place themselves
// (the update tool's downloads, renamings and deletions), so that the same tests reach them.
void SignaleEtapeEcriture(const std::string& chemin, EtapeEcriture etape);

// --- Writes that fail
// The errno value of the last write of this program that failed (0 before any failure). Every
// failing write of the platform sets it, and so do the writers of the programs that write their
// files another way (a stream, a printer) through NoteEchecEcriture.
int DerniereErreurEcriture();
void NoteEchecEcriture(int erreur);

// The cause of a failed write in words, for the user: "Le disque est plein", "Le dossier est en
// lecture seule", "Accès refusé", "Le dossier n'existe plus"...
std::string RaisonEchecEcriture(int erreur);
// The same for a write of `chemin`: when what stands there is no file nor folder (a named pipe, a
// device, a socket), which a save never replaces nor opens (EINVAL), it is named: "Un tube nommé
// (FIFO) porte déjà ce nom", as "Un dossier porte déjà ce nom".
std::string RaisonEchecEcriture(std::string_view chemin, int erreur);
// The one message of the suite for a file that could not be written: the file's name, its folder
// and the cause. UTF-8.
std::string MessageEchecEcriture(std::string_view chemin, int erreur);
// The same for a folder that could not be created (where the files were to go): the folder and
// the cause. UTF-8.
std::string MessageEchecCreationDossier(std::string_view dossier, int erreur);
// The one message for a folder found where a file is to be read: "Un dossier porte le nom du
// fichier X." (X as given). UTF-8.
std::string MessageDossierAuNomDuFichier(std::string_view fichier);
// The title of those messages.
inline constexpr const char* kTitreEchecEcriture = "Enregistrement impossible";

// Writes whose callers have nothing to say to the user (lists and scores kept as the program
// goes, settings at the close) hand their outcome to SuitEcriture: a failure goes to the program's
// reporter, installed by its main window, once for each file until that file is written again.
// Returns `ecrit`. Without a reporter nothing is shown.
using SignaleurEchecs = std::function<void(const std::string& chemin, int erreur)>;
void FixeSignaleurEchecs(SignaleurEchecs signaleur);
bool SuitEcriture(const std::string& chemin, bool ecrit);
// A save the user asked for (a button): its failure goes to the reporter every time, whatever
// was told before, since the user waits for an answer; the caller keeps what was not written (it
// is not among the files to write again at the close). A success forgets an earlier failure of the
// file. Returns `ecrit`.
bool SuitEcritureDemandee(const std::string& chemin, bool ecrit);
// The files handed to SuitEcriture whose last write failed, in byte order; OublieEchecs empties
// the list (a close that writes everything again: each failure is then told anew).
std::vector<std::string> FichiersNonEcrits();
void OublieEchecs();

// A failure the tests inject: given the path about to be written, the errno value to fail with,
// 0 to write. Every write of the platform asks it first (an empty function: none); writers of
// the programs that do not go through EcritFichierAtomique ask it through EcritureRefusee.
using EchecInjecte = std::function<int(const std::string& chemin)>;
void InjecteEchecEcriture(EchecInjecte echec);
// True when a failure is injected for this path: errno and DerniereErreurEcriture() then hold it.
bool EcritureRefusee(const std::string& chemin);
// The same for reads (a file the user may not read, a disk that no longer answers), which no
// permission can make fail for root: OuvreFichierOrdinaire (and so LitFichier) asks it first, and so do the readers of the
// programs that open their files another way, through LectureRefusee (errno then holds the error).
void InjecteEchecLecture(EchecInjecte echec);
bool LectureRefusee(const std::string& chemin);

// Creates the folder and its missing parents; true when the folder exists afterwards. `crees`
// (when given) receives the folders this call made, outermost first, on failure too.
bool CreeDossiers(const std::string& chemin, std::vector<std::string>* crees = nullptr);
// Undoes CreeDossiers: removes the folders it made, innermost first, each only while it is
// empty (what something else has put there since stays, and so does its folder).
void RetireDossiersCrees(const std::vector<std::string>& crees);

// The user's configuration folder: $XDG_CONFIG_HOME when it is an absolute path, else
// ~/.config. Empty when no home folder is known.
std::string DossierConfiguration();

// The suite's private run-time folder, for the lock files of the named mutexes:
// $XDG_RUNTIME_DIR/kalimbor7, else (no such variable, or that folder unusable)
// /tmp/kalimbor7-<uid>; created with mode 0700, and refused when it is not a folder of this
// user that only this user can open. None when neither will do.
std::optional<std::string> DossierExecution();

}  // namespace plateforme
