// The launcher's check at start fed whatever its settings file and the server may hold: the
// input is cut (fuzz::Morceaux) into the content of Kalimbor.ini, the server's reply, its HTTP
// status, a byte of flags and the notes file "Vesperon7.rtf" kept from a download. The stamp to
// compare is a date of 12 digits or none; an update is offered only for a reply that is such a
// date, greater than it; a failed request always has its message, and so has a reply that is no
// date (the check) or no rich text (the notes); the notes read are well-formed UTF-8, or their
// failure is said.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "kalimbor/lancement/verification.h"
#include "plateforme/cp1252.h"
#include "tests/fuzz/fuzz_commun.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    fuzz::Morceaux m(donnees, taille);
    const std::string ini = m.Suivant();
    const std::string reponse = m.Suivant();
    const std::string statut = m.Suivant();
    const std::string drapeaux = m.Suivant();
    const std::string fichierRtf = m.Suivant();

    const std::string chemin = fuzz::Dossier("kalimbor") + "/Kalimbor.ini";
    fuzz::Ecrit(chemin, reinterpret_cast<const uint8_t*>(ini.data()), ini.size());
    const kalimbor::ReglagesLanceur reglages(chemin);
    std::string illisible;
    const std::optional<std::string> derniere = reglages.EstampilleAVerifier(&illisible);
    if (derniere && !vesperon::EstampilleValide(*derniere)) std::abort();
    if (derniere && !illisible.empty()) std::abort();
    if (derniere) {
        const bool offerte = kalimbor::MiseAJourOfferte(reponse, *derniere);
        if (offerte && (!vesperon::EstampilleValide(reponse) || !(reponse > *derniere))) std::abort();
    }

    kalimbor::ResultatHttp r;
    r.reussie = !drapeaux.empty() && (drapeaux[0] & 1) != 0;
    r.echecReseau = !drapeaux.empty() && (drapeaux[0] & 2) != 0;
    for (const char c : statut.substr(0, 2)) r.statut = r.statut * 256 + static_cast<unsigned char>(c);
    r.corps = reponse;
    r.tropGrand = !drapeaux.empty() && (drapeaux[0] & 4) != 0;
    // Only a date is a successful check, and only rich text a successful download of the notes.
    const auto echec = kalimbor::EchecVerification(r);
    if ((r.reussie && vesperon::EstampilleValide(reponse)) == echec.has_value()) std::abort();
    if (echec && echec->texte.empty()) std::abort();
    const auto notes = kalimbor::EchecNotes(r);
    if ((r.reussie && reponse.starts_with("{\\rtf")) == notes.has_value()) std::abort();

    const std::string fichierNotes = fuzz::Dossier("kalimbor") + "/Vesperon7.rtf";
    fuzz::Ecrit(fichierNotes, reinterpret_cast<const uint8_t*>(fichierRtf.data()), fichierRtf.size());
    const kalimbor::NotesLues lues = kalimbor::LitNotes(fichierNotes);
    if (lues.texte.has_value() == (lues.echec != nullptr)) std::abort();
    if (lues.texte && !plateforme::EstUtf8Valide(*lues.texte)) std::abort();
    return 0;
}
