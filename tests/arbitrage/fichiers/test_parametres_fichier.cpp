// The game-parameter file: byte-exact round trip, the three checks and the size check each
// ending in exactly one rebuild of the standard file and a blank club game.
#include <cerrno>
#include <filesystem>
#include <functional>

#include "tests/arbitrage/fichiers/aides_fichiers.h"
#include "plateforme/fichiers.h"

using namespace essais_fichiers;

namespace {
const std::string kStandard = "Paramètres/LXD 8 Standard.KB7";

std::vector<uint8_t> ImageDefaut() {
    const auto p = parametres::ParametresParDefaut();
    return {p.Octets().begin(), p.Octets().end()};
}
}  // namespace

class ParametresFichier : public DossierProgramme {};

TEST_F(ParametresFichier, LImageParDefautFaitLAllerRetourOctetPourOctet) {
    auto image = ImageDefaut();
    // The reserved bytes are carried through whatever they hold.
    image[0x12] = 7;
    image[0x13] = 9;
    for (size_t i = 0x3e4; i <= 0x3f5; ++i) image[i] = uint8_t(i);
    EcritOctets("Paramètres/Mon jeu.KB7", image);
    fichiers->cheminParametres = Chemin("Paramètres/Mon jeu.KB7");
    fichiers->LitParametresPartie();
    EXPECT_TRUE(services.boites.empty());
    EXPECT_EQ(fichiers->nomFichierParametres, "Mon jeu.KB7");
    fichiers->cheminParametres = Chemin("Paramètres/Copie.KB7");
    ASSERT_TRUE(fichiers->EcritParametresPartie());
    EXPECT_EQ(Octets("Paramètres/Copie.KB7"), image);
}

TEST_F(ParametresFichier, UnNomDeListeAvant8ForceLeGenre2) {
    auto p = parametres::ParametresParDefaut();
    p.FixeNomListe("LXD7 Complet.dwl");
    p.FixeGenreListe(0);
    EcritOctets("Paramètres/Ancien.KB7", {p.Octets().begin(), p.Octets().end()});
    fichiers->cheminParametres = "Paramètres/Ancien.KB7";
    fichiers->LitParametresPartie();
    EXPECT_TRUE(services.boites.empty());
    EXPECT_EQ(params.GenreListe(), 2);
}

// Each damaged file: its messages, then exactly one rebuild of the standard file and a blank
// club game; the path then names the standard file.
TEST_F(ParametresFichier, ChaqueFichierAbimeDonneUneSeuleRecuperation) {
    struct Cas {
        const char* nom;
        std::function<void(std::vector<uint8_t>&)> abime;
        std::vector<std::string> messages;
        // Stretched to this size without being written (a sparse file far larger than memory).
        uint64_t etireA = 0;
    };
    const std::vector<Cas> cas = {
        {"Court.NS7", [](auto& o) { o.pop_back(); },
         {"Le fichier de paramètres Paramètres/Court.NS7 n'a pas la taille requise : 1051 octets au lieu de 1052 octets.",
          "Kalimbor va utiliser un fichier de paramètres standard."}},
        {"Tirage1.NS7", [](auto& o) { o[0x05] = 1; }, {"Le fichier de paramètres Tirage1.NS7 est corrompu !"}},
        {"Tirage11.NS7", [](auto& o) { o[0x05] = 11; }, {"Le fichier de paramètres Tirage11.NS7 est corrompu !"}},
        {"Poses0.NS7", [](auto& o) { o[0x06] = 0; }, {"Le fichier de paramètres Poses0.NS7 est corrompu !"}},
        {"SansListe.NS7", [](auto& o) { std::fill(o.begin() + 0x44, o.begin() + 0x64, 0); },
         {"Le fichier de paramètres SansListe.NS7 est corrompu !"}},
        // A list name that would leave folder Razuvir is refused like an empty one.
        {"Evasion.NS7", [](auto& o) { std::memcpy(&o[0x44], "../../x.dwl", 12); },
         {"Le fichier de paramètres Evasion.NS7 est corrompu !"}},
        {"Enorme.NS7", [](auto&) {},
         {"Le fichier de paramètres Paramètres/Enorme.NS7 n'a pas la taille requise : 2199023255552 octets au lieu de 1052 octets.",
          "Kalimbor va utiliser un fichier de paramètres standard."},
         uint64_t{1} << 41},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        services.boites.clear();
        services.nouvellesParties.clear();
        std::filesystem::remove(Chemin(kStandard));
        auto image = ImageDefaut();
        c.abime(image);
        EcritOctets(std::string("Paramètres/") + c.nom, image);
        if (c.etireA != 0) std::filesystem::resize_file(Chemin(std::string("Paramètres/") + c.nom), c.etireA);
        fichiers->cheminParametres = std::string("Paramètres/") + c.nom;
        params.FixeTailleTirage(9);
        fichiers->LitParametresPartie();

        auto textes = services.Textes();
        if (c.messages.size() == 1) {
            ASSERT_EQ(textes.size(), 2u);
            EXPECT_EQ(services.boites[0].titre, "Attention !");
            EXPECT_EQ(services.boites[0].icone, ServicesDialogue::Icone::Avertissement);
            EXPECT_EQ(textes[1], "Kalimbor va créer une nouvelle partie\r\navec un fichier de paramètres standard.");
            EXPECT_EQ(services.boites[1].titre, "Réinitialisation");
            textes.resize(1);
        }
        EXPECT_EQ(textes, c.messages);
        EXPECT_EQ(services.nouvellesParties, std::vector<int>({0})) << "une seule partie vierge";
        EXPECT_EQ(fichiers->cheminParametres, kStandard);
        EXPECT_EQ(Octets(kStandard), ImageDefaut());
        EXPECT_EQ(params, parametres::ParametresParDefaut());
        EXPECT_EQ(fichiers->cheminPartie, Chemin("Parties/Partie de club.CLP"));
        // The damaged file itself is left as it was.
        if (c.etireA != 0)
            EXPECT_EQ(std::filesystem::file_size(Chemin(std::string("Paramètres/") + c.nom)), c.etireA);
        else
            EXPECT_EQ(Octets(std::string("Paramètres/") + c.nom), image);
    }
}

TEST_F(ParametresFichier, FichierIntrouvablePrendLeStandard) {
    fichiers->cheminParametres = Chemin("Paramètres/Disparu.KB7");
    fichiers->LitParametresPartie();
    EXPECT_TRUE(services.boites.empty());
    EXPECT_EQ(fichiers->cheminParametres, kStandard);
    EXPECT_EQ(fichiers->nomFichierParametres, "LXD 8 Standard.KB7");
    EXPECT_TRUE(services.nouvellesParties.empty());

    fichiers->cheminParametres.clear();
    fichiers->LitParametresPartie();
    EXPECT_EQ(services.Textes(), std::vector<std::string>{
                                     "La lecture du fichier Paramètres a échoué (le nom du fichier Paramètres est vide ...)"});
}

// The standard file cannot be rebuilt (a folder stands in its place): the recovery runs once,
// the defaults are used in memory and the program goes on.
TEST_F(ParametresFichier, UnStandardImpossibleARefaireNeBouclePas) {
    std::filesystem::remove(Chemin(kStandard));
    std::filesystem::create_directories(Chemin(kStandard));
    fichiers->cheminParametres = "Paramètres/Disparu.KB7";
    params.FixeTailleTirage(9);
    fichiers->LitParametresPartie();
    EXPECT_EQ(params, parametres::ParametresParDefaut());
    EXPECT_EQ(services.nouvellesParties.size(), 1u);
    // Said once each: the defaults in use, and the file that could not be written in their place.
    ASSERT_EQ(services.boites.size(), 2u);
    EXPECT_EQ(services.boites[0].texte,
              "Le fichier de paramètres standard n'a pas pu être relu : Kalimbor utilise les valeurs par défaut.");
    EXPECT_EQ(services.boites[1].texte, plateforme::MessageEchecEcriture(Chemin(kStandard), EISDIR) +
                                            "\nLes paramètres de la partie restent en mémoire.");
}

// A damaged parameter file at start while the club game holds a played game: that game is put
// aside under its own name and the blank game takes its place, without a message that the file
// the program has just renamed is missing.
TEST_F(ParametresFichier, RecuperationAuDemarrageSansFichierDitIntrouvable) {
    EcritJeu("Parties/Partie de club.CLP", *Jeu(TypePartie::Club, 3));
    auto image = ImageDefaut();
    image.pop_back();
    EcritOctets("Paramètres/Court.NS7", image);
    fichiers->cheminParametres = "Paramètres/Court.NS7";
    fichiers->cheminPartie = "Parties/Partie de club.CLP";
    ASSERT_TRUE(fichiers->EcritFichierIni());
    services.boites.clear();
    fichiers->LitFichierIni();
    for (const std::string& t : services.Textes()) EXPECT_EQ(t.find("introuvable"), std::string::npos) << t;
    EXPECT_TRUE(std::filesystem::exists(Chemin(fichiers::kCheminPartieClubPrecedente)));
    EXPECT_TRUE(std::filesystem::exists(Chemin("Parties/Partie de club.CLP")));
    EXPECT_EQ(partie->coupCourant, 0);
}
