// The numbered games of a TRAP or TSAP series: finding, counting, deleting and keeping their
// results in step. Series names are matched literally: a '*', '?' or '[' typed in a name is a
// character of the name, never a wildcard.
#include <sys/stat.h>

#include <cstring>

#include "arbitrage/joueurs/classement.h"
#include "arbitrage/modele/fichier_partie.h"
#include "arbitrage/fichiers/chemins.h"
#include "arbitrage/fichiers/fichiers_partie.h"
#include "plateforme/fichiers.h"
#include "plateforme/qt/corbeille.h"

namespace zozodurad::fichiers {

namespace {
// The files of `dossier` whose names are `modele` but for its series digit (sixth character
// from the end), in name order.
std::vector<std::string> FichiersSerie(const std::string& dossier, std::string_view modele) {
    std::vector<std::string> trouves;
    for (const std::string& nom : FichiersDuDossier(dossier))
        if (MemeSerie(nom, modele)) trouves.push_back(nom);
    return trouves;
}

// The same players at table `t` of `a` and table `u` of `b`: names and player keys.
bool MemesJoueurs(const Partie& a, int t, const Partie& b, int u) {
    return std::strncmp(a.tables[t].nom, b.tables[u].nom, sizeof a.tables[t].nom) == 0 &&
           a.clesJoueur1[t] == b.clesJoueur1[u] && a.clesJoueur2[t] == b.clesJoueur2[u];
}

// The table of `courante` that holds the players of table `t` of `autre`: the same number
// unless the tables were seated again by the ranking between the two games; the same number
// when the players are nowhere else.
int TableDesJoueurs(const Partie& autre, int t, const Partie& courante) {
    if (MemesJoueurs(autre, t, courante, t)) return t;
    for (int u = 0; u < courante.nbTables && u < kNbTables; ++u)
        if (MemesJoueurs(autre, t, courante, u)) return u;
    return t;
}

// A game whose play has begun: a move searched or played. The replay of a loaded game searches
// its moves again without marking them searched, so a game saved again after a load is known
// by its moves played.
bool PartieEntamee(const Partie& p) {
    if (p.coupCourant > 0) return true;
    for (const Coup& c : p.coups)
        if (c.cherche || c.joue) return true;
    return false;
}
}  // namespace

bool FichiersPartie::SerieTrapExiste(std::string_view base) const {
    const std::string chemin = Absolu(std::string(base) + " (N°1).TRP");
    return plateforme::TrouveFichier(DossierDe(chemin), NomSansDossier(chemin)).has_value();
}

int FichiersPartie::SupprimeSerieTrap(std::string_view base) {
    const std::string chemin = Absolu(base);
    const std::string dossier = plateforme::ResoutChemin(DossierDe(chemin));
    const std::u32string debut = Caracteres(NomSansDossier(chemin) + " (N°");
    int envoyes = 0;
    for (const std::string& nom : FichiersDuDossier(dossier)) {
        const std::u32string c = Caracteres(nom);
        if (c.size() < debut.size() + 4) continue;
        if (!MemeNom(Utf8(c.substr(0, debut.size())), Utf8(debut))) continue;
        if (!MemeNom(Utf8(c.substr(c.size() - 4)), ".TRP")) continue;
        if (plateforme::qt::EnvoieCorbeille(DansDossier(dossier, nom))) ++envoyes;
    }
    return envoyes;
}

int FichiersPartie::CompteFichiersTrap() const {
    const std::string dossier = plateforme::ResoutChemin(Absolu(kDossierParties));
    const std::vector<std::string> serie = FichiersSerie(dossier, NomSansDossier(cheminPartie));
    int n = int(serie.size());
    if (n == 0) return 0;
    auto derniere = std::make_unique<Partie>();
    const int code = derniere->LitFichier(DansDossier(dossier, serie.back()).c_str());
    if (code == kPartieIntrouvable || (code == kPartieLue && !PartieEntamee(*derniere))) --n;
    return n;
}

bool FichiersPartie::FichierSerieEntame(std::string_view chemin) const {
    const std::string abs = Absolu(chemin);
    const auto trouve = plateforme::TrouveFichier(DossierDe(abs), NomSansDossier(abs));
    if (!trouve) return false;
    // A file that cannot be read as a game is kept as well: nobody knows what it holds.
    auto p = std::make_unique<Partie>();
    return p->LitFichier(trouve->c_str()) != kPartieLue || PartieEntamee(*p);
}

int FichiersPartie::NumeroPartieSuivante() const {
    for (int k = CompteFichiersTrap() + 1; k <= kNbPartiesSerie; ++k)
        if (!FichierSerieEntame(ChangeChiffreSerie(cheminPartie, char32_t(U'0' + k)))) return k;
    return 0;
}

int FichiersPartie::CompteParties() const {
    const std::string chemin = plateforme::ResoutChemin(Absolu(cheminPartie));
    return int(FichiersSerie(DossierDe(chemin), NomSansDossier(chemin)).size());
}

void ServicesFichiers::CalculeClassement(Partie& partie) { zozodurad::CalculeClassement(partie); }

void FichiersPartie::PropageTrap() {
    if (partie_.regles.type != TypePartie::Trap) return;
    // The results copied are those of the game as it stands: a game left before any ranking
    // (the last move's entry not closed, no ranking window opened) is ranked here.
    services_.CalculeClassement(partie_);
    const int numero = partie_.regles.numeroPartieSerie;
    const bool tsap = Caracteres(identifiantPartie).size() == 10;
    const int g = numero - 1;
    for (int k = 1; k <= partie_.regles.nbPartiesSerie && k <= kNbPartiesSerie; ++k) {
        if (k == numero) continue;
        const std::string nom = ChangeChiffreSerie(cheminPartie, char32_t(U'0' + k));
        const std::string abs = Absolu(nom);
        const auto trouve = plateforme::TrouveFichier(DossierDe(abs), NomSansDossier(abs));
        const std::string serie = tsap ? " du TSAP" : " du TRAP";
        if (!trouve) {
            services_.MessageSimple("La partie " + std::to_string(k) + serie + " est introuvable");
            continue;
        }
        auto autre = std::make_unique<Partie>();
        const int code = autre->LitFichier(trouve->c_str());
        if (code != kPartieLue) {
            // Never written over: a file that does not read as a game is left as it is.
            services_.MessageSimple("La partie " + std::to_string(k) + serie +
                                    " n'a pas pu être lue : elle n'est pas mise à jour.\n" +
                                    MessageLecture(code, NomSansDossier(*trouve)));
            continue;
        }
        if (g < 0 || g >= kNbPartiesSerie) continue;
        // Each table's results go to the same players in the other game, wherever they sat.
        for (int t = 0; t < kNbTables; ++t) {
            const int u = TableDesJoueurs(*autre, t, partie_);
            autre->tables[t].rangsSerie[g] = partie_.tables[u].rangsSerie[g];
            autre->tables[t].scoresSerie[g] = partie_.tables[u].scoresSerie[g];
            autre->tables[t].ordreSerie[g] = partie_.tables[u].ordreSerie[g];
        }
        autre->topsSerie[g] = partie_.topsSerie[g];
        const int ecrit = autre->EcritFichier(trouve->c_str());
        if (ecrit != kPartieLue)
            services_.MessageSimple("La partie " + std::to_string(k) + serie + " n'a pas pu être mise à jour (code erreur : " +
                                    std::to_string(ecrit) + ")");
    }
}

}  // namespace zozodurad::fichiers
