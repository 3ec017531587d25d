/*
 * Turns the game files of folder "Parties" into rows, and rows back into text, order and paths.
 * ScanneParties decodes each file into a LignePartie; LignesAffichees then picks and sorts
 * pointers to those rows through Precede, and the path functions rebuild a file name from a row.
 * Nothing is kept between calls: the caller holds the rows and the Filtres. A scan for
 * Navigateur::Ouvre may rename files on disk, while one for Purge only reads them.
 */
#include "arbitrage/fichiers/parties_sauvees.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

#include "arbitrage/modele/fichier_partie.h"
#include "arbitrage/fichiers/chemins.h"
#include "plateforme/cp1252.h"
#include "plateforme/fichiers.h"
#include "plateforme/qt/corbeille.h"

namespace zozodurad::fichiers {

namespace {
// Both tables are indexed by the game type, 1 to 6, with an empty entry at 0 for no type. The
// loops and bounds below repeat that range, so a new type means changing them together.
constexpr const char* kTypes[] = {"", "Simultané", "Club", "PAP", "TRAP", "Tournoi", "Interclubs"};
constexpr const char* kExtensionsTypes[] = {"", "SIP", "CLP", "PAP", "TRP", "HOP", "INP"};
constexpr const char* kStyles[] = {"Normale", "Joker", "Originale", "Spéciale"};

const std::string kRaisonNomTrap = "» ne porte pas un nom de TRAP correct\n\r";
const std::string kRaisonNumero = "(Le numéro de partie doit être compris en 1 et 5)\n\r";
const std::string kRaisonExtension = "» ne porte pas une extension correcte\n\r";

std::string Refus(const std::string& fichier, const std::string& raisons) {
    return "La partie «" + fichier + raisons + "Elle n'apparaîtra pas dans la liste des parties disponibles\n\r\r\r" +
           "Évitez de renommer les parties depuis le gestionnaire de fichiers\n\r" +
           "utilisez le fonction «Fichier/Enregistrer sous...» de Kalimbor 7";
}

// Counts characters, not bytes: the fourth from the end must be the dot and the last a P.
// "Lundi.CLP" passes, whatever the two characters between dot and P.
bool EstPartieSauvee(std::string_view nom) {
    const std::u32string c = Caracteres(nom);
    return c.size() >= 4 && c[c.size() - 4] == U'.' && (c.back() == U'P' || c.back() == U'p');
}

int TypeDeExtension(std::string_view extension) {
    for (int t = 1; t <= 6; ++t)
        if (MemeNom(extension, kExtensionsTypes[t])) return t;
    return 0;
}

// Renames unless the new name is taken (whatever its case): a repair never overwrites a file.
bool RenommeSansEcraser(const std::string& dossier, const std::string& ancien, const std::string& nouveau) {
    // POSIX rename silently replaces an existing target, hence the lookup first. False means
    // either a taken name or a failed rename.
    if (plateforme::TrouveFichier(dossier, nouveau)) return false;
    return std::rename(DansDossier(dossier, ancien).c_str(), (dossier + "/" + nouveau).c_str()) == 0;
}
}  // namespace

std::string NomType(int type) { return type >= 1 && type <= 6 ? kTypes[type] : std::string(); }
std::string NomStyle(int style) { return style >= 0 && style <= 3 ? kStyles[style] : std::string(); }

std::string TypeLigne(const LignePartie& l) {
    return NomType(l.lisible ? l.type : TypeDeExtension(l.extension));
}

std::array<std::string, kNbColonnesParties> Cellules(const LignePartie& l) {
    char date[32] = "";
    const time_t t = static_cast<time_t>(l.date);
    struct tm tm {};
    if (localtime_r(&t, &tm) != nullptr) std::strftime(date, sizeof date, "%d/%m/%Y %H:%M:%S", &tm);
    if (!l.lisible) return {l.nom, date, TypeLigne(l), "", "(illisible)", "", ""};
    return {l.nom, date, TypeLigne(l), NomStyle(l.style), l.base, std::to_string(l.top), std::to_string(l.coups)};
}

ResultatScan ScanneParties(const std::string& dossierProgramme, Navigateur navigateur, std::string_view cheminCourant,
                           TypePartie typeCourant) {
    ResultatScan r;
    const std::string dossier = plateforme::ResoutChemin(Absolu(dossierProgramme, "Parties"));
    const std::string courant = NomSansDossier(cheminCourant);
    const std::u32string courantC = Caracteres(courant);
    // One record serves all files and is reset before each read, so nothing of the previous game
    // can show in the next row.
    auto partie = std::make_unique<Partie>();
    for (const std::string& fichier : FichiersDuDossier(dossier)) {
        if (!EstPartieSauvee(fichier) || MemeNom(fichier, courant)) continue;
        const std::u32string fc = Caracteres(fichier);
        // The tail "(N°3).TRP" is 9 characters, so cutting it leaves the series name: "Lundi
        // (N°1).TRP" and "Lundi (N°3).TRP" both give "Lundi ". The length tests keep the
        // subtraction from going below zero.
        if (navigateur == Navigateur::Purge && typeCourant == TypePartie::Trap && fichier.find(".TRP") != std::string::npos &&
            fc.size() >= 9 && courantC.size() >= 9 &&
            MemeNom(Utf8(fc.substr(0, fc.size() - 9)), Utf8(courantC.substr(0, courantC.size() - 9))))
            continue;
        const std::string chemin = DansDossier(dossier, fichier);
        struct stat st;
        if (::stat(chemin.c_str(), &st) != 0) continue;
        *partie = Partie{};
        const int code = partie->LitFichier(chemin.c_str());
        // The delete window keeps an unreadable file as a row, so that it can still be removed;
        // the open window drops it without a message.
        if (code != kPartieLue && navigateur == Navigateur::Ouvre) continue;

        LignePartie l;
        l.nom = SansExtension(fichier);
        l.extension = Extension(fichier);
        l.date = st.st_mtime;
        l.lisible = code == kPartieLue;
        if (l.lisible) {
            l.type = int(partie->regles.type);
            l.style = int(partie->regles.style);
            l.base = plateforme::VersUtf8(std::string(partie->nomListe, strnlen(partie->nomListe, sizeof partie->nomListe)));
            // The move number comes from the file, so it is bounded before it serves as an index.
            // After 12 moves the top is that of coups[11]; with none, coups[0] is read.
            const int m = std::clamp<int>(partie->coupCourant, 0, kNbCoups);
            l.coups = m;
            l.top = partie->coups[m > 0 ? m - 1 : 0].topCumule;
        }
        if (navigateur == Navigateur::Ouvre) {
            std::u32string n = Caracteres(l.nom);
            if (l.type == int(TypePartie::Trap) || l.extension == "TRP") {
                const size_t s = n.size();
                // Marks are counted from the end: in "Lundi (N°3)" the opening parenthesis is 5th,
                // N 4th, the degree sign 3rd and the digit 2nd.
                const bool p5 = s >= 5 && n[s - 5] == U'(', p4 = s >= 4 && n[s - 4] == U'N', p3 = s >= 3 && n[s - 3] == kDegre;
                // A series number is a digit from 1 to 5.
                const bool p2 = s >= 2 && n[s - 2] >= U'1' && n[s - 2] <= U'5', p1 = s >= 1 && n[s - 1] == U')';
                if ((l.type == int(TypePartie::Trap) && l.extension != "TRP") || !(p5 && p4 && p3 && p2 && p1)) {
                    if (!p5 && !p3 && !p1) {
                        r.messages.push_back(Refus(l.nom, kRaisonNomTrap));
                        continue;
                    }
                    if (!p2) {
                        r.messages.push_back(Refus(l.nom, kRaisonNomTrap + kRaisonNumero));
                        continue;
                    }
                    // The continue and break below act on the inner loop only; this flag carries
                    // the refusal out to the loop over files.
                    bool refuse = false;
                    // Only the N and the degree sign are repaired, one rename each. "(no3)"
                    // becomes "(No3)", then "(N°3)"; n follows each success, because the next
                    // rename must start from the name now on disk.
                    for (const auto& [position, attendu] : {std::pair{size_t(4), U'N'}, std::pair{size_t(3), kDegre}}) {
                        if (n[s - position] == attendu) continue;
                        std::u32string repare = n;
                        repare[s - position] = attendu;
                        const std::string avant = Utf8(n) + "." + l.extension, apres = Utf8(repare) + "." + l.extension;
                        if (!RenommeSansEcraser(dossier, avant, apres)) {
                            r.messages.push_back("La partie «" + Utf8(n) + "» ne peut pas prendre le nom «" + Utf8(repare) +
                                                 "» : un fichier de ce nom existe déjà.\n\r" +
                                                 "Elle n'apparaîtra pas dans la liste des parties disponibles");
                            refuse = true;
                            break;
                        }
                        n = repare;
                    }
                    if (refuse) continue;
                    l.nom = Utf8(n);
                }
            }
            // The comparison is exact because CheminOuverture rebuilds the name from the type: a
            // row with another extension would open a path other than the one scanned.
            if (l.type >= 1 && l.type <= 6 && l.extension != kExtensionsTypes[l.type]) {
                r.messages.push_back(Refus(l.nom + "." + l.extension, kRaisonExtension));
                continue;
            }
        }
        r.lignes.push_back(std::move(l));
    }
    return r;
}

// Dates and numbers are compared as values: as text, "9" would come after "10" and dates would
// sort by day. An unknown column is brought into 0 to 4.
bool Precede(const LignePartie& a, const LignePartie& b, int colonne) {
    const auto ca = Cellules(a), cb = Cellules(b);
    switch (colonne) {
        case 1: return a.date < b.date;
        case 5: return a.top < b.top;
        case 6: return a.coups < b.coups;
        default: {
            const size_t c = size_t(std::clamp(colonne, 0, 4));
            return plateforme::MinusculesUtf8(ca[c]) < plateforme::MinusculesUtf8(cb[c]);
        }
    }
}

// The pointers aim into lignes, so that vector must outlive the result and stay unchanged. A
// descending sort swaps the arguments instead of negating the test: std::stable_sort needs equal
// rows to compare false both ways.
std::vector<const LignePartie*> LignesAffichees(const std::vector<LignePartie>& lignes, const Filtres& f) {
    std::vector<const LignePartie*> v;
    for (const LignePartie& l : lignes)
        if ((f.type == kTousFiltres || l.type == f.type) && (f.style == kTousFiltres || l.style == f.style)) v.push_back(&l);
    std::stable_sort(v.begin(), v.end(), [&](const LignePartie* a, const LignePartie* b) {
        return f.croissant ? Precede(*a, *b, f.colonne) : Precede(*b, *a, f.colonne);
    });
    return v;
}

void CliqueColonne(Filtres& f, int colonne) {
    if (colonne == f.colonne)
        f.croissant = !f.croissant;
    else
        f.colonne = colonne;
}

std::string LigneTri(const Filtres& f) {
    static const char* const kColonnes[] = {" le NOM de la partie.", " la DATE de la partie.", " le TYPE de la partie.",
                                            " le STYLE de la partie.", " la BASE DE MOTS de la partie.",
                                            " le TOP de la partie.", " le NOMBRE DE COUPS de la partie."};
    return std::string("Tri actuel :") + (f.croissant ? " CROISSANT sur" : " DÉCROISSANT sur") +
           kColonnes[std::clamp(f.colonne, 0, kNbColonnesParties - 1)];
}

std::string CheminOuverture(const LignePartie& l) {
    const std::string type = TypeLigne(l);
    // The search goes from the type's name back to its number and is case-sensitive, so
    // "Interclubs" does not stop at "Club". A new name containing an earlier one would get the
    // wrong extension.
    for (int t = 1; t <= 6; ++t)
        if (type.find(kTypes[t]) != std::string::npos) return std::string("Parties/") + l.nom + "." + kExtensionsTypes[t];
    return {};
}

// Uses the extension found on disk, where CheminOuverture uses the type's own, so an unreadable
// file with an unknown extension still has a path to delete.
std::string CheminFichier(const std::string& dossierProgramme, const LignePartie& l) {
    return DansDossier(plateforme::ResoutChemin(Absolu(dossierProgramme, "Parties")),
                       l.nom + (l.extension.empty() ? "" : "." + l.extension));
}

int SupprimeLigne(const std::string& dossierProgramme, const LignePartie& l, bool serie) {
    if (!serie) return plateforme::qt::EnvoieCorbeille(CheminFichier(dossierProgramme, l)) ? 1 : 0;
    const std::string dossier = plateforme::ResoutChemin(Absolu(dossierProgramme, "Parties"));
    int n = 0;
    // The series is found from the row's name completed with ".TRP". Only files the trash accepted
    // are counted, so the result can be lower than the size of the series.
    for (const std::string& f : FichiersDuDossier(dossier))
        if (MemeSerie(f, l.nom + ".TRP") && plateforme::qt::EnvoieCorbeille(DansDossier(dossier, f))) ++n;
    return n;
}

std::string MessagePurge(int n) {
    if (n <= 0) return {};
    if (n == 1) return "La partie purgée se trouve dans la corbeille\n\rVous pouvez la restaurer depuis la corbeille du bureau.";
    return "Les parties purgées se trouvent dans la corbeille\n\rVous pouvez les restaurer depuis la corbeille du bureau.";
}

}  // namespace zozodurad::fichiers
