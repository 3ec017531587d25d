#pragma once
// Helpers of the update tool's tests: a server answered from a table, a window that records
// what it is told, and an installation folder made of a few files.
#include <gtest/gtest.h>

#include <QCryptographicHash>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/plateforme/dossier_temporaire.h"
#include "vesperon/mise_a_jour/affichage.h"
#include "vesperon/mise_a_jour/check.h"
#include "vesperon/mise_a_jour/transport.h"

namespace essais_vesperon {

inline std::string Sha1(const std::string& octets) {
    return QCryptographicHash::hash(QByteArray::fromStdString(octets), QCryptographicHash::Sha1).toHex().toUpper().toStdString();
}

inline vesperon::ReponseServeur Ok(std::string corps) {
    vesperon::ReponseServeur r;
    r.echec = vesperon::Echec::Aucun;
    r.statut = 200;
    r.corps = std::move(corps);
    return r;
}

inline vesperon::ReponseServeur Statut(int statut, std::string texte = {}) {
    vesperon::ReponseServeur r;
    r.echec = vesperon::Echec::Aucun;
    r.statut = statut;
    r.texteStatut = std::move(texte);
    return r;
}

inline vesperon::ReponseServeur Coupure(vesperon::Echec echec, int code = 0) {
    vesperon::ReponseServeur r;
    r.echec = echec;
    r.codeSocket = code;
    return r;
}

// What can stand where a file is expected: the files that must never be opened as one.
enum class Special { Fifo, Dossier, Socket, Peripherique, LienPeripherique };
inline const char* NomSpecial(Special s) {
    switch (s) {
        case Special::Fifo: return "FIFO";
        case Special::Dossier: return "dossier";
        case Special::Socket: return "socket";
        case Special::Peripherique: return "périphérique";
        case Special::LienPeripherique: return "lien vers un périphérique";
    }
    return "";
}
// The words of the refusal for each kind.
inline const char* RaisonSpecial(Special s) {
    switch (s) {
        case Special::Fifo: return "c'est un tube nommé (FIFO), pas un fichier";
        case Special::Dossier: return "c'est un dossier, pas un fichier";
        case Special::Socket: return "c'est une prise de communication (socket), pas un fichier";
        case Special::Peripherique:
        case Special::LienPeripherique: return "c'est un périphérique, pas un fichier";
    }
    return "";
}
// Puts one at `chemin` (whatever was there is removed); false when the system does not allow
// it here (a device needs the right to make one: the case is then skipped).
inline bool PoseSpecial(const std::string& chemin, Special s) {
    std::filesystem::remove_all(chemin);
    std::filesystem::create_directories(std::filesystem::path(chemin).parent_path());
    switch (s) {
        case Special::Fifo: return ::mkfifo(chemin.c_str(), 0644) == 0;
        case Special::Dossier: return std::filesystem::create_directory(chemin);
        case Special::Socket: {
            sockaddr_un a{};
            a.sun_family = AF_UNIX;
            if (chemin.size() >= sizeof a.sun_path) return false;
            chemin.copy(a.sun_path, chemin.size());
            const int s2 = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const bool ok = s2 >= 0 && ::bind(s2, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
            if (s2 >= 0) ::close(s2);
            return ok;
        }
        case Special::Peripherique: return ::mknod(chemin.c_str(), S_IFCHR | 0644, makedev(1, 5)) == 0;  // like /dev/zero
        case Special::LienPeripherique: return ::symlink("/dev/zero", chemin.c_str()) == 0;
    }
    return false;
}
inline constexpr Special kSpeciaux[] = {Special::Fifo, Special::Dossier, Special::Socket, Special::Peripherique,
                                        Special::LienPeripherique};

// Replies by path; an unknown path gives 404; a reply over the size limit fails as the client
// does. Records every path asked.
class TransportTable : public vesperon::Transport {
public:
    std::map<std::string, vesperon::ReponseServeur> reponses;
    std::vector<std::string> demandes;

    vesperon::ReponseServeur Get(std::string_view chemin, int64_t tailleMax) override {
        demandes.emplace_back(chemin);
        const auto it = reponses.find(std::string(chemin));
        vesperon::ReponseServeur r = it == reponses.end() ? Statut(404, "Not Found") : it->second;
        if (static_cast<int64_t>(r.corps.size()) > tailleMax) r = Coupure(vesperon::Echec::TropGrand);
        return r;
    }
    vesperon::ReponseServeur Telecharge(std::string_view chemin, const std::string& fichier,
                                        const vesperon::ProgressionServeur& progression, int64_t tailleMax) override {
        vesperon::ReponseServeur r = Get(chemin, tailleMax);
        if (!r.Reussie()) return r;
        std::ofstream(fichier, std::ios::binary) << r.corps;
        if (progression) progression(static_cast<int64_t>(r.corps.size()), static_cast<int64_t>(r.corps.size()));
        r.corps.clear();
        return r;
    }
};

struct MessageVu {
    std::string texte, titre;
    vesperon::Icone icone;
};

// Records what the engine shows; Demarre succeeds and is recorded.
class EcranEnregistre : public vesperon::Affichage {
public:
    std::vector<std::string> etapes;
    std::vector<std::string> details;
    std::vector<MessageVu> messages;
    std::vector<std::pair<std::string, std::vector<std::string>>> demarres;
    bool quitte = false;
    bool demarreReussit = true;

    void Etape(const std::string& texte, vesperon::Couleur) override { etapes.push_back(texte); }
    void Detail(const std::string& texte) override { details.push_back(texte); }
    void Message(const std::string& texte, const std::string& titre, vesperon::Icone icone) override {
        messages.push_back({texte, titre, icone});
    }
    bool Demarre(const std::string& programme, const std::vector<std::string>& arguments) override {
        demarres.emplace_back(programme, arguments);
        return demarreReussit;
    }
    void Quitte() override { quitte = true; }
    std::vector<std::string> Textes() const {
        std::vector<std::string> t;
        for (const auto& m : messages) t.push_back(m.texte);
        return t;
    }
};

// A fresh folder with an "install" subfolder and helpers to fill it and write its check list.
class Installation : public DossierTemporaire {
protected:
    void SetUp() override {
        DossierTemporaire::SetUp();
        rep_ = Chemin("install");
        std::filesystem::create_directories(rep_);
    }
    void Pose(const std::string& relatif, const std::string& contenu) const {
        const std::filesystem::path p = std::filesystem::path(rep_) / relatif;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << contenu;
    }
    std::string Contenu(const std::string& relatif) const {
        std::ifstream f(std::filesystem::path(rep_) / relatif, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    bool Existe(const std::string& relatif) const { return std::filesystem::exists(std::filesystem::path(rep_) / relatif); }
    // One check-list line for a file of this content.
    static std::string Ligne(const std::string& nom, const std::string& contenu, const std::string& methode = "SHA1",
                             const std::string& groupe = "", const std::string& position = "0", const std::string& valeur = "0") {
        return "\"" + nom + "\"," + std::to_string(contenu.size()) + "," + Sha1(contenu) + "," + methode + ",\"" + groupe +
               "\"," + position + "," + valeur + "\r\n";
    }

    std::string rep_;
};

}  // namespace essais_vesperon
