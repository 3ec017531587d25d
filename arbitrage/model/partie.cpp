/*
 * Maps game types and styles to fixed display strings and file extensions, and holds the reset and
 * file-name logic of Partie. The constructor relies on Defauts, which can also be called later to
 * return an existing object to its starting state, file name included. NommeFichier stores the
 * path that NomFichier and EstNomIdentifiant then read; until it is called, the name is absent
 * rather than empty.
 */
#include "arbitrage/model/partie.h"

#include <cstring>

namespace zozodurad {

std::string_view ExtensionPartie(TypePartie type) {
    switch (type) {
    case TypePartie::Simultane: return ".SIP";
    case TypePartie::Club: return ".CLP";
    case TypePartie::Pap: return ".PAP";
    case TypePartie::Trap: return ".TRP";
    case TypePartie::Homologue: return ".HOP";
    case TypePartie::Interclubs: return ".INP";
    // An unlisted type gives an empty view whose data() is null, so test empty() before using it
    // as a C string.
    default: return {};
    }
}

std::string_view TitreTypePartie(TypePartie type, bool tsap) {
    switch (type) {
    case TypePartie::Simultane: return " - Simultan\xE9. ";
    case TypePartie::Club: return " - Club. ";
    case TypePartie::Pap: return " - PAP. ";
    // The tsap flag matters for this type alone.
    case TypePartie::Trap: return tsap ? " - TSAP. " : " - TRAP. ";
    case TypePartie::Homologue: return " - Tournoi Homologu\xE9. ";
    case TypePartie::Interclubs: return " - Interclubs. ";
    default: return {};
    }
}

std::string_view NomStylePartie(StylePartie style) {
    switch (style) {
    case StylePartie::Normale: return "NORMALE";
    case StylePartie::Joker: return "JOKER";
    case StylePartie::SeptSurHuit: return "7 sur 8";
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, the C
    // of CIALE would join \xC9.
    case StylePartie::Speciale: return "SP\xC9" "CIALE";
    default: return {};
    }
}

Partie::Partie() {
    std::memset(blocJeune, 1, sizeof blocJeune);
    Defauts();
}

void Partie::Defauts() {
    format = 0;
    nomFichier_.reset();
    chargee = 0;
    regles = Regles{};
    // Clearing the first character is enough to empty a C string; the later bytes keep their old
    // content.
    nomArbitre[0] = 0;
    std::memset(clesJoueur1, 0, sizeof clesJoueur1);
    std::memset(clesJoueur2, 0, sizeof clesJoueur2);
    pageInscription = nbTables = nbInscrits = 0;
    nbTablesFixes = nbTablesHorsJeu = 0;
    compteInscription = compteClassement = 0;
    codeClub1[0] = codeClub2[0] = 0;
    nomEquipe1[0] = 0;
    std::memset(equipeLignes, 0, sizeof equipeLignes);
    tailleEquipe = 0;
    coupCourant = tableFeuille = 0;
    colonneGaucheFeuille = ligneHautFeuille = 0;
    coupAffiche = 0;
    saisiesCompletes = 0;
    nbLitiges = 0;
    std::memset(topsSerie, 0, sizeof topsSerie);
    finPartie = 0;
    numeroInscription = 0;
    avertissementsGratuits = 3;
    penaliteAvertissement = 5;
    valeurSolo = 10;
    typeListe = 0;
    std::memset(nomListe, 0, sizeof nomListe);
    std::strcpy(nomListe, "LXD8 Complet.dwl");
    for (TableLettres& l : lettres) {
        l.nombre = l.dansSac = 0;
        l.valeur = 0;
        l.complement = 0;
    }
    for (auto& groupe : primes)
        for (auto& paire : groupe) paire[0] = paire[1] = 1;
    minVoyellesConsonnes = 2;
    coupChangementMinimum = 15;
    for (uint8_t& m : modesParametres) m = 1;
    partieJeune = 0;
    niveauJeune = 1;
    std::memset(blocJeune, 1, sizeof blocJeune);
}

// Null returns null and keeps the current name. The returned pointer refers to the stored copy, so
// it is valid only until the name is next changed or reset.
const char* Partie::NommeFichier(const char* chemin) {
    if (!chemin) return nullptr;
    nomFichier_ = std::string(chemin);
    return nomFichier_->c_str();
}

const std::string& Partie::NomFichier() const {
    // Static, so the returned reference stays valid when no name is set.
    static const std::string vide;
    return nomFichier_ ? *nomFichier_ : vide;
}

// Looks only at what follows the last slash or backslash: 20 characters, the first ten being
// digits. For example, dir/0123456789ABCDEF.SIP passes with 10 + 6 + 4.
bool Partie::EstNomIdentifiant() const {
    if (!nomFichier_) return false;
    const std::string& n = *nomFichier_;
    const size_t sep = n.find_last_of("/\\");
    const std::string_view nom = sep == std::string::npos ? std::string_view(n)
                                                          : std::string_view(n).substr(sep + 1);
    if (nom.size() != 20) return false;
    for (size_t i = 0; i < 10; ++i)
        if (nom[i] < '0' || nom[i] > '9') return false;
    return true;
}

}  // namespace zozodurad
