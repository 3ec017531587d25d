#pragma once
// What the update engine needs of the publisher's web server: a GET of a page, and the
// download of a file into a file. The Qt side (plateforme::qt::ClientHttp) implements it for
// the program; tests may use a local server or a table of replies.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vesperon {

// Why a request failed, in the terms the messages distinguish.
enum class Echec {
    Aucun,            // a reply with an HTTP status (statut)
    ConnexionCoupee,  // the connection was reset while the reply came in
    HoteInconnu,      // the server's name could not be resolved
    Socket,           // any other network error (codeSocket)
    FichierCible,     // the file to download into could not be written
    TropGrand,        // the reply passed its size limit: reading stopped there
    Delai,            // the request passed its total delay
    Annulee,          // the user cancelled the request
    Certificat,       // the server's certificate was refused
    Autre,
};

struct ReponseServeur {
    Echec echec = Echec::Autre;
    int statut = 0;           // HTTP status when echec is Aucun
    std::string texteStatut;  // its reason phrase
    int codeSocket = 0;
    std::string corps;        // the body of a GET
    std::string erreur;       // the network layer's own words (UTF-8), for the log
    // When the file written could not be (FichierCible): the file the user knows (the installed
    // one, not its hidden temporary file) and the errno of the write that failed.
    std::string fichier;
    int erreurFichier = 0;

    bool Reussie() const { return echec == Echec::Aucun && statut >= 200 && statut < 300; }
};

using ProgressionServeur = std::function<void(int64_t recus, int64_t total)>;

class Transport {
public:
    virtual ~Transport() = default;
    // `chemin` is the page's path and query ("/inet/ok.php", "...?src=lanceur"), UTF-8. A reply
    // of more than `tailleMax` bytes fails (TropGrand) without being read further.
    virtual ReponseServeur Get(std::string_view chemin, int64_t tailleMax) = 0;
    // Writes the body into `fichier` (created or emptied), never more than `tailleMax` bytes;
    // its `corps` stays empty.
    virtual ReponseServeur Telecharge(std::string_view chemin, const std::string& fichier,
                                      const ProgressionServeur& progression, int64_t tailleMax) = 0;
    // Ends the request that is waiting, if any (a click on the window's cancel button): it
    // fails with Annulee.
    virtual void Annule() {}
};

}  // namespace vesperon
