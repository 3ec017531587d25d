/*
 * Builds a French date text from a broken-down time and answers version queries for a fixed set of
 * file names. The date first goes through an English fixed-width text, whose names are matched
 * against tables and whose numbers are cut out by position, so the format in TexteFixe and the
 * offsets in EcritLaDate must change together. The version side reads nothing from the file: it
 * checks that a regular file exists, compares its name and returns a compiled-in string.
 */
#include "outils/dates.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "outils/ruriva.h"

#ifndef KB_VERSION
#error "KB_VERSION (the suite's version, as 7.0.0) must be defined by the build"
#endif

namespace dates {

namespace {

constexpr const char* kJoursAnglais[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMoisAnglais[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Searched in this order in the run time's text; the first found gives the French name.
struct Traduction {
    const char* anglais;
    const char* francais;
};
constexpr Traduction kJours[] = {{"Mon", "Lundi"},    {"Tue", "Mardi"},  {"Wed", "Mercredi"}, {"Thu", "Jeudi"},
                                 {"Fri", "Vendredi"}, {"Sat", "Samedi"}, {"Sun", "Dimanche"}};
constexpr Traduction kMois[] = {
    {"Jan", "janvier"}, {"Feb", "f\xE9vrier"}, {"Mar", "mars"},      {"Apr", "avril"},
    {"May", "mai"},     {"Jun", "juin"},       {"Jul", "juillet"},   {"Aug", "ao\xFBt"},
    {"Sep", "septembre"}, {"Oct", "octobre"},  {"Nov", "novembre"},  {"Dec", "d\xE9" "cembre"}};

const char* Traduit(const char* texte, const Traduction* table, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (std::strstr(texte, table[i].anglais) != nullptr) return table[i].francais;
    return "?";
}

// The second modulo brings negative values into 0 to limite - 1: -1 with a limit of 100 gives 99.
// No sign or extra digit can then shift the fields that follow.
int Borne(long long valeur, int limite) { return static_cast<int>(((valeur % limite) + limite) % limite); }

// The C run time's fixed text "Www Mmm dd hh:mm:ss yyyy" (24 characters), built without the
// locale; an out-of-range field gives "???" and the numbers are cut to their fields below.
void TexteFixe(const std::tm& t, char (&texte)[64]) {
    const char* jour = t.tm_wday >= 0 && t.tm_wday < 7 ? kJoursAnglais[t.tm_wday] : "???";
    const char* mois = t.tm_mon >= 0 && t.tm_mon < 12 ? kMoisAnglais[t.tm_mon] : "???";
    // The day's digits end up at offsets 8 and 9, the hour at 11, the minutes at 14 and the year
    // at 20. 1900LL makes the year's sum a long long, which a large tm_year cannot overflow.
    std::snprintf(texte, sizeof texte, "%.3s %.3s%3d %.2d:%.2d:%.2d %4d", jour, mois, Borne(t.tm_mday, 100),
                  Borne(t.tm_hour, 100), Borne(t.tm_min, 100), Borne(t.tm_sec, 100), Borne(1900LL + t.tm_year, 10000));
}

void Champ(char* dst, const char* texte, size_t debut, size_t longueur) {
    std::memcpy(dst, texte + debut, longueur);
    dst[longueur] = '\0';
}

bool EstUnFichierDeLaSuite(const std::string& fichier) {
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file counts, under the link's own name.
    if (fichier.empty() || ::stat(fichier.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const size_t barre = fichier.find_last_of('/');
    const std::string nom = barre == std::string::npos ? fichier : fichier.substr(barre + 1);
    for (const char* programme : {"Zozodurad", "Ormaquine", "Pelorn", "Vesperon7", "Kalimbor"})
        if (nom == programme) return true;
    const std::string bibliotheque = "libRuriva.so";
    // The suffix has to start with a dot: libRuriva.so.7 is accepted, libRuriva.so7 is not.
    return nom == bibliotheque || nom.rfind(bibliotheque + ".", 0) == 0;
}

}  // namespace

int EcritLaDate(const std::tm& moment, char* out) {
    if (out == nullptr) return 0;
    std::memset(out, 0, 4);
    char texte[64] = {};
    TexteFixe(moment, texte);
    char jourMois[3], heures[3], minutes[3], annee[5];
    Champ(jourMois, texte, 8, 2);
    Champ(heures, texte, 11, 2);
    Champ(minutes, texte, 14, 2);
    Champ(annee, texte, 20, 4);
    const int n = std::snprintf(out, kTailleTexteDate, "%s %s %s %s \xE0 %s:%s", Traduit(texte, kJours, 7), jourMois,
                                Traduit(texte, kMois, 12), annee, heures, minutes);
    // snprintf returns the length it needed, so a text that was cut is counted as the 34
    // characters out really holds.
    return n < 0 ? 0 : (n < static_cast<int>(kTailleTexteDate) ? n : static_cast<int>(kTailleTexteDate) - 1);
}

int ChercheLaDate(char* out) {
    const std::time_t maintenant = std::time(nullptr);
    std::tm local{};
    // A failed conversion falls back on zeroed fields, which print as "Dimanche  0 janvier 1900 à
    // 00:00".
    if (::localtime_r(&maintenant, &local) == nullptr) local = std::tm{};
    return EcritLaDate(local, out);
}

std::string VersionProduit(const std::string& fichier) {
    return EstUnFichierDeLaSuite(fichier) ? std::string(KB_VERSION) : std::string(kErreurVersion);
}

std::string VersionFichier(const std::string& fichier) {
    return EstUnFichierDeLaSuite(fichier) ? std::string(KB_VERSION ".0") : std::string(kErreurVersion);
}

}  // namespace dates

// --- Exports.

extern "C" int ChercheLaDate(char* out) { return dates::ChercheLaDate(out); }
std::string NumVersion(const std::string& fichier) { return dates::VersionProduit(fichier); }
std::string NumFiles(const std::string& fichier) { return dates::VersionFichier(fichier); }
