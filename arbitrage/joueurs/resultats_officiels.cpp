/*
 * Selects the tables whose results count officially and turns them into an upload body or a text
 * file, which can be read back. Everything starts from two tests on a table: whether its first
 * move is in play, and whether it plays «open». AppliqueCoches changes that second flag from the
 * ticked list, so it has to run before the body or the file is built. The rest prepares the server
 * address from the settings, the messages for a failed or cancelled send, and the display of the
 * reply.
 */
#include "arbitrage/joueurs/resultats_officiels.h"

#include <cstdio>
#include <limits>

#include "arbitrage/joueurs/champs_resultats.h"
#include "plateforme/cp1252.h"
#include "plateforme/ini.h"

namespace zozodurad {

namespace {

constexpr uint8_t kHorsCompte = 100;  // first-move decision of a vacant or withdrawn table

std::string Federation(const Joueur& j) { return Champ(j.federation); }

// Both the upload body and the results file are built from this list, so they hold the same
// players in the same order for an unchanged game.
std::vector<ResultatEnvoye> Officiels(const Partie& partie) {
    std::vector<ResultatEnvoye> r;
    for (int i = 0; i < TablesEnUsage(partie); ++i) {
        const Joueur& j = partie.tables[i];
        if (!CompteOfficiellement(j)) continue;
        // The order must follow the members of ResultatEnvoye. The first five are all strings, so
        // swapping two would still compile and send the wrong field.
        r.push_back({Champ(j.nom), LicenceRapportee(j), Federation(j), Champ(j.club), Champ(j.serie),
                     ScoreRapporte(partie, j)});
    }
    return r;
}

std::optional<int32_t> LitScore(std::string_view t) {
    const bool negatif = !t.empty() && t[0] == '-';
    if (negatif) t.remove_prefix(1);
    // Ten digits are enough for any 32-bit value and always fit in 64 bits, so the sum below
    // cannot overflow. A lone "-" is refused here because nothing is left after the sign.
    if (t.empty() || t.size() > 10) return std::nullopt;
    int64_t v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (negatif) v = -v;
    // The range is tested after the sign is applied, because the negative side reaches one
    // further: "-2147483648" is accepted, "2147483648" is not.
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return int32_t(v);
}

std::string SansSeparateurs(std::string_view t) {
    std::string s;
    for (char c : t) {
        const auto o = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || o < 0x20 || o == 0x7F) continue;
        s += c;
    }
    // Runs after the separators are gone, since dropping one can bring two dots together: "./."
    // becomes ".." and then nothing. A run of three dots leaves one.
    for (size_t p; (p = s.find("..")) != std::string::npos;) s.erase(p, 2);
    return s;
}

}  // namespace

// Only move 0 decides, so a table marked out of play from a later move still takes part.
bool PrendPart(const Joueur& j) { return j.decisions[0] < kHorsCompte; }

bool CompteOfficiellement(const Joueur& j) { return PrendPart(j) && j.joueurOpen == 0; }

int32_t ScoreRapporte(const Partie& partie, const Joueur& j) {
    return partie.regles.type == TypePartie::Trap ? j.totalSerie : j.scoresSerie[0];
}

std::string LicenceRapportee(const Joueur& j) {
    const std::string licence = Champ(j.licence);
    // The number is replaced only in what is reported; the table record and the list shown by
    // ListeSimultane keep the original.
    return !licence.empty() && licence[0] == '9' ? kLicenceProvisoire : licence;
}

std::vector<LigneSimultane> ListeSimultane(const Partie& partie) {
    std::vector<LigneSimultane> lignes;
    for (int i = 0; i < TablesEnUsage(partie); ++i) {
        const Joueur& j = partie.tables[i];
        if (!PrendPart(j)) continue;
        char tampon[160];
        // %-30s pads a short name but does not cut a long one, which pushes the score to the
        // right. snprintf stops at the size of the buffer.
        std::snprintf(tampon, sizeof tampon, "%8s %-30s %4d points", Champ(j.licence).c_str(), Champ(j.nom).c_str(),
                      ScoreRapporte(partie, j));
        // The slot is stored because tables out of play are skipped, so a line's position in the
        // list can differ from its slot.
        lignes.push_back({i, tampon, j.joueurOpen == 0});
    }
    return lignes;
}

int NombreOfficiels(const Partie& partie) {
    int n = 0;
    for (int i = 0; i < TablesEnUsage(partie); ++i) n += CompteOfficiellement(partie.tables[i]) ? 1 : 0;
    return n;
}

int NombreParticipants(const Partie& partie) {
    int n = 0;
    for (int i = 0; i < TablesEnUsage(partie); ++i) n += PrendPart(partie.tables[i]) ? 1 : 0;
    return n;
}

void AppliqueCoches(Partie& partie, const std::vector<bool>& coches) {
    size_t k = 0;
    for (int i = 0; i < TablesEnUsage(partie) && k < coches.size(); ++i) {
        Joueur& j = partie.tables[i];
        // k advances only for tables that take part, which matches the lines of ListeSimultane as
        // long as no first-move decision changes in between. With slot 1 vacant, ticks {true,
        // false} go to slots 0 and 2: slot 0 counts officially, slot 2 plays «open». If there are
        // fewer ticks than tables, the remaining ones keep their flag.
        if (PrendPart(j)) j.joueurOpen = coches[k++] ? 0 : 1;
    }
}

std::string EncodeUrl(std::string_view texte) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string s;
    // Worst case, where every byte becomes three characters.
    s.reserve(texte.size() * 3);
    for (char c : texte) {
        // Without the cast, bytes from 0x80 up could be negative and would index kHex out of
        // bounds.
        const auto o = static_cast<unsigned char>(c);
        if ((o >= 'A' && o <= 'Z') || (o >= 'a' && o <= 'z') || (o >= '0' && o <= '9')) {
            s += c;
        } else if (c == ' ') {
            s += '+';
        } else {
            s += '%';
            s += kHex[o >> 4];
            s += kHex[o & 0x0F];
        }
    }
    return s;
}

std::string CorpsEnvoi(const Partie& partie, std::string_view identifiant, std::string_view club) {
    const std::vector<ResultatEnvoye> officiels = Officiels(partie);
    // nbj is the size of the same list that is numbered below, so the last suffix always equals
    // it.
    std::string corps = "action=ajouter&sim=" + EncodeUrl(identifiant) + "&club=" + EncodeUrl(club) +
                        "&nbj=" + std::to_string(officiels.size());
    int i = 0;
    for (const ResultatEnvoye& r : officiels) {
        const std::string n = std::to_string(++i);
        // The "--" of the vacant-table model is a placeholder, not a code, and is sent as an empty
        // value.
        const std::string federation = !r.federation.empty() && r.federation[0] == '-' ? "" : r.federation;
        corps += "&l" + n + "=" + EncodeUrl(r.licence);
        corps += "&j" + n + "=" + EncodeUrl(r.nom);
        corps += "&f" + n + "=" + EncodeUrl(federation);
        corps += "&c" + n + "=" + EncodeUrl(r.club);
        corps += "&serie" + n + "=" + EncodeUrl(r.serie);
        corps += "&s" + n + "=" + EncodeUrl(std::to_string(r.score));
    }
    return corps;
}

namespace {

std::string_view Nettoie(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '/')) s.remove_suffix(1);
    return s;
}

}  // namespace

std::string ServeurDesReglages(const std::string& cheminReglages) {
    return plateforme::FichierIni(cheminReglages, plateforme::CodageIni::Utf8).LitChaine("Testeur", "Serveur", "");
}

std::string AdresseEnvoi(std::string_view serveur) {
    std::string_view s = Nettoie(serveur);
    // Tested after the trimming, so a setting made only of blanks or slashes also falls back to
    // the default server.
    if (s.empty()) s = kServeurParDefaut;
    std::string adresse(s);
    // A bare host goes over https; the arbiter's setting alone can name plain http.
    if (adresse.find("://") == std::string::npos) adresse = "https://" + adresse;
    return adresse + kCheminEnvoi;
}

std::string HoteEnvoi(std::string_view serveur) {
    std::string adresse = AdresseEnvoi(serveur);
    // AdresseEnvoi guarantees a "://" and, after it, the slash that begins kCheminEnvoi, so both
    // searches succeed. A port written in the setting stays part of the result.
    const size_t debut = adresse.find("://") + 3;
    return adresse.substr(debut, adresse.find('/', debut) - debut);
}

namespace {
// The results may have reached the server although nothing says so.
void AjoutePeutEtreRecu(std::vector<std::string>& lignes, std::string_view quand) {
    lignes.push_back("Aucun accusé de réception n'a été reçu.");
    // `quand` is joined directly to the word before it, so callers pass it with a leading space.
    lignes.push_back("Le serveur a pu recevoir les résultats" + std::string(quand) + " :");
    lignes.push_back("vérifiez sur le site avant de les envoyer à nouveau.");
}
}  // namespace

std::vector<std::string> LignesEchecEnvoi(std::string_view site, bool peutEtreRecu) {
    std::vector<std::string> l = {
        "------------------------------------------",
        "    Problème de connexion                 ",
        "------------------------------------------",
        "Connectez-vous à Internet AVANT d'envoyer vos résultats !",
        "Si vous êtes déjà connecté(e) :",
        "Assurez-vous que le site " + std::string(site) + " est accessible, et qu'un logiciel",
        "de type «pare-feu» (firewall) n'empêche pas Kalimbor d'accéder à Internet.",
    };
    if (peutEtreRecu) {
        l.emplace_back();
        AjoutePeutEtreRecu(l, " sans avoir pu répondre");
    }
    return l;
}

std::vector<std::string> LignesEnvoiAnnule() {
    std::vector<std::string> l = {
        "------------------------------------------",
        "    Envoi annulé                          ",
        "------------------------------------------",
    };
    AjoutePeutEtreRecu(l, " avant l'annulation");
    return l;
}

std::vector<std::string> LignesReponse(std::string_view corps) {
    const std::string texte = plateforme::EstUtf8Valide(corps) ? std::string(corps) : plateforme::VersUtf8(corps);
    // Starts with one open line that characters are appended to; each line end opens another.
    // "OK\r\nFin\n" gives "OK", "Fin" and an empty line, which is removed at the end.
    std::vector<std::string> lignes(1);
    for (size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c == '\r' || c == '\n') {
            // Skips the LF of a CR LF pair, which would otherwise count as a second line end and
            // add a blank line.
            if (c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
            lignes.emplace_back();
        } else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
            lignes.back() += c;
        } else if (c == '\t') {
            lignes.back() += ' ';
        }
    }
    // Only one empty last line is removed, so blank lines inside the reply remain. An empty reply
    // gives no lines at all.
    if (lignes.back().empty()) lignes.pop_back();
    return lignes;
}

std::string TexteResultats(const std::vector<ResultatEnvoye>& resultats) {
    std::string texte;
    for (const ResultatEnvoye& r : resultats)
        texte += "\"" + r.nom + "\",\"" + r.licence + "\",\"" + r.federation + "\",\"" + r.club + "\",\"" + r.serie +
                 "\",\"" + std::to_string(r.score) + "\"\r\n";
    return texte;
}

std::string TexteResultatsEnvoyes(const Partie& partie) { return TexteResultats(Officiels(partie)); }

// Accepts a file entirely or not at all: one bad line, even a blank one, discards the results
// already read. An empty text is valid and gives an empty list, which differs from no result.
std::optional<std::vector<ResultatEnvoye>> LitResultatsEnvoyes(std::string_view texte) {
    std::vector<ResultatEnvoye> r;
    while (!texte.empty()) {
        size_t fin = texte.find('\n');
        // When no LF is found, `fin` is npos and substr takes the whole remainder, so a last line
        // without a line end is still read.
        std::string_view ligne = texte.substr(0, fin);
        texte = fin == std::string_view::npos ? std::string_view() : texte.substr(fin + 1);
        if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
        if (ligne.size() < 2 || ligne.front() != '"' || ligne.back() != '"') return std::nullopt;
        // With the outer quotes gone, fields are separated by exactly quote, comma, quote. A comma
        // inside a name therefore does not split it.
        ligne = ligne.substr(1, ligne.size() - 2);
        std::vector<std::string> champs;
        for (size_t p; (p = ligne.find("\",\"")) != std::string_view::npos;) {
            champs.emplace_back(ligne.substr(0, p));
            ligne.remove_prefix(p + 3);
        }
        // The last field has no separator after it, so the loop leaves it in `ligne`. Five
        // separators thus give the six fields required below.
        champs.emplace_back(ligne);
        if (champs.size() != 6) return std::nullopt;
        const std::optional<int32_t> score = LitScore(champs[5]);
        if (!score) return std::nullopt;
        r.push_back({champs[0], champs[1], champs[2], champs[3], champs[4], *score});
    }
    return r;
}

std::string NomResultatsEnvoyes(std::string_view identifiant, std::string_view club, std::string_view arbitre) {
    return SansSeparateurs(identifiant) + "-" + SansSeparateurs(club) + "-" + SansSeparateurs(arbitre) + ".TXT";
}

}  // namespace zozodurad
