#include "plateforme/ini.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "plateforme/cp1252.h"
#include "plateforme/fichiers.h"

namespace plateforme {

namespace {

constexpr std::string_view kMarqueUtf8 = "\xEF\xBB\xBF";

std::string_view Rogne(std::string_view s) {
    const auto blanc = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blanc(s.front())) s.remove_prefix(1);
    while (!s.empty() && blanc(s.back())) s.remove_suffix(1);
    return s;
}

bool ContientFinDeLigne(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

bool NonAscii(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// The value of a "key=value" line: after the first '=', without surrounding blanks or a pair
// of enclosing quotes.
std::string_view ValeurDeLigne(std::string_view ligne) {
    std::string_view v = Rogne(ligne.substr(ligne.find('=') + 1));
    if (v.size() >= 2 && v.front() == v.back() && (v.front() == '"' || v.front() == '\'')) {
        v.remove_prefix(1);
        v.remove_suffix(1);
    }
    return v;
}

// A UTF-8 file where some lines are not UTF-8 (one written by an older version, or by hand in
// a Windows editor): its UTF-8 lines say what it is.
bool LignesUtf8(std::string_view texte) {
    while (!texte.empty()) {
        const size_t fin = texte.find('\n');
        const std::string_view ligne = texte.substr(0, fin);
        texte.remove_prefix(fin == std::string_view::npos ? texte.size() : fin + 1);
        if (NonAscii(ligne) && EstUtf8Valide(ligne)) return true;
    }
    return false;
}

}  // namespace

std::optional<int32_t> LitEntierIni(std::string_view texte) {
    std::string_view t = Rogne(texte);
    bool negatif = false;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        negatif = t.front() == '-';
        t.remove_prefix(1);
    }
    bool hexa = false;
    if (t.starts_with("0x") || t.starts_with("0X")) {
        hexa = true;
        t.remove_prefix(2);
    } else if (t.starts_with('$')) {
        hexa = true;
        t.remove_prefix(1);
    }
    if (t.empty()) return std::nullopt;
    const uint64_t base = hexa ? 16 : 10;
    const uint64_t limite = hexa ? 0xFFFFFFFFull : (negatif ? 2147483648ull : 2147483647ull);
    uint64_t valeur = 0;
    for (char c : t) {
        uint64_t chiffre;
        if (c >= '0' && c <= '9') chiffre = static_cast<uint64_t>(c - '0');
        else if (hexa && c >= 'a' && c <= 'f') chiffre = static_cast<uint64_t>(c - 'a' + 10);
        else if (hexa && c >= 'A' && c <= 'F') chiffre = static_cast<uint64_t>(c - 'A' + 10);
        else return std::nullopt;
        valeur = valeur * base + chiffre;
        if (valeur > limite) return std::nullopt;
    }
    const auto bits = static_cast<uint32_t>(valeur);
    return static_cast<int32_t>(negatif ? 0u - bits : bits);
}

FichierIni::FichierIni(std::string chemin, CodageIni codage)
    : chemin_(std::move(chemin)), codage_(codage), fichierUtf8_(codage == CodageIni::Utf8) {
    struct stat st;
    if (::stat(chemin_.c_str(), &st) != 0) chemin_ = ResoutChemin(chemin_);
    if (::stat(chemin_.c_str(), &st) != 0) return;  // a new file
    errno = 0;
    // A settings file holds a few kilobytes: a far larger one (damaged, or another file under its
    // name) is not held in memory, and is left as an unreadable one is.
    const auto contenu = LitFichier(chemin_, kTailleMaxIni);
    if (!contenu || contenu->size() > kTailleMaxIni) {
        // Why, for the message of a later save (a folder named as the file, a refused read...).
        erreurLecture_ = contenu ? EOVERFLOW : errno != 0 ? errno : EACCES;
        lisible_ = false;
        return;
    }
    std::string_view texte(reinterpret_cast<const char*>(contenu->data()), contenu->size());
    if (texte.starts_with(kMarqueUtf8)) {
        marqueUtf8_ = true;
        fichierUtf8_ = true;
        texte.remove_prefix(kMarqueUtf8.size());
    } else if (NonAscii(texte)) {
        fichierUtf8_ = EstUtf8Valide(texte) || LignesUtf8(texte);
    }
    while (!texte.empty()) {
        size_t fin = texte.find('\n');
        std::string_view ligne = texte.substr(0, fin);
        texte.remove_prefix(fin == std::string_view::npos ? texte.size() : fin + 1);
        if (ligne.ends_with('\r')) ligne.remove_suffix(1);
        // In a UTF-8 file, the bytes of a line that are not UTF-8 are read as Windows-1252 (and
        // written back in UTF-8): one stray line does not make the whole file unreadable.
        if (fichierUtf8_ && !EstUtf8Valide(ligne)) lignes_.push_back(Analyse(RepareUtf8(ligne), true));
        else lignes_.push_back(Analyse(std::string(ligne), fichierUtf8_));
    }
}

FichierIni::Ligne FichierIni::Analyse(std::string texte, bool utf8) {
    Ligne l;
    const std::string_view t = Rogne(texte);
    if (t.starts_with('[')) {
        l.genre = Genre::Section;
        const size_t fin = t.find(']');
        l.nom = Rogne(t.substr(1, fin == std::string_view::npos ? fin : fin - 1));
    } else if (!t.starts_with(';') && t.find('=') != std::string_view::npos) {
        l.nom = Rogne(t.substr(0, t.find('=')));
        if (!l.nom.empty()) l.genre = Genre::Cle;
    }
    // A name typed with its accents apart ("e" then U+0301, as some editors save) is found as the
    // same name typed whole.
    l.repli = utf8 ? MinusculesUtf8(ComposeUtf8(l.nom)) : MinusculesWindows1252(l.nom);
    l.texte = std::move(texte);
    return l;
}

std::string FichierIni::VersFichier(std::string_view texte) const {
    if (codage_ == CodageIni::Windows1252 && fichierUtf8_) return VersUtf8(texte);
    if (codage_ == CodageIni::Utf8 && !fichierUtf8_) return DepuisUtf8(texte);
    return std::string(texte);
}

std::string FichierIni::DepuisFichier(std::string_view texte) const {
    // Read with its accents whole: "Avance\u0301" is "Avancé", in Windows-1252 as in UTF-8 (the
    // line itself is written back as it stands).
    if (codage_ == CodageIni::Windows1252 && fichierUtf8_) return DepuisUtf8(ComposeUtf8(texte));
    if (codage_ == CodageIni::Utf8 && !fichierUtf8_) return VersUtf8(texte);
    if (fichierUtf8_) return ComposeUtf8(texte);
    return std::string(texte);
}

std::string FichierIni::Repli(std::string_view texteApi) const {
    const std::string f = VersFichier(Rogne(texteApi));
    return fichierUtf8_ ? MinusculesUtf8(ComposeUtf8(f)) : MinusculesWindows1252(f);
}

// A file that holds only Windows-1252 takes UTF-8 when it must store a character that
// Windows-1252 lacks.
void FichierIni::PasseEnUtf8() {
    for (Ligne& l : lignes_) l = Analyse(VersUtf8(l.texte), true);
    fichierUtf8_ = true;
}

std::optional<size_t> FichierIni::TrouveCle(std::string_view section, std::string_view cle) const {
    const std::string s = Repli(section), c = Repli(cle);
    bool dans = false;
    for (size_t i = 0; i < lignes_.size(); ++i) {
        const Ligne& l = lignes_[i];
        if (l.genre == Genre::Section) dans = l.repli == s;
        else if (dans && l.genre == Genre::Cle && l.repli == c) return i;
    }
    return std::nullopt;
}

std::string FichierIni::LitChaine(std::string_view section, std::string_view cle, std::string_view defaut) const {
    const auto i = TrouveCle(section, cle);
    if (!i) return std::string(defaut);
    return DepuisFichier(ValeurDeLigne(lignes_[*i].texte));
}

int32_t FichierIni::LitEntier(std::string_view section, std::string_view cle, int32_t defaut) const {
    const auto i = TrouveCle(section, cle);
    if (!i) return defaut;
    return LitEntierIni(ValeurDeLigne(lignes_[*i].texte)).value_or(defaut);
}

bool FichierIni::LitBooleen(std::string_view section, std::string_view cle, bool defaut) const {
    const auto i = TrouveCle(section, cle);
    if (!i) return defaut;
    const auto n = LitEntierIni(ValeurDeLigne(lignes_[*i].texte));
    return n ? *n != 0 : defaut;
}

bool FichierIni::EcritChaine(std::string_view section, std::string_view cle, std::string_view valeur) {
    // Text given as UTF-8 that is not (a file name read from a Windows disk): its stray bytes
    // are taken as Windows-1252, so the file never holds a line in neither encoding.
    const auto texteApi = [this](std::string_view x) {
        return codage_ == CodageIni::Utf8 ? RepareUtf8(x) : std::string(x);
    };
    const std::string sectionApi = texteApi(section), cleApi = texteApi(cle);
    const std::string_view s = Rogne(sectionApi), c = Rogne(cleApi);
    if (s.empty() || s.find(']') != s.npos || ContientFinDeLigne(s)) return false;
    if (c.empty() || c.find('=') != c.npos || c.starts_with(';') || c.starts_with('[') || ContientFinDeLigne(c))
        return false;
    std::string v = texteApi(valeur);
    std::replace_if(v.begin(), v.end(), [](char x) { return x == '\r' || x == '\n'; }, ' ');

    if (codage_ == CodageIni::Utf8 && !fichierUtf8_) {
        const auto perdu = [](std::string_view x) { return VersUtf8(DepuisUtf8(x)) != x; };
        if (perdu(s) || perdu(c) || perdu(v)) PasseEnUtf8();
    }

    if (const auto i = TrouveCle(s, c)) {
        Ligne& l = lignes_[*i];
        l = Analyse(l.nom + "=" + VersFichier(v), fichierUtf8_);
        modifie_ = true;
        return true;
    }
    const Ligne nouvelle = Analyse(VersFichier(c) + "=" + VersFichier(v), fichierUtf8_);
    const std::string rs = Repli(s);
    for (size_t i = 0; i < lignes_.size(); ++i) {
        if (lignes_[i].genre != Genre::Section || lignes_[i].repli != rs) continue;
        // After the last key of the section, so that the comments and blank lines that lead
        // into the next section stay with it.
        size_t apres = i + 1;
        for (size_t j = i + 1; j < lignes_.size() && lignes_[j].genre != Genre::Section; ++j)
            if (lignes_[j].genre == Genre::Cle) apres = j + 1;
        lignes_.insert(lignes_.begin() + static_cast<std::ptrdiff_t>(apres), nouvelle);
        modifie_ = true;
        return true;
    }
    if (!lignes_.empty() && !Rogne(lignes_.back().texte).empty()) lignes_.push_back(Analyse("", fichierUtf8_));
    lignes_.push_back(Analyse("[" + VersFichier(s) + "]", fichierUtf8_));
    lignes_.push_back(nouvelle);
    modifie_ = true;
    return true;
}

bool FichierIni::EcritEntier(std::string_view section, std::string_view cle, int32_t valeur) {
    return EcritChaine(section, cle, std::to_string(valeur));
}

bool FichierIni::EcritBooleen(std::string_view section, std::string_view cle, bool valeur) {
    return EcritChaine(section, cle, valeur ? "1" : "0");
}

bool FichierIni::SectionExiste(std::string_view section) const {
    const std::string s = Repli(section);
    return std::any_of(lignes_.begin(), lignes_.end(),
                       [&](const Ligne& l) { return l.genre == Genre::Section && l.repli == s; });
}

bool FichierIni::CleExiste(std::string_view section, std::string_view cle) const {
    return TrouveCle(section, cle).has_value();
}

void FichierIni::EffaceCle(std::string_view section, std::string_view cle) {
    while (const auto i = TrouveCle(section, cle)) {
        lignes_.erase(lignes_.begin() + static_cast<std::ptrdiff_t>(*i));
        modifie_ = true;
    }
}

void FichierIni::EffaceSection(std::string_view section) {
    const std::string s = Repli(section);
    std::vector<Ligne> gardees;
    bool dans = false;
    for (Ligne& l : lignes_) {
        if (l.genre == Genre::Section) dans = l.repli == s;
        if (dans) modifie_ = true;
        else gardees.push_back(std::move(l));
    }
    lignes_ = std::move(gardees);
}

std::vector<std::string> FichierIni::Sections() const {
    std::vector<std::string> noms, vus;
    for (const Ligne& l : lignes_) {
        if (l.genre != Genre::Section || std::find(vus.begin(), vus.end(), l.repli) != vus.end()) continue;
        vus.push_back(l.repli);
        noms.push_back(DepuisFichier(l.nom));
    }
    return noms;
}

std::vector<std::string> FichierIni::Cles(std::string_view section) const {
    const std::string s = Repli(section);
    std::vector<std::string> noms, vus;
    bool dans = false;
    for (const Ligne& l : lignes_) {
        if (l.genre == Genre::Section) dans = l.repli == s;
        if (!dans || l.genre != Genre::Cle || std::find(vus.begin(), vus.end(), l.repli) != vus.end()) continue;
        vus.push_back(l.repli);
        noms.push_back(DepuisFichier(l.nom));
    }
    return noms;
}

std::string FichierIni::RaisonIllisible() const {
    return lisible_ ? std::string() : RaisonEchecLecture(chemin_, erreurLecture_);
}

bool FichierIni::Enregistre() {
    // A file that exists but could not be read is never written over.
    if (!lisible_) {
        NoteEchecEcriture(erreurLecture_);
        return false;
    }
    std::string sortie(marqueUtf8_ ? kMarqueUtf8 : std::string_view());
    for (const Ligne& l : lignes_) {
        sortie += l.texte;
        sortie += "\r\n";
    }
    if (!EcritFichierAtomique(chemin_, sortie)) return false;
    modifie_ = false;
    return true;
}

}  // namespace plateforme
