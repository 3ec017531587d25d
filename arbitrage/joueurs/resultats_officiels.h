#pragma once
// The results of a simultaneous game or of a TSAP as the federation gets them: the tables that
// count officially, the form body of the upload to the publisher's server, the file of the
// results sent, and what the window shows of the server's reply.
//
// A table takes part when its first move's decision is below 100 (vacant and withdrawn tables
// carry 100 or more); it counts officially when it takes part and does not play «open».
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arbitrage/modele/partie.h"

namespace zozodurad {

inline constexpr char kLicenceProvisoire[] = "0000000";
// Path of the upload on the server; the host comes from the settings.
inline constexpr char kCheminEnvoi[] = "/inet/kalimbor-sim.php?";
inline constexpr char kServeurParDefaut[] = "https://www.vrel.example";

bool PrendPart(const Joueur& j);
bool CompteOfficiellement(const Joueur& j);
// The series total in a TSAP (game type 4), the game score otherwise.
int32_t ScoreRapporte(const Partie& partie, const Joueur& j);
// "0000000" for the provisional number of an added player (starting with '9'), else the licence.
std::string LicenceRapportee(const Joueur& j);

// One line of the official-players list: a table that takes part.
struct LigneSimultane {
    int table = 0;       // slot
    std::string texte;   // "%8s %-30s %4d points", Windows-1252
    bool coche = false;  // counts officially
};
std::vector<LigneSimultane> ListeSimultane(const Partie& partie);
int NombreOfficiels(const Partie& partie);
int NombreParticipants(const Partie& partie);
// The list closes: every table that takes part plays «open» exactly when its line is not ticked
// (`coches` in the order of ListeSimultane).
void AppliqueCoches(Partie& partie, const std::vector<bool>& coches);

// Letters and digits as they are, a space as '+', every other byte as '%' and two upper-case
// hexadecimal digits (Windows-1252 bytes: 'É' gives %C9).
std::string EncodeUrl(std::string_view texte);

// The form body: action, game identifier, club, official count, then per official table l, j,
// f (empty for a federation code starting with '-'), c, serie and s, numbered from 1. Every
// value goes through EncodeUrl, so that a '&' or '=' in a field cannot add or change fields.
std::string CorpsEnvoi(const Partie& partie, std::string_view identifiant, std::string_view club);

// The server of the settings file: key "Serveur" of section "Testeur" ("" when absent).
std::string ServeurDesReglages(const std::string& cheminReglages);
// The upload address from the settings' server: a bare host gets https; http is kept only when
// the setting names it; an empty setting gives the default server. Ends with kCheminEnvoi.
std::string AdresseEnvoi(std::string_view serveur);
// The host of that address, named in the failure message.
std::string HoteEnvoi(std::string_view serveur);

// The lines shown in place of the reply when the upload failed (UTF-8). `peutEtreRecu`: the
// request went out and no answer came back (no answer in time, the connection cut): the
// server may have taken the results, which are to be checked before sending them again.
std::vector<std::string> LignesEchecEnvoi(std::string_view site, bool peutEtreRecu = false);
// What the acknowledgement field says when the arbiter cancelled a send (UTF-8): the server may
// have taken the results before the cancel, so they are to be checked before sending again.
std::vector<std::string> LignesEnvoiAnnule();
// The server's reply as lines for the acknowledgement field (UTF-8): CR LF, LF or CR end a line;
// UTF-8 text is kept, anything else is read as Windows-1252; control bytes are dropped.
std::vector<std::string> LignesReponse(std::string_view corps);

// The sent-results file: one line per official table, `"name","licence","federation","club",
// "series","score"`, each ended by CR LF.
std::string TexteResultatsEnvoyes(const Partie& partie);
struct ResultatEnvoye {
    std::string nom, licence, federation, club, serie;
    int32_t score = 0;
    bool operator==(const ResultatEnvoye&) const = default;
};
std::string TexteResultats(const std::vector<ResultatEnvoye>& resultats);
// Reads such a file back; none when a line is not of that form.
std::optional<std::vector<ResultatEnvoye>> LitResultatsEnvoyes(std::string_view texte);

// The proposed file name "<identifier>-<club>-<arbiter>.TXT" (Windows-1252), each part cleared
// of folder separators, control bytes and "..", so that the name stays inside the folder the
// dialog opens on.
std::string NomResultatsEnvoyes(std::string_view identifiant, std::string_view club, std::string_view arbitre);

}  // namespace zozodurad
