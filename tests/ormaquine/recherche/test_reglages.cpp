// The settings file Ormaquine.ini: first run, the reading rules, writing and the captions.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "ormaquine/recherche/reglages.h"
#include "plateforme/cp1252.h"
#include "plateforme/ini.h"
#include "tests/ormaquine/recherche/fenetre_essais.h"

namespace rech = ormaquine::recherche;

namespace ormaquine::recherche {
void PrintTo(const Rectangle& r, std::ostream* o) { *o << r.x << ", " << r.y << ", " << r.largeur << " x " << r.hauteur; }
}  // namespace ormaquine::recherche

namespace {

class Reglages : public ::testing::Test {
protected:
    std::string Chemin() const { return dossier_ / rech::kFichierReglages; }
    // Reads a file holding `contenu` into r, and saves what the reading wrote.
    rech::ReglagesOrmaquine Lit(const std::string& contenu, rech::ReglagesOrmaquine r = {}) {
        dossier_.Ecrit(rech::kFichierReglages, contenu);
        plateforme::FichierIni f(Chemin());
        rech::LitReglages(f, r);
        EXPECT_TRUE(f.Enregistre());
        return r;
    }
    essais::DossierTemporaire dossier_;
};

TEST_F(Reglages, PremierLancementEcritChaqueCleParDefaut) {
    rech::ReglagesOrmaquine r;
    plateforme::FichierIni f(Chemin());
    rech::LitReglages(f, r);
    ASSERT_TRUE(f.Enregistre());
    EXPECT_EQ(essais::LitTexte(Chemin()),
              "[G\xE9n\xE9ral]\r\nOngletDefaut=Rapide\r\nMemoCoord=true\r\n\r\n"
              "[Rapide]\r\nPlusNLettresMax=true\r\nComboPlusNLettresMax=5\r\nPlusNLettresProfondeur=false\r\n"
              "ComboPlusNLettresProfondeur=1\r\nMotLePlusLongProfondeur=true\r\nComboMotLePlusLongProfondeur=3\r\n\r\n"
              "[Recherche]\r\nModeD\xE9" "faut=Simple\r\nEnCoursNbReponses=true\r\nRecDefEntier=true\r\nRecDefAccents=true\r\n\r\n"
              "[R\xE9ponses]\r\nDefPho=true\r\nRegrouperAuto=false\r\nEtoileLXD8=true\r\n\r\n"
              "[Syst\xE8me]\r\nGestionRam=Max\r\n");
    EXPECT_EQ(rech::LegendePlusNLettres(r), "+ 1 à 5 lettres");
    EXPECT_EQ(rech::LegendeMotLePlusLong(r), "Mot le plus long\n(profondeur 3)");
    EXPECT_TRUE(r.etoileLXD8);
    EXPECT_EQ(r.posX, rech::kPositionNonDefinie);
}

TEST_F(Reglages, ReglesDeLecture) {
    const std::string G = "[G\xE9n\xE9ral]\r\n";
    struct Cas {
        const char* nom;
        std::string contenu;
        std::function<void(const rech::ReglagesOrmaquine&)> verifie;
    };
    const std::vector<Cas> cas = {
        {"onglet", G + "OngletDefaut=Requete\r\n", [](auto& r) { EXPECT_EQ(r.ongletDefaut, rech::OngletDefaut::Requete); }},
        {"onglet inconnu", G + "OngletDefaut=requete\r\n", [](auto& r) { EXPECT_EQ(r.ongletDefaut, rech::OngletDefaut::Rapide); }},
        {"coordonnées", G + "MemoCoord=true\r\nMemoCoordX=12\r\nMemoCoordY=-4\r\nMemoCoordLong=\r\nMemoCoordHaut=abc\r\n",
         [](auto& r) {
             EXPECT_EQ(r.posX, 12);
             EXPECT_EQ(r.posY, -4);
             EXPECT_EQ(r.posLong, rech::kPositionNonDefinie);
             EXPECT_EQ(r.posHaut, rech::kPositionNonDefinie);  // not a number: unset, the program goes on
         }},
        {"MemoCoord en capitales", G + "MemoCoord=TRUE\r\nMemoCoordX=12\r\n", [](auto& r) {
             EXPECT_FALSE(r.memoCoord);  // left as it stood (unticked before the reading)
             EXPECT_EQ(r.posX, rech::kPositionNonDefinie);
         }},
        {"+8 lettres", "[Rapide]\r\nPlusNLettresMax=true\r\nComboPlusNLettresMax=8\r\n", [](auto& r) {
             EXPECT_TRUE(r.plusNLettresMax);
             EXPECT_EQ(r.comboPlusNLettresMax, 6);
         }},
        {"nombre hors liste", "[Rapide]\r\nPlusNLettresMax=true\r\nComboPlusNLettresMax=9\r\n", [](auto& r) { EXPECT_EQ(r.comboPlusNLettresMax, 3); }},
        {"nombre illisible", "[Rapide]\r\nPlusNLettresMax=true\r\nComboPlusNLettresMax=5x\r\n", [](auto& r) { EXPECT_EQ(r.comboPlusNLettresMax, 3); }},
        {"les deux radios", "[Rapide]\r\nPlusNLettresMax=true\r\nPlusNLettresProfondeur=true\r\nComboPlusNLettresProfondeur=2\r\n", [](auto& r) {
             EXPECT_FALSE(r.plusNLettresMax);
             EXPECT_TRUE(r.plusNLettresProfondeur);
             EXPECT_EQ(r.comboPlusNLettresProfondeur, 1);
             EXPECT_EQ(rech::LegendePlusNLettres(r), "+ N lettres\n(profondeur 2)");
         }},
        {"mot le plus long", "[Rapide]\r\nMotLePlusLongProfondeur=false\r\n", [](auto& r) {
             EXPECT_FALSE(r.motLePlusLongProfondeur);
             EXPECT_EQ(rech::LegendeMotLePlusLong(r), "Mot le plus long");
         }},
        {"mode avancé", "[Recherche]\r\nModeD\xE9" "faut=Avanc\xE9\r\nRecDefEntier=non\r\nRecDefAccents=false\r\n", [](auto& r) {
             EXPECT_TRUE(r.rechercheAvancee);
             EXPECT_TRUE(r.recDefEntier);
             EXPECT_FALSE(r.recDefAccents);
         }},
        {"réponses", "[R\xE9ponses]\r\nDefPho=oui\r\nRegrouperAuto=true\r\nEtoileLXD8=false\r\n", [](auto& r) {
             EXPECT_FALSE(r.repDefPho);
             EXPECT_TRUE(r.regrouperAuto);
             EXPECT_FALSE(r.etoileLXD8);
         }},
        {"mémoire en minuscules", "[Syst\xE8me]\r\nGestionRam=min\r\n", [](auto& r) { EXPECT_FALSE(r.gestionRamMin); }},
        {"mémoire", "[Syst\xE8me]\r\nGestionRam=Min\r\n", [](auto& r) { EXPECT_TRUE(r.gestionRamMin); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        rech::ReglagesOrmaquine avant;
        avant.memoCoord = false;
        c.verifie(Lit(c.contenu, avant));
    }
}

// The settings file saved by hand in UTF-8 (as an editor of this platform saves it: with or without
// a byte order mark, its accents whole or apart from their letters): every setting of its accented
// sections and keys is read as from the file the program writes, nothing is added for a key taken
// as missing, and the options saved again keep the file in its encoding, its lines as they were.
TEST_F(Reglages, FichierEnregistreEnUtf8ALaMain) {
    const std::string utf8 =
        "[Général]\r\nOngletDefaut=Recherche\r\nMemoCoord=false\r\n\r\n"
        "[Rapide]\r\nPlusNLettresMax=false\r\nComboPlusNLettresMax=5\r\nPlusNLettresProfondeur=true\r\n"
        "ComboPlusNLettresProfondeur=2\r\nMotLePlusLongProfondeur=false\r\nComboMotLePlusLongProfondeur=3\r\n\r\n"
        "[Recherche]\r\nModeDéfaut=Avancé\r\nEnCoursNbReponses=false\r\nRecDefEntier=false\r\nRecDefAccents=false\r\n\r\n"
        "[Réponses]\r\nDefPho=false\r\nRegrouperAuto=true\r\nEtoileLXD8=false\r\n\r\n"
        "[Système]\r\nGestionRam=Min\r\n";
    std::string separes = utf8;
    for (const auto& [entier, separe] : {std::pair{"é", "e\u0301"}, std::pair{"è", "e\u0300"}})
        for (size_t p = separes.find(entier); p != std::string::npos; p = separes.find(entier, p)) separes.replace(p, 2, separe);
    const struct {
        const char* cas;
        std::string contenu;
        std::string apres;  // the file once the same options are saved
    } cas[] = {
        {"Windows-1252", plateforme::DepuisUtf8(utf8), plateforme::DepuisUtf8(utf8)},
        {"UTF-8", utf8, utf8},
        {"UTF-8 marqué", "\xEF\xBB\xBF" + utf8, "\xEF\xBB\xBF" + utf8},
        // The names keep their spelling; a value written again is written whole.
        {"accents séparés", separes, [&] {
             std::string a = separes;
             a.replace(a.find("Avance\u0301"), std::string("Avance\u0301").size(), "Avancé");
             return a;
         }()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        dossier_.Ecrit(rech::kFichierReglages, c.contenu);
        rech::ReglagesOrmaquine r;
        plateforme::FichierIni f(Chemin());
        rech::LitReglages(f, r);
        EXPECT_FALSE(f.Modifie());  // every key found: no default written beside the user's value
        EXPECT_EQ(r.ongletDefaut, rech::OngletDefaut::Recherche);
        EXPECT_FALSE(r.memoCoord);
        EXPECT_TRUE(r.plusNLettresProfondeur);
        EXPECT_EQ(r.comboPlusNLettresProfondeur, 1);
        EXPECT_TRUE(r.rechercheAvancee);
        EXPECT_FALSE(r.enCoursNbReponses);
        EXPECT_FALSE(r.recDefEntier);
        EXPECT_FALSE(r.recDefAccents);
        EXPECT_FALSE(r.repDefPho);
        EXPECT_TRUE(r.regrouperAuto);
        EXPECT_FALSE(r.etoileLXD8);
        EXPECT_TRUE(r.gestionRamMin);
        rech::EcritReglages(f, r);
        ASSERT_TRUE(f.Enregistre());
        EXPECT_EQ(essais::LitTexte(Chemin()), c.apres);
    }
}

// The settings file after an editor damaged the accented names (each accented letter replaced by
// U+FFFD, by '?', by two of them for the two bytes of a UTF-8 letter, or by its letter without the
// accent: all of the settings' accented letters are e's): the settings under those
// names take their defaults, those under the other names are read; the damaged names are found
// as they stand for the start to tell; the options saved again keep every line of the user's, in
// order, so that the next start finds them (and tells them) again.
TEST_F(Reglages, NomsAccentuesAbimesParUnEditeur) {
    const struct {
        const char* cas;
        std::string m;  // what an accented letter became
    } cas[] = {{"U+FFFD", "\uFFFD"}, {"point d'interrogation", "?"}, {"deux marques par lettre", "??"}, {"accent retiré", "e"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        const std::string m = c.m;
        const std::vector<std::string> lignes = {
            "[G" + m + "n" + m + "ral]", "OngletDefaut=Recherche", "MemoCoord=false", "",
            "[Recherche]", "ModeD" + m + "faut=Simple", "EnCoursNbReponses=false", "",
            "[R" + m + "ponses]", "RegrouperAuto=true", "",
            "[Syst" + m + "me]", "GestionRam=Min", "",
            // Not one of the settings' names: no setting is lost with it.
            "[Fen" + m + "tre]", "Cle=1"};
        std::string contenu;
        for (const std::string& l : lignes) contenu += l + "\r\n";
        dossier_.Ecrit(rech::kFichierReglages, contenu);
        rech::ReglagesOrmaquine r;
        r.rechercheAvancee = true;
        {
            plateforme::FichierIni f(Chemin());
            rech::LitReglages(f, r);
            EXPECT_EQ(r.ongletDefaut, rech::OngletDefaut::Rapide);
            EXPECT_TRUE(r.memoCoord);
            EXPECT_FALSE(r.rechercheAvancee);
            EXPECT_FALSE(r.enCoursNbReponses);  // its name was whole: read
            EXPECT_FALSE(r.regrouperAuto);
            EXPECT_FALSE(r.gestionRamMin);
            ASSERT_TRUE(f.Enregistre());
        }
        const std::vector<rech::NomAbime> attendus = {
            {"G" + m + "n" + m + "ral", "", ""}, {"Recherche", "ModeD" + m + "faut", ""}, {"R" + m + "ponses", "", ""}, {"Syst" + m + "me", "", ""}};
        const auto noms = rech::NomsAbimes(Chemin());
        ASSERT_EQ(noms.size(), attendus.size());
        for (size_t i = 0; i < noms.size(); ++i) {
            EXPECT_EQ(noms[i].section, attendus[i].section);
            EXPECT_EQ(noms[i].cle, attendus[i].cle);
        }
        // The options saved: every line of the user's is still there, in its order.
        {
            plateforme::FichierIni f(Chemin());
            rech::EcritReglages(f, r);
            rech::EcritPosition(f, 1, 2, 800, 600);
            ASSERT_TRUE(f.Enregistre());
        }
        const std::string ecrit = "\r\n" + essais::LitTexte(Chemin());
        size_t depuis = 0;
        for (const std::string& l : lignes) {
            if (l.empty()) continue;
            const size_t p = ecrit.find("\r\n" + l + "\r\n", depuis);
            EXPECT_NE(p, std::string::npos) << "ligne perdue ou déplacée : " << l << "\n" << ecrit;
            if (p != std::string::npos) depuis = p + 2 + l.size();
        }
        EXPECT_EQ(rech::NomsAbimes(Chemin()).size(), attendus.size());
    }
}

// The start's warning names the file and each damaged name as it stands; a file whose names are
// whole, or missing, has none to tell.
TEST_F(Reglages, MessageDesNomsAbimes) {
    EXPECT_EQ(rech::MessageNomsAbimes("/d/Ormaquine.ini", {{"G\uFFFDn\uFFFDral", "", ""}, {"Recherche", "ModeD?faut", ""}}),
              "Des réglages du fichier /d/Ormaquine.ini n'ont pas pu être lus : les lettres accentuées de leur nom ou de leur valeur y ont "
              "perdu leur accent ou sont remplacées par « ? » ou « \uFFFD » (un éditeur de texte a pu les abîmer).\n"
              "- la section [G\uFFFDn\uFFFDral]\n"
              "- la clé « ModeD?faut » de la section [Recherche]\n"
              "Ces réglages prennent leur valeur par défaut. Leurs lignes restent dans le fichier : rétablissez-y les accents "
              "pour retrouver vos réglages.");
    EXPECT_TRUE(rech::NomsAbimes(Chemin()).empty());
    Lit("");
    EXPECT_TRUE(rech::NomsAbimes(Chemin()).empty());
    dossier_.Ecrit(rech::kFichierReglages, "[Général]\r\nOngletDefaut=Requete\r\n[Recherche]\r\nModeDéfaut=Avancé\r\n");
    EXPECT_TRUE(rech::NomsAbimes(Chemin()).empty());
    // The value "Avancé" damaged reads as "Simple": told with its key; a damaged key is told once.
    dossier_.Ecrit(rech::kFichierReglages, "[Recherche]\r\nModeDéfaut=Avanc\uFFFD\r\n");
    {
        rech::ReglagesOrmaquine r;
        plateforme::FichierIni f(Chemin());
        rech::LitReglages(f, r);
        EXPECT_FALSE(r.rechercheAvancee);
    }
    auto noms = rech::NomsAbimes(Chemin());
    ASSERT_EQ(noms.size(), 1u);
    EXPECT_EQ(noms[0].cle, "ModeDéfaut");
    EXPECT_EQ(noms[0].valeur, "Avanc\uFFFD");
    EXPECT_NE(rech::MessageNomsAbimes("/d/Ormaquine.ini", noms)
                  .find("- la valeur « Avanc\uFFFD » de la clé « ModeDéfaut » de la section [Recherche]"),
              std::string::npos);
    dossier_.Ecrit(rech::kFichierReglages, "[Recherche]\r\nModeD?faut=Avanc?\r\n");
    noms = rech::NomsAbimes(Chemin());
    ASSERT_EQ(noms.size(), 1u);
    EXPECT_TRUE(noms[0].valeur.empty());
    // Its accent dropped, the same; so are the names in capitals, as the file's lookups ignore case.
    dossier_.Ecrit(rech::kFichierReglages, "[RECHERCHE]\r\nModeDéfaut=Avance\r\n[GENERAL]\r\nMemoCoord=false\r\n");
    noms = rech::NomsAbimes(Chemin());
    ASSERT_EQ(noms.size(), 2u);
    EXPECT_EQ(noms[0].valeur, "Avance");
    EXPECT_EQ(noms[1].section, "GENERAL");
    // Names that are none of the settings' once their accents are dropped are not told: no setting
    // is looked for under them.
    dossier_.Ecrit(rech::kFichierReglages, "[Generale]\r\nA=1\r\n[Gnral]\r\nA=1\r\n[Reponse]\r\nA=1\r\n[Systemes]\r\nA=1\r\n"
                                           "[Recherche]\r\nModeDefauts=Avance\r\nMode=Avance\r\n[Rapide]\r\nModeDefaut=Avance\r\n");
    EXPECT_TRUE(rech::NomsAbimes(Chemin()).empty());
    // As the program writes it, in Windows-1252: whole names too.
    dossier_.Ecrit(rech::kFichierReglages,
                   "[G\xE9n\xE9ral]\r\nOngletDefaut=Requete\r\n[Recherche]\r\nModeD\xE9" "faut=Avanc\xE9\r\n"
                   "[R\xE9ponses]\r\nRegrouperAuto=true\r\n[Syst\xE8me]\r\nGestionRam=Min\r\n");
    EXPECT_TRUE(rech::NomsAbimes(Chemin()).empty());
}

// The main window's place at start from the kept values: a damaged value (no whole number, a size
// no monitor can hold, a place off the monitors) counts as not kept, and the window lies wholly on
// the monitors, as with no value kept. The form: left 100, top 50, 858 x 831, at least 766 x 725;
// frame edges of 1 and a title bar of 20.
TEST_F(Reglages, PlaceDeDemarrageSurLesMoniteurs) {
    using R = rech::Rectangle;
    const R forme{100, 50, 858, 831};
    const rech::MargesCadre cadre{1, 20, 1, 1};
    const std::vector<R> un{{0, 0, 1280, 1024}};
    const std::vector<R> deux{{0, 0, 1280, 1024}, {1280, 0, 1280, 1024}};
    const std::vector<R> inegaux{{0, 0, 1280, 1024}, {1280, 0, 1280, 600}};
    const std::vector<R> petit{{0, 0, 1000, 760}};
    struct Cas {
        const char* nom;
        const char* x;
        const char* y;
        const char* largeur;
        const char* hauteur;
        std::vector<R> ecrans;
        R attendu;
    };
    const Cas cas[] = {
        {"rien de gardé", nullptr, nullptr, nullptr, nullptr, un, forme},
        {"gardée", "200", "120", "900", "760", un, {200, 120, 900, 760}},
        {"gauche illisible", "abc", "120", "900", "760", un, {100, 120, 900, 760}},
        {"haut illisible", "200", "1e3", "900", "760", un, {200, 50, 900, 760}},
        {"tailles illisibles", "200", "120", "0x10", "7OO", un, {200, 120, 858, 831}},
        {"hors des moniteurs à droite", "99999", "120", "900", "760", un, {100, 50, 900, 760}},
        {"hors des moniteurs en haut à gauche", "-5000", "-5000", "900", "760", un, {100, 50, 900, 760}},
        {"barre de titre au-dessus du moniteur", "200", "0", "900", "760", un, {100, 50, 900, 760}},
        {"nombre trop grand", "2147483648", "120", "900", "760", un, {100, 120, 900, 760}},
        {"tout au bout des nombres", "2147483647", "2147483647", "2147483647", "2147483647", un, forme},
        {"tailles impossibles", "200", "120", "-900", "50000", un, {200, 120, 858, 831}},
        {"tailles sous le minimum", "200", "120", "500", "0", un, {200, 120, 766, 725}},
        {"à cheval sur deux moniteurs", "1000", "120", "900", "760", deux, {1000, 120, 900, 760}},
        {"à cheval, dépassant du moniteur bas", "1000", "120", "900", "760", inegaux, {100, 50, 900, 760}},
        {"petit moniteur : ramenée dessus", nullptr, nullptr, "858", "600", petit, {100, 34, 858, 725}},
        {"sans moniteur connu : telle quelle", "99999", "120", "900", "760", {}, {99999, 120, 900, 760}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::string contenu = "[G\xE9n\xE9ral]\r\nMemoCoord=true\r\n";
        const char* cles[] = {"MemoCoordX", "MemoCoordY", "MemoCoordLong", "MemoCoordHaut"};
        const char* valeurs[] = {c.x, c.y, c.largeur, c.hauteur};
        for (int i = 0; i < 4; ++i)
            if (valeurs[i] != nullptr) contenu += std::string(cles[i]) + "=" + valeurs[i] + "\r\n";
        EXPECT_EQ(rech::PlaceDemarrage(Lit(contenu), forme, {0, 0, 766, 725}, cadre, c.ecrans), c.attendu);
    }
}

TEST_F(Reglages, EnregistrerPuisRelire) {
    rech::ReglagesOrmaquine r = Lit("");
    r.comboPlusNLettresMax = 6;
    r.ongletDefaut = rech::OngletDefaut::Recherche;
    r.rechercheAvancee = true;
    r.etoileLXD8 = false;
    r.gestionRamMin = true;
    {
        plateforme::FichierIni f(Chemin());
        rech::EcritPosition(f, 10, 20, 800, 600);
        rech::EcritReglages(f, r);
        ASSERT_TRUE(f.Enregistre());
    }
    rech::ReglagesOrmaquine relu = Lit(essais::LitTexte(Chemin()));
    EXPECT_EQ(relu.comboPlusNLettresMax, 6);
    EXPECT_EQ(relu.ongletDefaut, rech::OngletDefaut::Recherche);
    EXPECT_TRUE(relu.rechercheAvancee);
    EXPECT_FALSE(relu.etoileLXD8);
    EXPECT_TRUE(relu.gestionRamMin);
    EXPECT_EQ(relu.posLong, 800);
    // Unticking "Mémoriser la position" removes the four coordinates.
    relu.memoCoord = false;
    {
        plateforme::FichierIni f(Chemin());
        rech::EcritReglages(f, relu);
        ASSERT_TRUE(f.Enregistre());
    }
    EXPECT_EQ(essais::LitTexte(Chemin()).find("MemoCoordX"), std::string::npos);
    EXPECT_EQ(Lit(essais::LitTexte(Chemin())).posX, rech::kPositionNonDefinie);
    // Saving with the depth radio keeps PlusNLettresMax as it stood.
    relu.plusNLettresMax = false;
    relu.plusNLettresProfondeur = true;
    relu.comboPlusNLettresProfondeur = 0;
    {
        plateforme::FichierIni f(Chemin());
        rech::EcritReglages(f, relu);
        ASSERT_TRUE(f.Enregistre());
        EXPECT_EQ(f.LitChaine("Rapide", "PlusNLettresMax", ""), "true");
        EXPECT_EQ(f.LitChaine("Rapide", "PlusNLettresProfondeur", ""), "true");
    }
    r = {};
    r.colMot = r.colDef = r.colEntree = r.colLg = false;
    EXPECT_TRUE(rech::AuMoinsUneColonne(r));
    r.colTirage = false;
    EXPECT_FALSE(rech::AuMoinsUneColonne(r));
    r.gestionRamMin = true;
    r.recDefAccents = false;
    const ormaquine::OptionsRecherche o = rech::OptionsDeRecherche(r);
    EXPECT_TRUE(o.memoireMinimale);
    EXPECT_FALSE(o.accentsDefinitions);
    EXPECT_TRUE(o.motEntier);
    EXPECT_EQ(rech::TexteMemoire(8ull << 30, 3ull << 30, 62), "Mémoire disponible : 3072 Mo / 8192 Mo (38%)");
}

}  // namespace
