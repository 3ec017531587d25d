// The option dialogs over any parameter image (a parameter file may hold anything of the right
// size): the special rules, the display-board options and the environment options load from
// it and write back only their own bytes, and what the special rules write is in the spins'
// limits. The rest of the input is typed as a game identifier.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "arbitrage/fichiers/options_affichage.h"
#include "arbitrage/fichiers/regles_speciales.h"
#include "arbitrage/fichiers/type_partie.h"

namespace {
void Verifie(bool condition) {
    if (!condition) std::abort();
}

bool SeulsChangent(const parametres::ParametresPartie& a, const parametres::ParametresPartie& b, size_t debut, size_t fin,
                   size_t debut2 = 0, size_t fin2 = 0) {
    for (size_t i = 0; i < parametres::kTailleParametres; ++i) {
        const bool permis = (i >= debut && i < fin) || (i >= debut2 && i < fin2);
        if (!permis && a.Octet(i) != b.Octet(i)) return false;
    }
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    using namespace zozodurad;
    parametres::ParametresPartie p;
    auto o = p.Octets();
    std::memcpy(o.data(), donnees, std::min(taille, o.size()));
    const parametres::ParametresPartie avant = p;

    regles::ReglesSpeciales r;
    r.Remplit(p);
    for (size_t i = o.size(); i < taille && i < o.size() + 32; ++i) {
        const auto s = regles::Spin(donnees[i] % regles::kNbSpins);
        if (donnees[i] & 0x80) r.Monte(s); else r.Descend(s);
        if (donnees[i] & 0x40) r.CliqueActive(donnees[i] % 3, donnees[i] & 0x20);
    }
    r.Valide(p);
    Verifie(SeulsChangent(avant, p, 0x34E, 0x35B));
    Verifie(p.Octet(parametres::champ::kSpecialTailleTirage) >= 5 && p.Octet(parametres::champ::kSpecialTailleTirage) <= 10);
    Verifie(p.Octet(parametres::champ::kSpecialMaxPoses) >= 5 && p.Octet(parametres::champ::kSpecialMaxPoses) <= 10);
    for (int i = 0; i < 3; ++i) {
        Verifie(p.SpecialBonusNbPoses(i) <= 10);
        Verifie(p.SpecialBonusPoints(i) >= 0 && p.SpecialBonusPoints(i) <= 100);
    }
    parametres::ParametresPartie q = p;

    options::AppliqueOptionsTableau(options::ChargeOptionsTableau(p), q);
    Verifie(SeulsChangent(p, q, 0x3F6, 0x401, 0x404, 0x41C));
    parametres::ParametresPartie e = p;
    const options::OptionsEnvironnement env = options::ChargeEnvironnement(e);
    options::StockeAffichage(env, e);
    Verifie(SeulsChangent(p, e, 0x364, 0x369));

    if (taille > o.size()) {
        const std::string saisie(reinterpret_cast<const char*>(donnees + o.size()), std::min<size_t>(taille - o.size(), 16));
        const int code = typepartie::VerifieIdentifiant(saisie, typepartie::kNormale);
        Verifie(code == 0 || code == -1);
        if (code == 0) Verifie(typepartie::ValeurControle(saisie) >= 0);
        (void)typepartie::DateIdentifiant(saisie);
    }
    return 0;
}
