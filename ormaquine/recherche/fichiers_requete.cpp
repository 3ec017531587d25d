#include "ormaquine/recherche/fichiers_requete.h"

#include <cerrno>
#include <cstdio>
#include <utility>

#include "plateforme/cp1252.h"
#include "plateforme/fichiers.h"

namespace ormaquine::recherche {

std::string OctetsFichierRequete(std::string_view memo) {
    std::string o;
    o.reserve(memo.size());
    for (size_t i = 0; i < memo.size(); ++i) {
        const char c = memo[i];
        if (c == '\n') continue;
        if (c == '\r' && i + 1 < memo.size() && memo[i + 1] == '\r') continue;
        o += c;
    }
    return o;
}

std::vector<std::string> LignesFichierRequete(std::string_view o) {
    std::vector<std::string> lignes;
    size_t debut = 0;
    for (size_t i = 0; i < o.size(); ++i) {
        if (o[i] != '\r' && o[i] != '\n') continue;
        lignes.emplace_back(o.substr(debut, i - debut));
        if (o[i] == '\r' && i + 1 < o.size() && o[i + 1] == '\n') ++i;
        debut = i + 1;
    }
    if (debut < o.size()) lignes.emplace_back(o.substr(debut));
    return lignes;
}

std::string TexteMemoRequete(std::string_view octets) {
    std::string t;
    for (const std::string& l : LignesFichierRequete(octets)) t += l + "\r\n";
    return t;
}

std::string NomFichierRequete(std::string_view chemin) {
    std::string n(chemin);
    std::string fin = n.size() >= 4 ? n.substr(n.size() - 4) : n;
    for (char& c : fin)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    if (fin != ".txt") n += ".txt";
    return n;
}

namespace {

// The line (counted from 1, after "\n") of byte i of UTF-8 text.
size_t LigneUtf8(std::string_view texte, size_t i) {
    size_t ligne = 1;
    for (size_t k = 0; k < i && k < texte.size(); ++k)
        if (texte[k] == '\n') ++ligne;
    return ligne;
}

// Characters that draw nothing of their own (controls, combining marks, zero-width and
// direction marks, variation selectors): named by their code, « » around them would look empty.
bool Invisible(char32_t c) {
    const std::pair<char32_t, char32_t> plages[] = {
        {0x0000, 0x001F}, {0x007F, 0x009F}, {0x0300, 0x036F}, {0x0483, 0x0489}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},
        {0x200B, 0x200F}, {0x2028, 0x202E}, {0x2060, 0x206F}, {0x20D0, 0x20FF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
        {0xFEFF, 0xFEFF}, {0xFFF9, 0xFFFB}, {0xE0000, 0xE007F}, {0xE0100, 0xE01EF}};
    for (const auto& [debut, fin] : plages)
        if (c >= debut && c <= fin) return true;
    return false;
}

// « Ω », or for a character that draws nothing "invisible U+0301".
std::string Designe(char32_t c) {
    if (Invisible(c)) {
        char code[24];
        std::snprintf(code, sizeof code, "invisible U+%04X", static_cast<unsigned>(c));
        return code;
    }
    std::string t = "« ";
    plateforme::AjouteUtf8(t, c);
    return t + " »";
}

// "La requête n'a pas été <fait> : le caractère « Ω » (ligne 1) n'existe pas dans le jeu
// Windows-1252 des <ensemble>." and what to do; empty when every character has its byte.
// A form's field names itself instead of a line.
std::string RefusHorsWindows1252(std::string_view texte, const char* fait, const char* ensemble, const char* refaire,
                                 std::string_view champ = {}, const char* reste = "la requête reste dans la fenêtre") {
    const plateforme::CaracteresHorsWindows1252 h = plateforme::ChercheHorsWindows1252(texte);
    if (h.nombre == 0) return {};
    const std::string ou =
        champ.empty() ? "(ligne " + std::to_string(LigneUtf8(texte, h.position)) + ")" : "(champ « " + std::string(champ) + " »)";
    const std::string nom = Designe(h.premier);
    return std::string("La requête n'a pas été ") + fait + " : " +
           (h.nombre == 1 ? "le caractère " + nom + " " + ou + " n'existe pas"
                          : std::to_string(h.nombre) + " caractères, dont " + (Invisible(h.premier) ? "le caractère " : "") + nom + " " +
                                ou + ", n'existent pas") +
           " dans le jeu Windows-1252 " + ensemble + ".\n" + (h.nombre == 1 ? "Remplacez-le" : "Remplacez-les") + ", puis " +
           refaire + " de nouveau : " + reste + ".";
}

}  // namespace

std::string CaractereHorsWindows1252(std::string_view texteUtf8) {
    const plateforme::CaracteresHorsWindows1252 h = plateforme::ChercheHorsWindows1252(texteUtf8);
    return h.nombre == 0 ? std::string() : "le caractère " + Designe(h.premier);
}

std::string RefusRequeteHorsWindows1252(std::string_view memo) {
    return RefusHorsWindows1252(memo, "enregistrée", "des fichiers de requête", "enregistrez");
}

std::string RefusLancementHorsWindows1252(std::string_view memo) {
    return RefusHorsWindows1252(memo, "lancée", "des requêtes", "lancez-la");
}

std::string RefusChampHorsWindows1252(std::string_view champ, std::string_view texteUtf8) {
    return RefusHorsWindows1252(texteUtf8, "lancée", "des requêtes", "lancez-la", champ, "le formulaire garde ce qui a été saisi");
}

namespace {

// The controls that no query text holds, as the import refuses them: C0 but tab, CR and LF, and
// DEL. (The C1 controls are no Windows-1252 characters: refused before.)
bool CaractereDeControle(char32_t c) { return (c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F; }

// "La requête n'a pas été <fait> : le caractère invisible U+0001 (ligne 2) est un caractère de
// contrôle, qu'<contenant> ne peut pas contenir." and what to do; empty when the text holds none.
// A field of the form is named in the line's place.
std::string RefusRequeteControle(std::string_view texte, const char* fait, const char* contenant, const char* refaire,
                                 std::string_view champ = {}, const char* reste = "la requête reste dans la fenêtre") {
    size_t nombre = 0, position = 0;
    char32_t premier = 0;
    for (size_t i = 0; i < texte.size(); ++i) {
        // Controls are single bytes in UTF-8, and no byte of a longer sequence is below 0x80.
        const auto c = static_cast<unsigned char>(texte[i]);
        if (!CaractereDeControle(c)) continue;
        if (nombre++ == 0) {
            premier = c;
            position = i;
        }
    }
    if (nombre == 0) return {};
    const std::string ou = champ.empty() ? "(ligne " + std::to_string(LigneUtf8(texte, position)) + ")"
                                         : "(champ « " + std::string(champ) + " »)";
    const std::string nom = "le caractère " + Designe(premier) + " " + ou;
    return std::string("La requête n'a pas été ") + fait + " : " +
           (nombre == 1 ? nom + " est un caractère de contrôle, qu'" + contenant + " ne peut pas contenir"
                        : std::to_string(nombre) + " caractères de contrôle, dont " + nom + ", sont dans la requête : " +
                              contenant + " ne peut pas en contenir") +
           ".\n" + (nombre == 1 ? "Retirez-le" : "Retirez-les") + ", puis " + refaire +
           " de nouveau : " + reste + ".";
}

}  // namespace

std::string RefusEnregistrementRequete(std::string_view memoUtf8) {
    if (std::string refus = RefusRequeteHorsWindows1252(memoUtf8); !refus.empty()) return refus;
    return RefusRequeteControle(memoUtf8, "enregistrée", "un fichier de requête", "enregistrez");
}

std::string RefusChampRequete(std::string_view champ, std::string_view texteUtf8) {
    if (std::string refus = RefusChampHorsWindows1252(champ, texteUtf8); !refus.empty()) return refus;
    return RefusRequeteControle(texteUtf8, "lancée", "une requête", "lancez-la", champ,
                                "le formulaire garde ce qui a été saisi");
}

std::string RefusLancementRequete(std::string_view memoUtf8) {
    if (std::string refus = RefusLancementHorsWindows1252(memoUtf8); !refus.empty()) return refus;
    return RefusRequeteControle(memoUtf8, "lancée", "une requête", "lancez-la");
}

ResultatFichierRequete EnregistreRequete(const std::string& chemin, std::string_view memoUtf8) {
    ResultatFichierRequete r;
    if (memoUtf8.empty()) return r;
    if (r.message = RefusEnregistrementRequete(memoUtf8); !r.message.empty()) return r;
    const std::string memo = plateforme::DepuisUtf8(memoUtf8);
    const std::string nom = NomFichierRequete(chemin);
    if (!plateforme::EcritFichierAtomique(nom, OctetsFichierRequete(memo))) {
        r.message = plateforme::MessageEchecEcriture(nom, plateforme::DerniereErreurEcriture()) +
                    "\nLa requête reste dans la fenêtre.";
        return r;
    }
    r.ok = true;
    return r;
}

namespace {

// The message of a file that cannot be imported: its name, its folder, the cause.
std::string MessageImport(const std::string& chemin, std::string raison) {
    const size_t barre = chemin.rfind('/');
    const std::string nom = barre == std::string::npos ? chemin : chemin.substr(barre + 1);
    std::string texte = "La requête « " + nom + " » n'a pas pu être importée";
    if (barre != std::string::npos) texte += " du dossier « " + (barre == 0 ? std::string("/") : chemin.substr(0, barre)) + " »";
    if (!raison.empty() && raison[0] >= 'a' && raison[0] <= 'z') raison[0] = static_cast<char>(raison[0] - 'a' + 'A');
    return texte + " :\n" + raison + ".\nLa requête en cours et les réponses affichées restent telles quelles.";
}

// Bytes that no text of a query holds: the C0 controls but tab, CR and LF, DEL, and the five
// bytes Windows-1252 leaves unassigned.
bool OctetDeControle(unsigned char o) {
    return (o < 0x20 && o != '\t' && o != '\r' && o != '\n') || o == 0x7F || o == 0x81 || o == 0x8D || o == 0x8F ||
           o == 0x90 || o == 0x9D;
}

// The line (1-based) of byte i.
size_t LigneDe(std::string_view t, size_t i) {
    size_t ligne = 1;
    for (size_t k = 0; k < i && k < t.size(); ++k)
        if (t[k] == '\n' || (t[k] == '\r' && (k + 1 >= t.size() || t[k + 1] != '\n'))) ++ligne;
    return ligne;
}

}  // namespace

LectureRequete ChargeRequete(const std::string& chemin) {
    LectureRequete r;
    const auto echec = [&](std::string raison) {
        r.message = MessageImport(chemin, std::move(raison));
        return r;
    };
    // Known before it is read: what stands at the path, and how big the file is.
    if (const std::string raison = plateforme::RaisonFichierNonOrdinaire(chemin); !raison.empty()) return echec(raison);
    if (const auto taille = plateforme::TailleFichier(chemin); taille && *taille > kTailleMaxFichierRequete)
        return echec("le fichier est bien trop gros pour une requête (" + std::to_string(*taille / 1024) +
                     " Ko ; une requête en fait au plus " + std::to_string(kTailleMaxFichierRequete / 1024) + ")");
    errno = 0;
    const auto lus = plateforme::LitFichier(chemin);
    if (!lus) return echec(plateforme::RaisonEchecLecture(chemin, errno));
    std::string_view octets(reinterpret_cast<const char*>(lus->data()), lus->size());
    // Grown meanwhile (a file still being written): the same limit.
    if (octets.size() > kTailleMaxFichierRequete) return echec("le fichier est bien trop gros pour une requête");
    if (!octets.empty() && octets.back() == '\x1A') octets.remove_suffix(1);  // an old end-of-file mark
    // A query written by a UTF-8 editor, whole or a line added to it, reads as the same query:
    // each line is brought to Windows-1252, the memo's and the query language's code page.
    size_t perdus = 0, lignePerdue = 0, numero = 0;
    std::string texte;
    for (const std::string& l : LignesFichierRequete(octets)) {
        ++numero;
        const plateforme::TexteWindows1252 ligne = plateforme::EnWindows1252(l);
        if (ligne.caracteresPerdus > 0 && lignePerdue == 0) lignePerdue = numero;
        perdus += ligne.caracteresPerdus;
        texte += ligne.texte + "\r\n";
    }
    // Nothing but line ends (and a byte order mark): empty; blanks too: no query either.
    if (texte.find_first_not_of("\r\n") == std::string::npos) return echec("le fichier est vide");
    if (texte.find_first_not_of(" \t\r\n") == std::string::npos) return echec("le fichier ne contient que des blancs");
    if (perdus > 0)
        return echec("il est écrit en UTF-8 avec " + (perdus == 1 ? std::string("un caractère") : std::to_string(perdus) + " caractères") +
                     " que le jeu Windows-1252 des requêtes n'a pas (ligne " + std::to_string(lignePerdue) + ")");
    for (size_t i = 0; i < texte.size(); ++i)
        if (OctetDeControle(static_cast<unsigned char>(texte[i])))
            return echec("ce n'est pas un fichier texte : il contient des octets de contrôle (ligne " + std::to_string(LigneDe(texte, i)) +
                         "), il est peut-être endommagé");
    r.texte = std::move(texte);
    r.ok = true;
    return r;
}

}  // namespace ormaquine::recherche
