/*
 * Turns an organiser's text of "table,name" lines into the registrations of a game, in two stages.
 * The analysis checks the text line by line, stops at the first refusal and builds a map of absent
 * table numbers, from which the selection functions work out how many tables a typed range would
 * give. The import then reads the same text again, empties the table records of the game and fills
 * them in file order, taking each player from the players table or adding the unknown name to it.
 * It does not repeat the analysis checks, so it expects a text that passed them. A closing recount
 * ends the import.
 */
#include "arbitrage/joueurs/import_noms.h"

#include <algorithm>
#include <map>

namespace zozodurad {

const char* const kMessageStructureImport =
    "          La structure du fichier est incorrecte.\n\r\rLe fichier ne doit contenir que le NUMÉRO de "
    "TABLE et le NOM\n\rséparés par une virgule";

namespace {

// The byte is unsigned so that values above 0x7F can equal the table's entries; as a signed char
// they would be negative and match nothing. A digit, a blank or a lower-case a to z gives false.
bool PremiereLettreNom(unsigned char c) {
    static constexpr unsigned char kCapitales[] = {0xC7, 0xC4, 0xC5, 0xC9, 0xD6, 0xDC, 0xD1, 0xC1, 0xC2,
                                                   0xC0, 0xC3, 0xCA, 0xCB, 0xC8, 0xCD, 0xCE, 0xCF, 0xCC,
                                                   0xD3, 0xD4, 0xD2, 0xDA, 0xDB, 0xD9, 0xC6, 0x8C};
    return (c >= 'A' && c <= 'Z') ||
           std::find(std::begin(kCapitales), std::end(kCapitales), c) != std::end(kCapitales);
}

std::string Ligne(int n) { return "\n\r(ligne " + std::to_string(n) + ")"; }

// The file's lines: a line feed ends a line, a carriage return before it is dropped.
std::vector<std::string_view> Lignes(std::string_view texte) { return DecoupeLignes(texte); }

// Rounds before the current one count as played with zero: with coupCourant at 3, rounds 0, 1 and
// 2 are set. Later rounds keep the -1 points that VideEnregistrement gave them.
void ResultatsZero(Joueur& j, int coupCourant) {
    for (int m = 0; m < std::min(coupCourant, kNbCoups); ++m) {
        j.points[m] = j.cumuls[m] = 0;
        j.decisions[m] = kMarqueZero;
    }
}

// Points go to -1, not 0, which stays distinct from the zero score ResultatsZero writes.
void VideEnregistrement(Joueur& j, int index) {
    CopieTete(j, Licencie{});
    CopieTetePartenaire(j, Licencie{});
    CopieChamp(j.libelleTable, "");
    j.tableFixe = 0;
    j.avertissements = 0;
    j.pointsAvertissements = 0;
    j.litige = 0;
    j.cumulReclame = -10000;
    j.cumulPrecedent = -10000;
    // The previous occupant's «open» flag and marks go too: the new player plays officially.
    j.joueurOpen = 0;
    j.marqueImpression = 0;
    for (int m = 0; m < kNbCoups; ++m) {
        j.points[m] = -1;
        j.decisions[m] = 0;
        j.cumuls[m] = 0;
        j.solos[m] = j.modifies[m] = 0;
    }
    j.totalSerie = 0;
    j.rangCumul = 0;
    for (int g = 0; g < kNbPartiesSerie; ++g) {
        j.scoresSerie[g] = j.rangsSerie[g] = j.pointsSerie[g] = 0;
        // Each record starts with its own index, so over the whole table the order is the identity
        // and holds every record once.
        j.ordreSerie[g] = index;
    }
}

}  // namespace

// Reading stops at the first non-digit: "12b" gives 12, "A1" and "0" give 0. The cap keeps v * 10
// within an int however long the field is.
int NumeroTable(std::string_view champ) {
    int v = 0;
    for (char c : champ) {
        if (c < '0' || c > '9') break;
        v = std::min(v * 10 + (c - '0'), 999999);
    }
    return v;
}

AnalyseImport AnalyseFichierImport(std::string_view texte) {
    AnalyseImport a;
    // A refusal leaves the counts gathered so far and an empty absence map in the result, so only
    // ok tells whether it can be used.
    auto refuse = [&](std::string message) {
        a.ok = false;
        a.titre = "ERREUR !";
        a.message = std::move(message);
        return a;
    };
    int numero = 0;
    for (std::string_view l : Lignes(texte)) {
        // Skipped lines are numbered too, so the number in a message is the line's place in the
        // text.
        ++numero;
        if (l.size() <= 1) continue;
        ++a.lignesComptees;
        if (l.size() == 2) {
            --a.lignesComptees;
            continue;
        }
        const size_t virgule = l.find(',');
        // Refuses "12", ",DUPONT", "12,DUPONT,Luc" and "12, DUPONT" alike. The tests run left to
        // right, so the name's first byte is read only once it is known to exist.
        if (virgule == std::string_view::npos || virgule == 0 || l.find(',', virgule + 1) != std::string_view::npos ||
            virgule + 1 >= l.size() || !PremiereLettreNom(static_cast<unsigned char>(l[virgule + 1])))
            return refuse(kMessageStructureImport);
        const std::string_view table = l.substr(0, virgule), nom = l.substr(virgule + 1);
        if (l.size() > kMaxLigneImport)
            return refuse("La ligne dépasse 63 caractères : le fichier n'est pas un fichier d'importation." + Ligne(numero));
        if (table.size() > kMaxChampTable)
            return refuse("Le numéro ou le nom d'une table a plus de 4 caractères." + Ligne(numero));
        if (nom.size() > kMaxNomImport)
            return refuse("Le nom d'un joueur a plus de 31 caractères." + Ligne(numero));
        // ';' separates the fields of the added-players file, and EcritJoueurAjoute refuses it;
        // stopping here comes before any registration is touched.
        if (nom.find(';') != std::string_view::npos)
            return refuse("Un nom de joueur ne peut pas contenir de point-virgule (« ; »)." + Ligne(numero));
        const int v = NumeroTable(table);
        if (v > 0) {
            a.plusBasse = std::min(a.plusBasse, v);
            a.plusHaute = std::max(a.plusHaute, v);
            ++a.numerotees;
        } else {
            a.tablesFixes.emplace_back(table);
            ++a.fixes;
        }
    }
    // Lowest 5 with highest 2004 passes, 2005 does not. This bound keeps every number - plusBasse
    // index inside the absence map, here and in CompteTrous.
    if (a.numerotees > 0 && a.plusHaute - a.plusBasse >= kTailleCarteTables)
        return refuse("Les numéros de tables du fichier s'étendent sur plus de 2000 tables.");
    a.absentes.assign(kTailleCarteTables, 1);
    for (std::string_view l : Lignes(texte)) {
        const size_t virgule = l.find(',');
        // The lines the first reading checked: a 2-character line ("5,") was skipped there and
        // may lie outside the map.
        if (l.size() <= 2 || virgule == std::string_view::npos) continue;
        const int v = NumeroTable(l.substr(0, virgule));
        if (v >= a.plusBasse && v <= a.plusHaute) a.absentes[size_t(v - a.plusBasse)] = 0;
    }
    a.ok = true;
    return a;
}

// With tables 5, 6 and 8 in the file, the range 5 to 8 gives 1, for the missing 7. The first test
// also covers a file without numbered tables, where plusBasse stays above plusHaute.
int CompteTrous(const AnalyseImport& a, int premier, int dernier) {
    if (premier < a.plusBasse || premier > a.plusHaute || dernier < a.plusBasse || dernier > a.plusHaute) return 0;
    int n = 0;
    for (int t = premier; t <= dernier; ++t) n += a.absentes[size_t(t - a.plusBasse)];
    return n;
}

// An end above the highest table is pulled down to it, while an end below the lowest is only
// flagged and makes the numbered count 0. For tables 5, 6 and 8, the range 5 to 20 with 2 ticked
// becomes 5 to 8: 4 numbers, 1 hole, 3 normal tables, total 5.
SelectionImport CalculeSelection(const AnalyseImport& a, int premier, int dernier, int cochees) {
    SelectionImport s;
    s.cochees = cochees;
    s.premierRouge = premier < a.plusBasse;
    if (premier > a.plusHaute) {
        premier = a.plusHaute;
        s.premierCorrige = true;
    }
    s.dernierRouge = dernier < a.plusBasse;
    if (dernier > a.plusHaute) {
        dernier = a.plusHaute;
        s.dernierCorrige = true;
    }
    s.premier = premier;
    s.dernier = dernier;
    int compte = premier != 0 && dernier != 0 ? std::max(0, dernier - premier + 1) : 0;
    // The early return leaves holes, normal tables and total at 0.
    if (compte > kMaxTablesImport) {
        s.tropDeTables = true;
        return s;
    }
    if (s.premierRouge || s.dernierRouge) compte = 0;
    s.trous = CompteTrous(a, premier, dernier);
    s.normales = std::max(0, compte - s.trous);
    s.total = cochees + s.normales;
    s.totalRouge = s.total < 1;
    return s;
}

std::string LibelleTrousFichier(int trous) {
    return trous == 1 ? "Il y a 1 trou dans la numérotation"
                      : "Il y a " + std::to_string(trous) + " trous dans la numérotation";
}

std::string LibelleTrousSelection(int trous) {
    return trous == 1 ? "Il y a 1 trou parmi vos tables" : "Il y a " + std::to_string(trous) + " trous parmi vos tables";
}

ResultatImport ImporteFichier(Partie& p, FichiersJoueurs& fichiers, std::string_view texte, int premier,
                              int dernier, const std::set<std::string>& fixesCochees) {
    ResultatImport r;
    int index = 0;
    std::fill(std::begin(p.topsSerie), std::end(p.topsSerie), 0);
    std::fill(std::begin(p.clesJoueur1), std::end(p.clesJoueur1), -1);
    std::fill(std::begin(p.clesJoueur2), std::end(p.clesJoueur2), -1);
    // Every record is emptied, not just those about to be filled, so no earlier registration
    // survives beyond the last imported table.
    for (int i = 0; i < kNbTables; ++i) VideEnregistrement(p.tables[i], i);
    int attendu = premier;
    bool plein = false;
    std::map<std::string, Licencie> ajoutes;   // a name met twice is added once
    std::map<int, int> vacantes;               // table number -> record of an inserted vacant table
    const int coup = p.coupCourant;

    for (std::string_view l : Lignes(texte)) {
        if (l.size() <= 2) continue;
        const size_t virgule = l.find(',');
        if (virgule == std::string_view::npos) continue;
        const std::string_view table = l.substr(0, virgule), nom = l.substr(virgule + 1);
        const int v = NumeroTable(table);
        // A fixed table is matched on the exact text of its field, a numbered one on its value.
        const bool pris = v != 0 ? v >= premier && v <= dernier : fixesCochees.count(std::string(table)) > 0;
        if (!pris) continue;
        for (; v > attendu && index < kNbTables; ++attendu, ++index) {
            vacantes[attendu] = index;
            Joueur& j = p.tables[index];
            CopieTete(j, TeteTable(ModeleTableVide()));
            // Key 0 marks a vacant table, apart from the -1 of an unused record.
            p.clesJoueur1[index] = 0;
            j.tableFixe = 0;
            CopieChamp(j.libelleTable, std::to_string(attendu));
            ResultatsZero(j, coup);
        }
        // A line that comes after its number was passed fills the vacant table left for it.
        int cible = index;
        // Looked up before the capacity test, so a late line can still take its vacant record when
        // all records are used. Erasing the entry keeps a second line of that number from
        // overwriting the first.
        if (auto it = vacantes.find(v); v != 0 && v < attendu && it != vacantes.end()) {
            cible = it->second;
            vacantes.erase(it);
        } else if (index >= kNbTables) {
            plein = true;
            break;
        }
        Licencie e;
        const int trouve = fichiers.ChercheLicencie(nom);
        if (trouve >= 0) {
            e = fichiers.Entree(trouve);
        } else if (auto it = ajoutes.find(std::string(nom)); it != ajoutes.end()) {
            e = it->second;
        } else {
            // The number must be copied into the record before EcritJoueurAjoute, which advances
            // it; the game and the file then carry the same licence.
            fichiers.ProchaineLicenceAjout();
            CopieChamp(e.nom, nom);
            CopieChamp(e.licence, std::to_string(fichiers.ProchaineLicence()));
            CopieChamp(e.serie, "7");
            // As every added player: "-" for club and federation, not the vacant table's values.
            CopieChamp(e.club, "-");
            CopieChamp(e.champ7, "-");
            CopieChamp(e.fede, "-");
            const ResultatChargement ecrit =
                fichiers.EcritJoueurAjoute(nom, fichiers.ProchaineLicence(), "7", "-", "-");
            // A failed write does not stop the import: the player still gets a table and the
            // message reports the failure.
            if (!ecrit.ok) r.message = ecrit.message;
            ajoutes.emplace(std::string(nom), e);
            r.nouveaux.emplace_back(nom);
        }
        Joueur& j = p.tables[cible];
        p.clesJoueur1[cible] = LicenceNumerique(Champ(e.licence));
        CopieTete(j, e);
        ResultatsZero(j, coup);
        j.tableFixe = v == 0 ? 1 : 0;
        CopieChamp(j.libelleTable, table);
        // A filled vacant record lies before index, so neither the next free record nor the
        // expected number moves.
        if (cible != index) continue;
        // A fixed table takes a record without moving the expected number, so it creates no hole.
        if (v != 0) attendu = v + 1;
        ++index;
    }
    if (plein) r.message = "Plus de 100 tables choisies : les tables suivantes n'ont pas été importées.";
    r.tables = index;
    // The typed start may be 0 when only fixed tables are chosen; the first table is then 1.
    FixePremiereTable(p, std::max(1, premier));
    p.nbTablesFixes = uint8_t(fixesCochees.size());
    FermeImport(p);
    return r;
}

void FermeImport(Partie& p) {
    const Occupation o = RecompteInterclubs(p, true);
    if (p.regles.type != TypePartie::Homologue) {
        p.numeroInscription = p.nbInscrits;
        p.compteInscription = 0;
    }
    p.tableFeuille = int8_t(o.premiere);
}

}  // namespace zozodurad
