// Saving games: names by game type, "Enregistrer", "Enregistrer sous...", the copy, the restart
// on a blank club game, the new-game reset and the settings file.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "arbitrage/modele/fichier_partie.h"
#include "arbitrage/fichiers/chemins.h"
#include "arbitrage/fichiers/fichiers_partie.h"
#include "plateforme/fichiers.h"
#include "plateforme/ini.h"
#include "plateforme/qt/corbeille.h"

namespace zozodurad::fichiers {

FichiersPartie::FichiersPartie(std::string dossierProgramme, Partie& partie, parametres::ParametresPartie& params,
                               ServicesFichiers& services)
    : dossier_(std::move(dossierProgramme)), partie_(partie), params_(params), services_(services) {}

std::string FichiersPartie::Absolu(std::string_view chemin) const { return fichiers::Absolu(dossier_, chemin); }

// --- Settings file

void FichiersPartie::LitFichierIni() {
    const plateforme::FichierIni ini(fichierReglages, plateforme::CodageIni::Utf8);
    LitReglages(ini, reglages);
    cheminParametres = reglages.cheminParametres;
    cheminPartie = reglages.cheminPartie;
    repertoireTxt = reglages.repertoireTxt;
    if (Caracteres(cheminParametres).size() <= 1) cheminParametres = Absolu(kCheminParametresStandard);
    LitParametresPartie();
    ChargePartie();
}

bool FichiersPartie::EcritFichierIni() {
    if (fichierReglages.empty()) return false;
    plateforme::FichierIni ini(fichierReglages, plateforme::CodageIni::Utf8);
    services_.ActualiseReglages(reglages);
    reglages.cheminParametres = cheminParametres;
    reglages.cheminPartie = cheminPartie;
    reglages.repertoireTxt = repertoireTxt;
    EcritReglages(ini, reglages);
    return NoteEcriture(ini.Chemin(), ini.Enregistre(), fermeture_ ? kSuiteReglagesPerdus : "Les réglages restent en mémoire.");
}

// --- Writes that fail

void FichiersPartie::SignaleEchecEcriture(const std::string& chemin, std::string_view suite) {
    const int erreur = plateforme::DerniereErreurEcriture();
    // Said once: the autosave and every move try again.
    if (!echecsSignales_.insert(chemin).second) return;
    std::string texte = plateforme::MessageEchecEcriture(chemin, erreur);
    if (!suite.empty()) texte += "\n" + std::string(suite);
    services_.Message(plateforme::kTitreEchecEcriture, texte, ServicesDialogue::Icone::Erreur);
}

bool FichiersPartie::NoteEcriture(const std::string& chemin, bool ecrit, std::string_view suite, bool ditParLAppelant) {
    if (ecrit) echecsSignales_.erase(chemin);
    else if (ditParLAppelant) echecsSignales_.insert(chemin);
    else SignaleEchecEcriture(chemin, suite);
    return ecrit;
}

// --- Saving

bool FichiersPartie::SauvePartie(bool ditParLAppelant) {
    if (NeNommeAucunFichier(cheminPartie)) return true;
    const std::string chemin = plateforme::ResoutChemin(Absolu(cheminPartie));
    plateforme::CreeDossiers(DossierDe(chemin));
    partie_.NommeFichier(chemin.c_str());
    // The sheet's place is the record's own (the sheet changes it through the rules): written as it stands.
    const bool ecrit = partie_.Ecrit() == kPartieLue;
    erreurSauvegarde_ = ecrit ? 0 : plateforme::DerniereErreurEcriture();
    partieNonEnregistree_ = !ecrit;
    // A game that could not be written differs from its file: the autosave tries again.
    partieModifiee = !ecrit;
    if (ecrit || !echecsPartieTus_)
        NoteEcriture(chemin, ecrit, fermeture_ ? kSuitePartieFermee : kSuitePartieEnMemoire, ditParLAppelant);
    services_.EtatEnregistrement(ecrit);
    return ecrit;
}

void FichiersPartie::Enregistre() {
    EcritParametresPartie();
    if (EstCheminParDefaut(cheminPartie) || cheminPartie.empty()) RedemarrePartieClub(true);
    if (cheminPartie.starts_with('?') || cheminPartie.starts_with('*'))
        EnregistreSous(false);
    else
        SauvePartie();
    EcritFichierIni();
}

void FichiersPartie::EnregistreALaDemande() {
    echecsSignales_.clear();
    Enregistre();
}

void FichiersPartie::GardePartieClubPrecedente() {
    const std::string chemin = plateforme::ResoutChemin(Absolu(kCheminPartieClub));
    struct stat st;
    if (::stat(chemin.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0) return;
    // A blank game is not worth keeping; a played one, or one that cannot be read, is.
    auto lue = std::make_unique<Partie>();
    if (lue->LitFichier(chemin.c_str()) == kPartieLue && lue->coups[0].cherche == 0 && lue->nbInscrits <= 0) return;
    // One previous game is kept under its own name; an older one goes to the trash, from where
    // the arbiter can still restore it.
    const std::string precedente = plateforme::ResoutChemin(Absolu(kCheminPartieClubPrecedente));
    if (::stat(precedente.c_str(), &st) == 0 && !plateforme::qt::EnvoieCorbeille(precedente)) {
        plateforme::qt::EnvoieCorbeille(chemin);
        return;
    }
    std::rename(chemin.c_str(), precedente.c_str());
}

void FichiersPartie::RepartSurPartieClub(bool silencieux) {
    if (!silencieux) services_.MessageSimple(kMessageIncoherence);
    ChoisitType(TypePartie::Club);
    NouvellePartie(0);
    cheminPartie = Absolu(kCheminPartieClub);
    GardePartieClubPrecedente();
    CreeFichierPartie();
    SauvePartie();
}

void FichiersPartie::RedemarrePartieClub(bool silencieux) {
    RepartSurPartieClub(silencieux);
    NommeFichierPartie();
    CreeFichierPartie();
    Enregistre();
}

bool FichiersPartie::CreeFichierPartie() {
    // The game goes straight to its file through a temporary file: no empty file comes first.
    const bool ok = SauvePartie();
    services_.ChargeDico();
    return ok;
}

void FichiersPartie::NommeFichierPartie() {
    std::string chemin = SansExtension(cheminPartie);
    const TypePartie type = partie_.regles.type;
    Regles& r = partie_.regles;
    const bool tsap = Caracteres(identifiantPartie).size() == 10;
    // An identifier that would leave its folder is not used as a file name.
    if ((type == TypePartie::Simultane || (type == TypePartie::Trap && tsap && r.numeroPartieSerie == 0)) &&
        NomSansEvasion(identifiantPartie)) {
        const std::string dossier = DossierDe(chemin);
        chemin = dossier.empty() && !chemin.starts_with('/') ? identifiantPartie : dossier + "/" + identifiantPartie;
    }
    const std::string extension(ExtensionPartie(type));
    if (type == TypePartie::Trap && r.numeroPartieSerie == 0) {
        r.nbPartiesSerie = 1;
        r.numeroPartieSerie = 1;
        if (SerieTrapExiste(chemin)) SupprimeSerieTrap(chemin);
        chemin += " (N°1)";
    }
    titrePartie = chemin;
    if (!NeNommeAucunFichier(chemin)) titrePartie = SansExtension(NomSansDossier(chemin));
    cheminPartie = chemin + extension;
    services_.AfficheTitre();
}

void FichiersPartie::EnregistreSous(bool copie) {
    SauvePartie();
    sauvegardeCopie = copie;
    const std::string avant = cheminPartie;
    const Regles serieAvant = partie_.regles;
    const auto nom = services_.DemandeNomPartie(copie, copie ? cheminPartie : std::string());
    if (!nom) {
        sauvegardeCopie = false;
        return;
    }
    if (!nom->empty() && (*nom)[0] != ' ' && (*nom)[0] != '?' && (*nom)[0] != '*') {
        cheminPartie = *nom;
        // A TRAP under a new name starts a new series: named at once as its game 1, so no
        // file without the series suffix is left behind.
        if (partie_.regles.type == TypePartie::Trap) partie_.regles.numeroPartieSerie = 0;
        NommeFichierPartie();
        CreeFichierPartie();
    }
    if (partie_.regles.type == TypePartie::Trap && cheminPartie.find("(N°1)") == std::string::npos) {
        partie_.regles.numeroPartieSerie = 0;
        NommeFichierPartie();
        CreeFichierPartie();
        SauvePartie();
    }
    if (copie) {
        // The current game keeps its file and its place in its series.
        cheminPartie = avant;
        partie_.regles.numeroPartieSerie = serieAvant.numeroPartieSerie;
        partie_.regles.nbPartiesSerie = serieAvant.nbPartiesSerie;
        NommeFichierPartie();
    }
    // The title names the file the saves go on to: the new one, or the game's own after a copy.
    partie_.NommeFichier(plateforme::ResoutChemin(Absolu(cheminPartie)).c_str());
    services_.AfficheTitre();
    sauvegardeCopie = false;
}

std::optional<RefusNom> RefusNomPartie(std::string_view nom, bool copie, bool amovible) {
    if (!copie && amovible)
        return RefusNom{kMessageAmovible, ""};
    const std::string fichier = NomSansDossier(nom);
    if (fichier.empty() || fichier[0] == ' ' || fichier[0] == '?' || fichier[0] == '*')
        return RefusNom{"NOM de fichier INCORRECT", "ERREUR lors de l'ENREGISTREMENT d'une partie"};
    return std::nullopt;
}

// --- New game

void FichiersPartie::ChoisitType(TypePartie type) {
    params_.FixeTypePartie(static_cast<uint8_t>(type));
    services_.TypeChoisi(type);
}

void FichiersPartie::NouvellePartie(int drapeau) {
    if (!AppliqueParametres(partie_, params_)) {
        // Fields the game cannot use are brought back into range on a copy of the image.
        parametres::ParametresPartie p = params_;
        parametres::RameneDansLimites(p);
        if (!AppliqueParametres(partie_, p)) AppliqueParametres(partie_, parametres::ParametresParDefaut());
    }
    if (!memesTables) {
        for (Joueur& j : partie_.tables) j = Joueur{};
        for (int i = 0; i < kNbTables; ++i) partie_.clesJoueur1[i] = partie_.clesJoueur2[i] = -1;
        partie_.nbTables = partie_.nbInscrits = 0;
        partie_.nbTablesFixes = partie_.nbTablesHorsJeu = 0;
        partie_.compteInscription = -1;
    }
    partieModifiee = false;
    feuilleImprimee = false;
    if (!memesTables) cheminImport = "-";
    Regles& r = partie_.regles;
    if (drapeau == 0 && r.type == TypePartie::Trap && r.numeroPartieSerie != 0 && !modificationEnCours) {
        const int numero = r.numeroPartieSerie > 4 ? 0 : NumeroPartieSuivante();
        if (numero == 0) {
            services_.MessageSimple("Maximum 5 parties. Vous devez commencer un nouveau TRAP !");
            // The game left keeps its file: the new one is named at its first save.
            if (FichierSerieEntame(cheminPartie)) cheminPartie = "*" + SansExtension(NomSansDossier(cheminPartie));
        } else {
            r.numeroPartieSerie = uint8_t(numero);
            r.nbPartiesSerie = uint8_t(CompteParties());
            cheminPartie = ChangeChiffreSerie(cheminPartie, U'0' + r.numeroPartieSerie);
        }
    }
    services_.ApresNouvellePartie(drapeau);
}

}  // namespace zozodurad::fichiers
