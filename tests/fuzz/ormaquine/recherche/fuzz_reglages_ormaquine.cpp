// The word search's settings file as a user may leave it: any bytes must read without a crash,
// into values the options window can show, and what was read must read the same after saving.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "ormaquine/recherche/reglages.h"
#include "plateforme/ini.h"
#include "tests/fuzz/fuzz_commun.h"

namespace rech = ormaquine::recherche;

namespace {

std::string Chemin() {
    return fuzz::Dossier("reglages") + "/Ormaquine.ini";
}

void Verifie(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    {
        std::ofstream f(Chemin(), std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(donnees), static_cast<std::streamsize>(taille));
    }
    // The names an editor damaged, as the start tells them: any bytes, and a message that names
    // each of them.
    const std::vector<rech::NomAbime> abimes = rech::NomsAbimes(Chemin());
    const std::string message = rech::MessageNomsAbimes(Chemin(), abimes);
    for (const rech::NomAbime& n : abimes) Verifie(!n.section.empty() && message.find("[" + n.section + "]") != std::string::npos);
    rech::ReglagesOrmaquine lu;
    plateforme::FichierIni fichier(Chemin());
    if (!fichier.Lisible()) return 0;
    // The coordinates are read only under "MemoCoord=true"; any other value that ticks the box
    // is rewritten as "true", after which the coordinates are read.
    const bool coordonneesLues = fichier.LitChaine("G\xE9n\xE9ral", "MemoCoord", "") == "true";
    rech::LitReglages(fichier, lu);
    Verifie(lu.comboPlusNLettresMax >= 0 && lu.comboPlusNLettresMax < rech::kNbChoixPlusNLettresMax);
    Verifie(lu.comboPlusNLettresProfondeur >= -1 && lu.comboPlusNLettresProfondeur < rech::kNbProfondeurs);
    Verifie(lu.comboMotLePlusLongProfondeur >= -1 && lu.comboMotLePlusLongProfondeur < rech::kNbProfondeurs);
    Verifie(!(lu.plusNLettresMax && lu.plusNLettresProfondeur));

    rech::EcritReglages(fichier, lu);
    if (!fichier.Enregistre()) return 0;
    plateforme::FichierIni relu(Chemin());
    rech::ReglagesOrmaquine r;
    rech::LitReglages(relu, r);
    Verifie(r.ongletDefaut == lu.ongletDefaut && r.memoCoord == lu.memoCoord);
    Verifie(r.plusNLettresMax == lu.plusNLettresMax && r.plusNLettresProfondeur == lu.plusNLettresProfondeur);
    Verifie(!lu.plusNLettresMax || r.comboPlusNLettresMax == lu.comboPlusNLettresMax);
    Verifie(!lu.plusNLettresProfondeur || r.comboPlusNLettresProfondeur == lu.comboPlusNLettresProfondeur);
    Verifie(r.motLePlusLongProfondeur == lu.motLePlusLongProfondeur);
    Verifie(!lu.motLePlusLongProfondeur || r.comboMotLePlusLongProfondeur == lu.comboMotLePlusLongProfondeur);
    Verifie(r.rechercheAvancee == lu.rechercheAvancee && r.enCoursNbReponses == lu.enCoursNbReponses);
    Verifie(r.recDefEntier == lu.recDefEntier && r.recDefAccents == lu.recDefAccents);
    Verifie(r.repDefPho == lu.repDefPho && r.regrouperAuto == lu.regrouperAuto && r.etoileLXD8 == lu.etoileLXD8);
    Verifie(r.gestionRamMin == lu.gestionRamMin);
    Verifie(!coordonneesLues || (r.posX == lu.posX && r.posY == lu.posY && r.posLong == lu.posLong && r.posHaut == lu.posHaut));
    return 0;
}
