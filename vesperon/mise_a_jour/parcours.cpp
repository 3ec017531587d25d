/*
 * Runs the update flows against a TCheck and turns the state it is left in into a VuePage. Verifie
 * leads to the page that offers the downloads or says that nothing is left to fetch, and
 * Telecharge gives the page that follows a download. Both go through NonFait, so that refused
 * paths and failed maintenance keep a run from being shown as a full success. The flows keep no
 * state of their own: the rows, the selection and the counts live in the TCheck, which must
 * outlive the ParcoursMaj that refers to it.
 */
#include "vesperon/mise_a_jour/parcours.h"

#include "vesperon/mise_a_jour/check.h"

namespace vesperon {

// The views point at string literals, so they stay valid after the call. There is no default case:
// an action without its own case falls through to the empty view, as Aucune does.
std::string_view NomAction(Action action) {
    switch (action) {
        case Action::Aucune: break;
        case Action::ArreterVerif: return "arreter_verif";
        case Action::CopieVersDisqueDur: return "copie_vers_disque_dur";
        case Action::CopieVersMedia: return "copie_vers_media";
        case Action::PrepareMedia: return "prepare_media";
        case Action::MajComplete: return "maj_complete";
        case Action::MajSelection: return "maj_selection";
        case Action::MajSelective: return "maj_selective";
        case Action::ToutCocher: return "tout_cocher";
        case Action::ToutDecocher: return "tout_decocher";
        case Action::AnnulerMajSelective: return "annuler_maj_selective";
        case Action::ActualiserListeDisques: return "actualiser_liste_disques";
        case Action::LancerKalimbor: return "lancer_kalimbor";
        case Action::Terminer: return "terminer";
    }
    return {};
}

namespace {

// Once the installation is up to date: a copy for other computers, or the launcher.
std::vector<BoutonPage> BoutonsDeFin() {
    return {{"Copier sur un média", Action::PrepareMedia, false, {}},
            {"Lancer Kalimbor 7 LXD 8", Action::LancerKalimbor, false, {}}};
}

// What the lists asked for and was not done, for the end texts: refused paths, maintenance lines
// that could not be done; empty when nothing. Each part ends the sentence it is put in.
std::string NonFait(const TCheck& check, bool apresTelechargement) {
    // With 2 refusals and 1 failure after a download, this gives "2 chemin(s) refusé(s) dans les
    // listes du serveur n'ont pas été traités, et 1 opération(s) de maintenance n'ont pas pu être
    // faites." Before a download the first verb and the comma are dropped, and both subjects share
    // the last verb.
    std::string t;
    if (check.NombreRefus() > 0)
        t = std::to_string(check.NombreRefus()) + " chemin(s) refusé(s) dans les listes du serveur" +
            (apresTelechargement ? " n'ont pas été traités" : "");
    if (check.NombreEchecsMaintenance() > 0)
        t += (t.empty() ? "" : apresTelechargement ? ", et " : " et ") + std::to_string(check.NombreEchecsMaintenance()) +
             " opération(s) de maintenance n'ont pas pu être faites";
    // The full stop is added only to a non-empty text, because callers take an empty string to
    // mean that nothing was left undone.
    return t.empty() ? t : t + ".";
}

}  // namespace

std::optional<VuePage> ParcoursMaj::Verifie(bool sansRelecture) {
    // Set ahead of the early returns, so the source is the web one even when the flow stops at
    // once.
    check_.SourceListe = std::string(kSourceWeb);
    // Without the install folder there is nothing to verify nor to update: the server is not
    // even asked.
    if (!check_.DossierInstallationPresent()) {
        VuePage v;
        v.texte = "Le répertoire d'installation est introuvable : la mise à jour est impossible.";
        v.couleur = Couleur::Rouge;
        v.aLaPlaceDeLaBarre = true;
        v.journal.push_back(v.texte);
        return v;
    }
    check_.Journal("Vérification de la connexion ...");
    if (check_.TesteConnexion() != kReussite) return std::nullopt;
    // The connection is tested in both cases; only the lists, the maintenance and the file check
    // are skipped.
    if (!sansRelecture) {
        check_.Journal("Préparation de la mise à jour ...");
        if (check_.ListeControle() != kReussite) {
            // An empty, refused or missing list: said where the connection was said to work.
            if (check_.EchecListe().empty()) return std::nullopt;
            VuePage v;
            v.texte = check_.EchecListe();
            v.couleur = Couleur::Rouge;
            v.aLaPlaceDeLaBarre = true;
            return v;
        }
        check_.Journal("Maintenance ...");
        check_.Maintenance();
        check_.Journal("Vérification des fichiers ...");
        check_.VerifieFichiers();
    }
    // A stopped verification must leave here, since the counts read below would describe a partial
    // check.
    if (check_.Arret()) return std::nullopt;

    VuePage v;
    v.texte = "Vérification terminée (" + std::to_string(check_.NombreFichiers()) + " fichiers)\r\n";
    const int aJour = check_.NbAMettreAJour();
    // Work left undone is tested before the "à jour" case, so that such a run is neither called up
    // to date nor noted as a verification. When files remain to download, it is not mentioned on
    // this page.
    if (const std::string nonFait = NonFait(check_, false); aJour == 0 && !nonFait.empty()) {
        v.texte += "La mise à jour est incomplète : " + nonFait;
        v.couleur = Couleur::Rouge;
    } else if (aJour == 0) {
        v.texte += "Votre version de Kalimbor est à jour !";
        check_.NoteDerniereVerif();
        v.boutons = BoutonsDeFin();
        v.decalageBoutons = 48;
    } else {
        v.texte += "Mise à jour disponible pour " + std::to_string(aJour) + " fichiers (" + check_.TailleSelectionTexte() +
                   ")";
        v.boutons = {{"Mise à jour complète", Action::MajComplete, false,
                      "Télécharge tous les fichiers nécessaires à la mise à jour"},
                     {"Mise à jour sélective", Action::MajSelective, false,
                      "Ne télécharge que les fichiers que vous aurez sélectionnés"}};
        v.decalageBoutons = 40;
    }
    // Nothing to download: the result takes the bar's place.
    v.aLaPlaceDeLaBarre = aJour == 0;
    v.journal.push_back(v.texte);
    if (aJour > 0) v.journal.push_back(std::to_string(aJour) + " fichiers caducs");
    return v;
}

VuePage ParcoursMaj::Telecharge(bool selective) {
    const int resultat = check_.Telecharge();
    std::string reussite = "La mise à jour est terminée !";
    if (selective) {
        reussite = "La mise à jour sélective est terminée !";
        // The count is read after the download, so it covers what is still outdated: if it gives
        // 6, the second line reads "Il reste 6 fichiers à mettre à jour."
        if (check_.NbAMettreAJour() == 0) reussite += "\r\nKalimbor est maintenant à jour.";
        else reussite += "\r\nIl reste " + std::to_string(check_.NbAMettreAJour()) + " fichiers à mettre à jour.";
    }
    VuePage v;
    v.aLaPlaceDeLaBarre = true;
    // Red is the starting colour; only the last branch, a success with nothing left undone, turns
    // it violet and adds buttons.
    v.couleur = Couleur::Rouge;
    // Cancellation is tested before the general failure, which would otherwise show it as an error
    // code.
    if (resultat == kAnnule) {
        v.texte = "Le téléchargement a été annulé. Les fichiers déjà installés sont conservés.";
    } else if (resultat != kReussite) {
        v.texte = std::string(selective ? "Erreur lors de la mise à jour sélective" : "Erreur lors de la mise à jour complète") +
                  " (code " + std::to_string(resultat) + ").";
    } else if (const std::string nonFait = NonFait(check_, true); !nonFait.empty()) {
        v.texte = reussite + "\r\nMais " + nonFait;
    } else {
        v.texte = reussite;
        v.couleur = Couleur::Violet;
        v.noteVerification = true;
        v.boutons = BoutonsDeFin();
        v.decalageBoutons = selective ? 64 : 32;
    }
    v.journal.push_back(v.texte);
    return v;
}

// Rows that need no update are left alone, whichever way the boxes go.
void ParcoursMaj::CocheTout(bool cocher) {
    check_.Journal(cocher ? "Tout cocher ..." : "Tout décocher ...");
    for (int i = 0; i < check_.NombreFichiers(); ++i)
        if (check_.AMettreAJour(i)) cocher ? check_.AjouteMaj(i, true) : check_.EnleveMaj(i, true);
}

// Selects every outdated row again instead of restoring an earlier selection, so the user's
// individual choices are lost.
void ParcoursMaj::AnnuleSelection() {
    check_.Journal("Annulation de la mise à jour sélective");
    for (int i = 0; i < check_.NombreFichiers(); ++i)
        if (check_.AMettreAJour(i)) check_.AjouteMaj(i, true);
}

}  // namespace vesperon
