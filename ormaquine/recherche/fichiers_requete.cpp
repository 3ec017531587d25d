#include "ormaquine/recherche/fichiers_requete.h"

#include <filesystem>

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

ResultatFichierRequete EnregistreRequete(const std::string& chemin, std::string_view memo) {
    ResultatFichierRequete r;
    if (memo.empty()) return r;
    const std::string nom = NomFichierRequete(chemin);
    if (!plateforme::EcritFichierAtomique(nom, OctetsFichierRequete(memo))) {
        r.message = plateforme::MessageEchecEcriture(nom, plateforme::DerniereErreurEcriture()) +
                    "\nLa requête reste dans la fenêtre.";
        return r;
    }
    r.ok = true;
    return r;
}

LectureRequete ChargeRequete(const std::string& chemin) {
    LectureRequete r;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(chemin, ec)) return r;
    const auto octets = plateforme::LitFichier(chemin);
    if (!octets) {
        r.message = "Impossible de lire le fichier « " + chemin + " ».";
        return r;
    }
    // A query written by a UTF-8 editor, whole or a line added to it, reads as the same query:
    // each line is brought to Windows-1252, the memo's and the query language's code page.
    for (const std::string& l : LignesFichierRequete(std::string_view(reinterpret_cast<const char*>(octets->data()), octets->size())))
        r.texte += plateforme::EnWindows1252(l).texte + "\r\n";
    r.ok = true;
    return r;
}

}  // namespace ormaquine::recherche
