// Query files loaded into the expert memo: any bytes give lines, and the memo saved again gives
// a file that loads the same lines. Imported as a file, any bytes either give the memo a text
// (lines of Windows-1252 text without control bytes, each ended by CR LF, which saved and imported
// again give the same text) or are refused with a message that names the file and its cause and
// gives nothing to the memo. Files that are no files (missing, a folder, a pipe) and one too big
// are refused too, checked once.
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "ormaquine/recherche/fichiers_requete.h"
#include "plateforme/cp1252.h"
#include "tests/fuzz/fuzz_commun.h"

namespace rech = ormaquine::recherche;

namespace {

// A refusal as the box shows it: the file named, a cause, what stays; nothing for the memo.
void VerifieRefus(const rech::LectureRequete& lu, const std::string& cause) {
    if (lu.ok || !lu.texte.empty()) std::abort();
    if (!lu.message.starts_with("La requête « ") || !lu.message.ends_with("restent telles quelles.")) std::abort();
    if (!plateforme::EstUtf8Valide(lu.message)) std::abort();
    if (!cause.empty() && lu.message.find(cause) == std::string::npos) std::abort();
}

void VerifieFichiersSpeciaux(const std::string& dossier) {
    VerifieRefus(rech::ChargeRequete(dossier + "/absent.txt"), "Le fichier n'existe pas.");
    VerifieRefus(rech::ChargeRequete(dossier), "C'est un dossier, pas un fichier.");
    const std::string tube = dossier + "/tube.txt";
    if (::mkfifo(tube.c_str(), 0600) != 0) std::abort();
    VerifieRefus(rech::ChargeRequete(tube), "C'est un tube nommé (FIFO), pas un fichier.");
    const std::string grand(rech::kTailleMaxFichierRequete + 1, 'A');
    fuzz::Ecrit(dossier + "/grand.txt", reinterpret_cast<const uint8_t*>(grand.data()), grand.size());
    VerifieRefus(rech::ChargeRequete(dossier + "/grand.txt"), "bien trop gros");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    static const std::string dossier = [] {
        const std::string d = fuzz::Dossier("fichier_requete");
        VerifieFichiersSpeciaux(d);
        return d;
    }();
    const std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
    const std::vector<std::string> lignes = rech::LignesFichierRequete(octets);
    const std::string memo = rech::TexteMemoRequete(octets);
    for (const std::string& l : lignes)
        if (l.find_first_of("\r\n") != std::string::npos) std::abort();
    const std::string sauve = rech::OctetsFichierRequete(memo);
    if (sauve.find('\n') != std::string::npos) std::abort();
    if (rech::LignesFichierRequete(sauve) != lignes) std::abort();
    if (rech::TexteMemoRequete(sauve) != memo) std::abort();

    // The same bytes imported as a query file.
    const std::string fichier = dossier + "/requete.txt";
    fuzz::Ecrit(fichier, donnees, taille);
    const rech::LectureRequete lu = rech::ChargeRequete(fichier);
    if (!lu.ok) {
        VerifieRefus(lu, "");
        return 0;
    }
    if (!lu.message.empty() || lu.texte.empty() || !lu.texte.ends_with("\r\n")) std::abort();
    for (size_t i = 0; i < lu.texte.size(); ++i) {
        const auto o = static_cast<unsigned char>(lu.texte[i]);
        if ((o < 0x20 && o != '\t' && o != '\r' && o != '\n') || o == 0x7F) std::abort();
        if (o == '\n' && (i == 0 || lu.texte[i - 1] != '\r')) std::abort();
        if (o == '\r' && (i + 1 >= lu.texte.size() || lu.texte[i + 1] != '\n')) std::abort();
    }
    // Saved from the memo and imported again: the same text, unless a line of it reads as UTF-8
    // (text converted twice by its writer: the import cannot tell it from UTF-8).
    const std::string resauve = rech::OctetsFichierRequete(lu.texte);
    for (const std::string& l : rech::LignesFichierRequete(resauve))
        if (plateforme::EstUtf8Probable(l)) return 0;
    fuzz::Ecrit(fichier, reinterpret_cast<const uint8_t*>(resauve.data()), resauve.size());
    const rech::LectureRequete relu = rech::ChargeRequete(fichier);
    if (!relu.ok || relu.texte != lu.texte) std::abort();
    return 0;
}
