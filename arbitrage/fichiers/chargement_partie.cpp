// Loading a game: the read with its error messages, the check of the name against the game's
// type, the last game at start, the identifier from the name and the open dialog's check.
#include <sys/stat.h>

#include <algorithm>
#include <cctype>

#include "arbitrage/modele/fichier_partie.h"
#include "arbitrage/fichiers/chemins.h"
#include "arbitrage/fichiers/fichiers_partie.h"
#include "plateforme/fichiers.h"

namespace zozodurad::fichiers {

namespace {
// Anything of that name (a folder, a device): the read then says it cannot be opened, not that it is missing.
bool FichierExiste(const std::string& chemin) {
    struct stat st;
    return ::stat(plateforme::ResoutChemin(chemin).c_str(), &st) == 0;
}
}  // namespace

std::string MessageLecture(int code, std::string_view nom) {
    const std::string n = nom.empty() ? "(sans nom)" : std::string(nom);
    switch (code) {
        case kPasUnePartie: return "Le fichier " + n + " n'est pas une sauvegarde Zozodurad";
        case kVersionPlusRecente:
            return "Le format du fichier " + n + " n'est pas géré par cette version de Kalimbor, faites une mise à jour !";
        case kPartieIntrouvable: return "Le fichier " + n + " n'existe pas";
        case kOuvertureImpossible: return "Le fichier " + n + " n'a pas pu être ouvert";
        case kFichierVide: return "Le fichier " + n + " est vide (taille 0 octet)";
        default: return "Erreur lors de la lecture du fichier " + n + " ! (code erreur : " + std::to_string(code) + ")";
    }
}

ChoixOuverture VerifieOuverture(std::string_view nomChoisi, bool existe) {
    ChoixOuverture c;
    if (!existe) return c;
    std::string haut(nomChoisi);
    for (char& ch : haut) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    static constexpr std::pair<const char*, TypePartie> kOrdre[] = {
        {".SIP", TypePartie::Simultane}, {".CLP", TypePartie::Club}, {".PAP", TypePartie::Pap},
        {".TRP", TypePartie::Trap},      {".HOP", TypePartie::Homologue}, {".INP", TypePartie::Interclubs}};
    for (const auto& [extension, type] : kOrdre)
        if (haut.find(extension) != std::string::npos) {
            c.ferme = true;
            c.type = type;
            return c;
        }
    c.refus = RefusNom{"L'EXTENSION du fichier DOIT ÊTRE : .SIP, .CLP, .PAP, .TRP, INP ou .HOP",
                       "ERREUR lors de l'OUVERTURE d'une partie"};
    return c;
}

bool FichiersPartie::ChargePartie() {
    if (NeNommeAucunFichier(cheminPartie)) {
        RedemarrePartieClub(cheminPartie.empty() || EstCheminParDefaut(cheminPartie));
        return true;
    }
    if (!FichierExiste(Absolu(cheminPartie))) {
        services_.Message(kTitreAttention, "Le fichier " + cheminPartie + " est introuvable.", ServicesDialogue::Icone::Avertissement);
        services_.Message(kTitreReinitialisation, kMessagePartieClubVierge, ServicesDialogue::Icone::Information);
        RedemarrePartieClub(true);
        return true;
    }
    // The game in service, should this file not read.
    const auto avant = std::make_unique<Partie>(partie_);
    const std::string cheminAvant = partie_.NomFichier();
    const bool modifieeAvant = partieModifiee;

    NouvellePartie(1);
    const std::string chemin = plateforme::ResoutChemin(Absolu(cheminPartie));
    const int code = partie_.LitFichier(chemin.c_str());
    if (code != kPartieLue) {
        services_.Message(kTitreAttention, MessageLecture(code, NomSansDossier(cheminPartie)),
                          ServicesDialogue::Icone::Avertissement);
        // The game in service stays: a file that does not read is never written over by an
        // empty game. At start there is none other than this file's: a blank club game.
        if (avant->ANomFichier() && !cheminAvant.empty() && cheminAvant != chemin) {
            partie_ = *avant;
            cheminPartie = cheminAvant;
            partieModifiee = modifieeAvant;
            // The type chosen for the file that failed goes back to the game's own.
            ChoisitType(partie_.regles.type);
            services_.ChargeDico();
            services_.RejouePartie();
            services_.AfficheTitre();
        } else {
            RedemarrePartieClub(true);
        }
        return false;
    }
    const std::string_view extension = ExtensionPartie(partie_.regles.type);
    if (extension.empty() || cheminPartie.find(extension) == std::string::npos) {
        RedemarrePartieClub(false);
        return true;
    }
    // The game in memory is now its file's: a save that failed for the game left says nothing of it.
    partieNonEnregistree_ = false;
    erreurSauvegarde_ = 0;
    services_.EtatEnregistrement(true);
    titrePartie = SansExtension(NomSansDossier(cheminPartie));
    services_.ChargeDico();
    services_.RejouePartie();
    services_.AfficheTitre();
    return true;
}

void FichiersPartie::ChargeDernierePartie() {
    if (!FichierExiste(Absolu(cheminPartie))) {
        services_.Message(kTitreAttention, "Le fichier " + cheminPartie + " est introuvable.", ServicesDialogue::Icone::Avertissement);
        services_.Message(kTitreReinitialisation, kMessagePartieClubVierge, ServicesDialogue::Icone::Information);
        RedemarrePartieClub(true);
    }
    ChargePartie();
    MontrePartieChargee();
}

void FichiersPartie::ReprendPartie(const Partie& gardee) {
    partie_ = gardee;
    services_.ChargeDico();
    services_.RejouePartie();
    services_.AfficheTitre();
    MontrePartieChargee();
}

void FichiersPartie::MontrePartieChargee() {
    if (partie_.regles.type == TypePartie::Trap) {
        partie_.regles.nbPartiesSerie = uint8_t(CompteParties());
        NomIdentifiantTsap();
    } else if (partie_.regles.type == TypePartie::Simultane) {
        NomIdentifiantSimultane();
    }
    // The title and the menus name the game by its identifier, known only now (a TRAP opened
    // after a simultaneous game or a TSAP is not one of them).
    services_.AfficheTitre();
    services_.RestaureFenetre();
}

void FichiersPartie::NomIdentifiantSimultane() {
    const std::u32string c = Caracteres(cheminPartie);
    const size_t point = c.rfind(U'.');
    const std::u32string tige = point == std::u32string::npos ? c : c.substr(0, point);
    identifiantPartie = Utf8(tige.size() > 10 ? tige.substr(tige.size() - 10) : tige);
}

void FichiersPartie::NomIdentifiantTsap() {
    identifiantPartie.clear();
    const std::u32string n = Caracteres(NomSansDossier(cheminPartie));
    if (n.size() < 10) return;
    for (size_t i = 0; i < 10; ++i)
        if (n[i] < U'0' || n[i] > U'9') return;
    if (n[6] != U'3') return;
    identifiantPartie = Utf8(n.substr(0, 10));
}

}  // namespace zozodurad::fichiers
