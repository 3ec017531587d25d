#include "ormaquine/recherche/reglages.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "plateforme/cp1252.h"
#include "plateforme/ini.h"

namespace ormaquine::recherche {

namespace {

// Section, key and value names are written here in UTF-8 and handed to the file in
// Windows-1252, its encoding.
std::string W(std::string_view utf8) { return plateforme::DepuisUtf8(utf8); }

const std::string kGeneral = W("Général");
const std::string kRapide = "Rapide";
const std::string kRecherche = "Recherche";
const std::string kReponses = W("Réponses");
const std::string kSysteme = W("Système");

// A strict decimal whole number: an optional sign and digits, nothing else.
std::optional<int32_t> Entier(std::string_view t) {
    if (t.empty()) return std::nullopt;
    const char* debut = t.data();
    const char* fin = t.data() + t.size();
    if (*debut == '+') ++debut;
    int32_t n = 0;
    auto [p, ec] = std::from_chars(debut, fin, n);
    if (ec != std::errc() || p != fin || debut == fin) return std::nullopt;
    return n;
}

class Lecture {
public:
    explicit Lecture(plateforme::FichierIni& f) : f_(f) {}
    // The value, or none after writing the default when the key is missing.
    std::optional<std::string> Lit(const std::string& section, const std::string& cle, std::string_view defaut) {
        if (!f_.CleExiste(section, cle)) {
            f_.EcritChaine(section, cle, defaut);
            return std::nullopt;
        }
        return f_.LitChaine(section, cle, "");
    }
    std::string Valeur(const std::string& section, const std::string& cle) { return f_.LitChaine(section, cle, ""); }
    plateforme::FichierIni& f_;
};

// A list value n (an item "index + decalage"), kept within the list; defaut otherwise.
int IndexCombo(const std::string& texte, int decalage, int nbElements, int defautIndex) {
    const std::optional<int32_t> n = Entier(texte);
    if (!n || *n < decalage || *n > nbElements - 1 + decalage) return defautIndex;
    return *n - decalage;
}

const char* Booleen(bool b) { return b ? "true" : "false"; }

}  // namespace

Rectangle PlaceDemarrage(const ReglagesOrmaquine& r, const Rectangle& forme, const Rectangle& minimum,
                         const MargesCadre& cadre, const std::vector<Rectangle>& ecrans) {
    Rectangle defaut = forme;
    defaut.largeur = std::max(defaut.largeur, minimum.largeur);
    defaut.hauteur = std::max(defaut.hauteur, minimum.hauteur);
    Rectangle p = defaut;
    if (r.posLong != kPositionNonDefinie && r.posLong >= 1) p.largeur = std::max(r.posLong, minimum.largeur);
    if (r.posHaut != kPositionNonDefinie) p.hauteur = std::max(r.posHaut, minimum.hauteur);
    if (r.posX != kPositionNonDefinie) p.x = r.posX;
    if (r.posY != kPositionNonDefinie) p.y = r.posY;
    return plateforme::PlaceSurLesEcrans(p, defaut, cadre, ecrans);
}

void LitReglages(plateforme::FichierIni& fichier, ReglagesOrmaquine& r) {
    Lecture l(fichier);
    // 1. Start tab.
    if (auto v = l.Lit(kGeneral, "OngletDefaut", "Rapide")) {
        r.ongletDefaut = *v == "Recherche" ? OngletDefaut::Recherche
                         : *v == "Requete" ? OngletDefaut::Requete
                                           : OngletDefaut::Rapide;
    } else {
        r.ongletDefaut = OngletDefaut::Rapide;
    }
    // 2. Window place.
    r.posX = r.posY = r.posLong = r.posHaut = kPositionNonDefinie;
    if (auto v = l.Lit(kGeneral, "MemoCoord", "true")) {
        if (*v == "true") {
            r.memoCoord = true;
            int32_t* cibles[] = {&r.posX, &r.posY, &r.posLong, &r.posHaut};
            const char* cles[] = {"MemoCoordX", "MemoCoordY", "MemoCoordLong", "MemoCoordHaut"};
            for (int i = 0; i < 4; ++i) {
                // A value that is no whole number leaves the place unset.
                if (auto n = Entier(l.Valeur(kGeneral, cles[i]))) *cibles[i] = *n;
            }
        } else if (*v == "false") {
            r.memoCoord = false;
        } else if (v->empty()) {
            r.memoCoord = true;
        }  // any other value leaves the box as it stands
    } else {
        r.memoCoord = true;
    }
    // 3. "+ N lettres" limited in length.
    if (auto v = l.Lit(kRapide, "PlusNLettresMax", "true")) {
        if (*v == "true") {
            r.plusNLettresMax = true;
            r.plusNLettresProfondeur = false;
            r.comboPlusNLettresMax = IndexCombo(l.Valeur(kRapide, "ComboPlusNLettresMax"), 2, kNbChoixPlusNLettresMax, 3);
        } else if (*v == "false") {
            r.plusNLettresMax = false;
        } else {
            r.plusNLettresMax = true;
            r.plusNLettresProfondeur = false;
            r.comboPlusNLettresMax = 3;
        }
    } else {
        fichier.EcritChaine(kRapide, "ComboPlusNLettresMax", "5");
        r.plusNLettresMax = true;
        r.plusNLettresProfondeur = false;
        r.comboPlusNLettresMax = 3;
    }
    // 4. "+ N lettres" limited in depth; read second, so it wins when both say "true".
    if (auto v = l.Lit(kRapide, "PlusNLettresProfondeur", "false")) {
        if (*v == "true") {
            r.plusNLettresProfondeur = true;
            r.plusNLettresMax = false;
            r.comboPlusNLettresProfondeur = IndexCombo(l.Valeur(kRapide, "ComboPlusNLettresProfondeur"), 1, kNbProfondeurs, 0);
        } else if (*v == "false") {
            r.plusNLettresProfondeur = false;
        } else {
            r.plusNLettresProfondeur = false;
            r.comboPlusNLettresProfondeur = 0;
        }
    } else {
        fichier.EcritChaine(kRapide, "ComboPlusNLettresProfondeur", "1");
        r.plusNLettresProfondeur = false;
        r.comboPlusNLettresProfondeur = 0;
    }
    // 5. "Mot le plus long" depth. A missing key gives the box the default it writes.
    if (auto v = l.Lit(kRapide, "MotLePlusLongProfondeur", "true")) {
        if (*v == "true") {
            r.motLePlusLongProfondeur = true;
            r.comboMotLePlusLongProfondeur = IndexCombo(l.Valeur(kRapide, "ComboMotLePlusLongProfondeur"), 1, kNbProfondeurs, 2);
        } else if (*v == "false") {
            r.motLePlusLongProfondeur = false;
        } else {
            r.motLePlusLongProfondeur = true;
            r.comboMotLePlusLongProfondeur = 2;
        }
    } else {
        fichier.EcritChaine(kRapide, "ComboMotLePlusLongProfondeur", "3");
        r.motLePlusLongProfondeur = true;
        r.comboMotLePlusLongProfondeur = 2;
    }
    // 7. Search form mode.
    if (auto v = l.Lit(kRecherche, W("ModeDéfaut"), "Simple")) r.rechercheAvancee = *v == W("Avancé");
    else r.rechercheAvancee = false;
    // 8. Boxes: "false" unticks, anything else ticks.
    for (auto [cle, cible] : {std::pair{"EnCoursNbReponses", &r.enCoursNbReponses},
                              std::pair{"RecDefEntier", &r.recDefEntier},
                              std::pair{"RecDefAccents", &r.recDefAccents}}) {
        auto v = l.Lit(kRecherche, cle, "true");
        *cible = !v || *v != "false";
    }
    // 9, 10. Boxes: "true" ticks, anything else unticks.
    if (auto v = l.Lit(kReponses, "DefPho", "true")) r.repDefPho = *v == "true";
    else r.repDefPho = true;
    if (auto v = l.Lit(kReponses, "RegrouperAuto", "false")) r.regrouperAuto = *v == "true";
    else r.regrouperAuto = false;
    // 11. The star after LXD 8 words; a missing key gives the box the default it writes.
    if (auto v = l.Lit(kReponses, "EtoileLXD8", "true")) r.etoileLXD8 = *v != "false";
    else r.etoileLXD8 = true;
    // 12. Memory use.
    if (auto v = l.Lit(kSysteme, "GestionRam", "Max")) r.gestionRamMin = *v == "Min";
    else r.gestionRamMin = false;
}

namespace {

// A name reduced for the comparison: ASCII letters in lower case, each '?' or U+FFFD as kMarque,
// any other character as kAutre; in a kept name each accented letter as kAccent followed by its
// letter without the accent, in lower case.
constexpr char kMarque = '\x01', kAutre = '\x02', kAccent = '\x03';

// The letter without its accent, in lower case, of an accented letter of Latin-1 (U+00C0 to
// U+00FF); 0 for any other character.
char SansAccent(char32_t c) {
    // U+00C0 to U+00DF, and U+00E0 to U+00FF in the same order.
    static constexpr char kLettres[32] = {'a', 'a', 'a', 'a', 'a', 'a', 0,   'c', 'e', 'e', 'e', 'e', 'i', 'i', 'i', 'i',
                                          'd', 'n', 'o', 'o', 'o', 'o', 'o', 0,   'o', 'u', 'u', 'u', 'u', 'y', 0,   0};
    if (c < 0xC0 || c > 0xFF) return 0;
    return c == 0xFF ? 'y' : kLettres[(c - 0xC0) % 0x20];
}

std::string Reduit(std::string_view utf8, bool connu) {
    std::string r;
    for (size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (utf8.substr(i).starts_with("\xEF\xBF\xBD")) {
            r += kMarque;
            i += 3;
        } else if (c == '?') {
            r += kMarque;
            ++i;
        } else if (c < 0x80) {
            r += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            ++i;
        } else {
            // Kept names are spelt right: two-byte letters of Latin-1.
            const char base = connu && (c & 0xE0) == 0xC0 && i + 1 < utf8.size()
                                  ? SansAccent(static_cast<char32_t>(((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F)))
                                  : 0;
            if (base != 0) {
                r += kAccent;
                r += base;
            } else {
                r += kAutre;
            }
            ++i;
            while (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) ++i;
        }
    }
    return r;
}

// Whether `abime` is `connu` with each accented letter turned into one or two marks, or into its
// letter without the accent (an editor or a hand that dropped it). The kept name itself, which the
// file's lookups find, never matches: its accented letters reduce to kAutre.
bool Correspond(std::string_view abime, std::string_view connu) {
    if (connu.empty()) return abime.empty();
    if (connu.front() == kAccent) {
        const char base = connu[1];
        for (size_t n = 1; n <= 2 && n <= abime.size() && abime[n - 1] == kMarque; ++n)
            if (Correspond(abime.substr(n), connu.substr(2))) return true;
        return !abime.empty() && abime.front() == base && Correspond(abime.substr(1), connu.substr(2));
    }
    return !abime.empty() && abime.front() == connu.front() && Correspond(abime.substr(1), connu.substr(1));
}

bool Abime(std::string_view nom, std::string_view connu) { return Correspond(Reduit(nom, false), Reduit(connu, true)); }

}  // namespace

std::vector<NomAbime> NomsAbimes(const std::string& chemin) {
    // Read in UTF-8, so that a U+FFFD of the file is named as it stands.
    const plateforme::FichierIni f(chemin, plateforme::CodageIni::Utf8);
    std::vector<NomAbime> noms;
    if (!f.Lisible()) return noms;
    for (const std::string& section : f.Sections()) {
        if (Abime(section, "Général") || Abime(section, "Réponses") || Abime(section, "Système")) noms.push_back({section, "", ""});
        if (plateforme::MinusculesUtf8(section) != "recherche") continue;
        for (const std::string& cle : f.Cles(section)) {
            if (Abime(cle, "ModeDéfaut")) {
                noms.push_back({section, cle, ""});
                continue;
            }
            if (plateforme::MinusculesUtf8(cle) != plateforme::MinusculesUtf8("ModeDéfaut")) continue;
            if (const std::string valeur = f.LitChaine(section, cle, ""); Abime(valeur, "Avancé"))
                noms.push_back({section, cle, valeur});
        }
    }
    return noms;
}

std::string MessageNomsAbimes(const std::string& chemin, const std::vector<NomAbime>& noms) {
    std::string t = "Des réglages du fichier " + plateforme::RepareUtf8(chemin) +
                    " n'ont pas pu être lus : les lettres accentuées de leur nom ou de leur valeur y ont perdu leur accent ou sont "
                    "remplacées par « ? » ou « \uFFFD » (un éditeur de texte a pu les abîmer).";
    for (const NomAbime& n : noms) {
        if (n.cle.empty()) t += "\n- la section [" + n.section + "]";
        else if (!n.valeur.empty()) t += "\n- la valeur « " + n.valeur + " » de la clé « " + n.cle + " » de la section [" + n.section + "]";
        else t += "\n- la clé « " + n.cle + " » de la section [" + n.section + "]";
    }
    return t + "\nCes réglages prennent leur valeur par défaut. Leurs lignes restent dans le fichier : rétablissez-y les "
               "accents pour retrouver vos réglages.";
}

void EcritReglages(plateforme::FichierIni& f, const ReglagesOrmaquine& r) {
    f.EcritChaine(kGeneral, "OngletDefaut",
                  r.ongletDefaut == OngletDefaut::Recherche ? "Recherche"
                  : r.ongletDefaut == OngletDefaut::Requete ? "Requete"
                                                            : "Rapide");
    if (r.memoCoord) {
        f.EcritChaine(kGeneral, "MemoCoord", "true");
    } else {
        f.EcritChaine(kGeneral, "MemoCoord", "false");
        for (const char* cle : {"MemoCoordX", "MemoCoordY", "MemoCoordLong", "MemoCoordHaut"}) f.EffaceCle(kGeneral, cle);
    }
    if (r.plusNLettresMax) {
        f.EcritChaine(kRapide, "PlusNLettresMax", "true");
        f.EcritChaine(kRapide, "ComboPlusNLettresMax", std::to_string(r.comboPlusNLettresMax + 2));
    }
    if (r.plusNLettresProfondeur) {
        f.EcritChaine(kRapide, "PlusNLettresProfondeur", "true");
        f.EcritChaine(kRapide, "ComboPlusNLettresProfondeur", std::to_string(r.comboPlusNLettresProfondeur + 1));
    } else {
        f.EcritChaine(kRapide, "PlusNLettresProfondeur", "false");
    }
    if (r.motLePlusLongProfondeur) {
        f.EcritChaine(kRapide, "MotLePlusLongProfondeur", "true");
        f.EcritChaine(kRapide, "ComboMotLePlusLongProfondeur", std::to_string(r.comboMotLePlusLongProfondeur + 1));
    } else {
        f.EcritChaine(kRapide, "MotLePlusLongProfondeur", "false");
    }
    f.EcritChaine(kRecherche, W("ModeDéfaut"), r.rechercheAvancee ? W("Avancé") : "Simple");
    f.EcritChaine(kRecherche, "EnCoursNbReponses", Booleen(r.enCoursNbReponses));
    f.EcritChaine(kRecherche, "RecDefEntier", Booleen(r.recDefEntier));
    f.EcritChaine(kRecherche, "RecDefAccents", Booleen(r.recDefAccents));
    f.EcritChaine(kReponses, "DefPho", Booleen(r.repDefPho));
    f.EcritChaine(kReponses, "RegrouperAuto", Booleen(r.regrouperAuto));
    f.EcritChaine(kReponses, "EtoileLXD8", Booleen(r.etoileLXD8));
    f.EcritChaine(kSysteme, "GestionRam", r.gestionRamMin ? "Min" : "Max");
}

void EcritPosition(plateforme::FichierIni& f, int32_t x, int32_t y, int32_t largeur, int32_t hauteur) {
    f.EcritChaine(kGeneral, "MemoCoordX", std::to_string(x));
    f.EcritChaine(kGeneral, "MemoCoordY", std::to_string(y));
    f.EcritChaine(kGeneral, "MemoCoordLong", std::to_string(largeur));
    f.EcritChaine(kGeneral, "MemoCoordHaut", std::to_string(hauteur));
}

std::string LegendePlusNLettres(const ReglagesOrmaquine& r) {
    if (r.plusNLettresMax) return "+ 1 à " + std::to_string(r.comboPlusNLettresMax + 2) + " lettres";
    if (r.plusNLettresProfondeur) return "+ N lettres\n(profondeur " + std::to_string(r.comboPlusNLettresProfondeur + 1) + ")";
    return "+ N lettres";
}

std::string LegendeMotLePlusLong(const ReglagesOrmaquine& r) {
    if (r.motLePlusLongProfondeur)
        return "Mot le plus long\n(profondeur " + std::to_string(r.comboMotLePlusLongProfondeur + 1) + ")";
    return "Mot le plus long";
}

OptionsRecherche OptionsDeRecherche(const ReglagesOrmaquine& r) {
    OptionsRecherche o;
    o.memoireMinimale = r.gestionRamMin;
    o.accentsDefinitions = r.recDefAccents;
    o.motEntier = r.recDefEntier;
    return o;
}

std::string TexteMemoire(uint64_t total, uint64_t disponible, int charge) {
    return "Mémoire disponible : " + std::to_string(disponible >> 20) + " Mo / " + std::to_string(total >> 20) + " Mo (" +
           std::to_string(100 - charge) + "%)";
}

bool AuMoinsUneColonne(const ReglagesOrmaquine& r) {
    return r.colMot || r.colDef || r.colEntree || r.colLg || r.colTirage;
}

void GardeNonConserves(ReglagesOrmaquine& vers, const ReglagesOrmaquine& depuis) {
    vers.colMot = depuis.colMot;
    vers.colDef = depuis.colDef;
    vers.colEntree = depuis.colEntree;
    vers.colLg = depuis.colLg;
    vers.colTirage = depuis.colTirage;
}

}  // namespace ormaquine::recherche
