#pragma once
// The players files of the arbitration program: the federation's file "Fédé/Joueurs.csv" and
// the arbiter's own additions "Fédé/Joueurs ajoutés.csv", merged into one sorted table with a
// first-letter index, searched by the typed start of a name at every keystroke.
//
// Both files are Windows-1252 text, one player a line, fields separated by ';':
//   surname ; first name ; licence ; (unused) ; series ; club ; one character ; federation
// Messages returned are UTF-8; names and codes stay Windows-1252 bytes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zozodurad {

// One player: the fixed-width fields that also open a table record (Joueur), in the same order.
struct Licencie {
    char nom[61] = {};
    char licence[8] = {};
    char serie[3] = {};
    char club[6] = {};
    char champ7[2] = {};
    char fede[3] = {};
};
static_assert(sizeof(Licencie) == 83);

inline constexpr int kMaxLicencies = 32000;
inline constexpr int kPremiereLicenceAjout = 9000001;
inline constexpr int kLimiteLignes = 20;             // rows of a registration form's grid
inline constexpr size_t kMaxLigneCandidat = 127;     // characters of a line of a file to install

inline constexpr char kDossierFede[] = "Fédé";                        // UTF-8 on disk
inline constexpr char kNomFichierJoueurs[] = "Joueurs.csv";
inline constexpr char kNomFichierAjoutes[] = "Joueurs ajoutés.csv";

// Federations whose flag tells that they give their members real club codes.
inline constexpr std::array<const char*, 10> kFederations = {"UK", "BE", "QC", "FR", "LU",
                                                             "MA", "RO", "SN", "CH", "TN"};

// Fills `l` from one line (without its line end): fields 1 and 2 make the name, fields 3, 5, 6,
// 7 and 8 their own field; a field longer than its width is cut; missing fields stay empty.
void DecoupeLigneJoueur(std::string_view ligne, Licencie& l);
// A line of the federation file is a player when it has at least 6 characters and starts with
// 'A' to 'Z'. The added file also takes an accented capital first (names the import adds).
bool LigneJoueurAcceptee(std::string_view ligne, bool fichierAjoutes);
// Upper case without accents (Æ Œ as AE OE), the form the search compares.
std::string FormeRecherche(std::string_view cp1252);
// The text of a fixed-width field (up to its first zero byte).
std::string_view Champ(const char* champ, size_t largeur);
template <size_t N>
std::string_view Champ(const char (&c)[N]) { return Champ(c, N); }
// Copies `texte` into a fixed-width field, cut to width - 1 characters, zero-filled.
void CopieChamp(char* champ, size_t largeur, std::string_view texte);
template <size_t N>
void CopieChamp(char (&c)[N], std::string_view texte) { CopieChamp(c, N, texte); }

// Who asks for a search: the grid each one fills differs a little.
enum class Appelant { Identification = 0, Individuel = 1, Paires = 2, Interclubs = 3,
                      ListeClub = 4, ListeFichier = 5 };

// What a search needs to know of the game, the club block and the asking form.
struct ContexteRechercheJoueurs {
    std::string filtreClub;        // "*" whole file, "-" added players, else a club or committee
    std::string codeFede;          // the arbiter's federation
    std::string codeComite;        // second step of the widening search
    int typePartie = 0;            // 1, 2 and 3 widen to the committee
    bool clubEstFede = false;
    int nbJoueursClub = 0;         // row limit of the club list
    bool inscriptionsFigees = false;  // free entry: the registration forms search nothing
    bool editModifie = false;      // the name entry was typed in (add button)
    bool fenetreVisible = false;   // the players list is shown (empty text lists the A's)
};

struct ResultatRecherche {
    std::vector<int> entrees;      // positions in the table, in table order
    bool ignoree = false;          // free entry: nothing searched, the grid left as it was
    std::string legende;           // caption of the players list (callers 4 and 5), UTF-8
    bool boutonNouveau = false;    // callers 1 and 2: the add button is enabled
    std::string texteBouton;       // its caption, Windows-1252
};

struct ResultatChargement {
    bool ok = false;
    std::string message;           // UTF-8; set on failure, or a warning on success
};

class FichiersJoueurs {
public:
    // `dossierProgramme`: the folder that holds "Fédé/".
    explicit FichiersJoueurs(std::string dossierProgramme = ".");

    const std::string& DossierProgramme() const { return dossier_; }
    std::string CheminJoueurs() const;
    std::string CheminAjoutes() const;

    // Loads both files. Without a federation file: false and the start-up message; the table
    // stays as it was. A missing added file is created empty.
    ResultatChargement ChargeFichierJoueurs();

    // Search by the typed start of a name (Windows-1252 text as typed).
    ResultatRecherche ListeJoueurs(Appelant appelant, std::string_view texte,
                                   const ContexteRechercheJoueurs& ctx) const;
    // Number of entries of a club (a 2-character code counts the federation).
    int CompteJoueursClub(std::string_view club, std::string_view fede) const;
    // First entry whose name is exactly `nom` (trailing blanks of the entry ignored); -1 none.
    int ChercheLicencie(std::string_view nom) const;

    // Replaces the federation file by the candidate file's player lines. The message is the
    // one to show (success or refusal).
    ResultatChargement InstalleFichierFederal(const std::string& cheminCandidat);

    // Appends an added player ("%s;;%d;;%s;%s;;%s" CR LF) and advances ProchaineLicence.
    // Refused, with the file untouched, when a field holds ';' or a line end.
    ResultatChargement EcritJoueurAjoute(std::string_view nom, int licence, std::string_view serie,
                                         std::string_view club, std::string_view fede);
    // Deletes the first added line whose licence field is exactly `licence`; not ok when none
    // (no message) or when the file cannot be written (the message says why, the file unchanged).
    // The caller reloads afterwards.
    ResultatChargement SupprimeJoueurAjoute(std::string_view licence);
    // Next provisional licence: 1 + the larger of 9000000 and the largest licence of the added
    // file.
    void ProchaineLicenceAjout();

    const std::vector<Licencie>& Table() const { return table_; }
    const Licencie& Entree(int i) const { return table_[size_t(i)]; }
    int NbLicencies() const { return int(table_.size()); }
    int NbOfficiels() const { return nbOfficiels_; }
    int NbAjoutes() const { return nbAjoutes_; }
    int IndexInitiale(char c) const { return index_[size_t(c - 'A')]; }
    const std::array<int32_t, 26>& IndexInitiales() const { return index_; }
    bool FichierJoueursPresent() const { return present_; }
    bool FedeAvecCodeClub(std::string_view fede) const;
    int ProchaineLicence() const { return prochaineLicence_; }
    void FixeProchaineLicence(int v) { prochaineLicence_ = v; }
    bool AjoutsEnAttente() const { return ajoutsEnAttente_; }
    void FixeAjoutsEnAttente(bool v) { ajoutsEnAttente_ = v; }

    // The range [debut, fin) that a typed key searches: its initial's, or the whole table.
    std::pair<int, int> Plage(std::string_view cle) const;
    // The search form of entry i's name.
    const std::string& FormeNom(int i) const { return formes_[size_t(i)]; }

    // Loads from text already in memory (tests, benchmark, fuzzing): the same rules as the files.
    ResultatChargement ChargeDepuisTextes(std::string_view federal, std::string_view ajoutes,
                                          bool federalPresent = true);

private:
    void ConstruitIndex();
    void RepereFederations(std::string_view federal);

    std::string dossier_;
    std::vector<Licencie> table_;
    std::vector<std::string> formes_;
    std::array<int32_t, 26> index_{};
    std::array<bool, kFederations.size()> fedeAvecCode_{};
    int nbOfficiels_ = 0;
    int nbAjoutes_ = 0;
    bool present_ = false;
    int prochaineLicence_ = kPremiereLicenceAjout;
    bool ajoutsEnAttente_ = false;
};

// The number a licence text reads as: its leading digits, 0 when none (bounded, never overflows).
int32_t LicenceNumerique(std::string_view licence);

// Splits a text into its lines (LF, CR LF), the last one without line end included.
std::vector<std::string_view> DecoupeLignes(std::string_view texte);

}  // namespace zozodurad
