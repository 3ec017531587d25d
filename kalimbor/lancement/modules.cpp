/*
 * Holds the table of modules, finds which of them run and keeps track of what the pointer is over.
 * Whether a module runs is asked of the caller's test, one lock name at a time, so nothing here
 * touches the system's locks. A row number, counted from 0, ties the table, the results and the
 * hover state together.
 */
#include "kalimbor/lancement/modules.h"

namespace kalimbor {

const std::array<ModuleLanceur, kNbModules>& Modules() {
    // Built at the first call and kept until the program ends, so references to its rows stay
    // valid.
    static const std::array<ModuleLanceur, kNbModules> table{{
        {plateforme::kMutexArbitrage, "Zozodurad", "Button1", "&Zozodurad", "Zozodurad", "ARBITRAGE", "",
         "Arbitrez vos tournois de Quadrimo en duplicate :\ntirages, recherche des solutions,\n"
         "saisie des joueurs, classements\net impression des résultats."},
        {plateforme::kMutexEntrainement, "Entraînement", "Button2", "&Entraînement", "Zazoduzazivi", "ENTRAÎNEMENT", "",
         "Entraînez-vous seul, partie après partie,\nen duplicate contre l'ordinateur."},
        {plateforme::kMutexParametrage, "Paramétrage", "Button3", "&Paramétrage", "Vivevazizir", "PARAMÉTRAGE", "",
         "Réglez les options communes\naux modules de Kalimbor 7."},
        {plateforme::kMutexPelorn, "Pelorn", "Button4", "&Pelorn", "Pelorn", "PELORN",
         "(Module d'entraînement aux jeux de lettres)",
         "Retrouvez toutes les anagrammes d'un tirage\navant la fin du compte à rebours,\n"
         "et battez vos records."},
        {plateforme::kMutexOrmaquine, "Ormaquine", "Button5", "&Ormaquine", "Ormaquine", "ORMAQUINE",
         "(Module de recherche de mots)",
         "Cherchez dans la liste des mots admis :\nanagrammes, rallonges, mots à trous,\n"
         "critères combinés."},
    }};
    return table;
}

std::array<bool, kNbModules> ModulesEnCours(const TesteModule& teste) {
    std::array<bool, kNbModules> enCours{};
    for (int i = 0; i < kNbModules; ++i) enCours[i] = teste(Modules()[i].mutex);
    return enCours;
}

std::optional<int> PremierModuleEnCours(const TesteModule& teste) {
    // Stops at the first lock held, so the table's order decides which module the warning names.
    for (int i = 0; i < kNbModules; ++i)
        if (teste(Modules()[i].mutex)) return i;
    return std::nullopt;
}

std::string MessageModuleEnCours(int ligne) {
    // at() throws std::out_of_range for a row outside the table.
    return std::string("Le module ") + Modules().at(ligne).nomAffiche +
           " est actuellement en cours d'exécution.\r\n"
           "Veuillez fermer ce module avant de poursuivre.";
}

bool Survol::SurBouton(int ligne) {
    // Rows are shifted by one because 0 means nothing: row 0 gives 1 and row 4 gives 5, clear of
    // kLien at 7. A further move over the same button returns false, so the display is not redone.
    if (etat_ == ligne + 1) return false;
    etat_ = ligne + 1;
    return true;
}

bool Survol::SurLien() {
    if (etat_ == kLien) return false;
    etat_ = kLien;
    return true;
}

bool Survol::SurFond() {
    if (etat_ == kAucun) return false;
    etat_ = kAucun;
    return true;
}

}  // namespace kalimbor
