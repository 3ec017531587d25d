#pragma once
// A small install folder for the window tests: a word graph handed to the library, definition
// files with verb lines and cross-references, a conjugation file with a few model tables, the
// scrambled complete list and Razuvir.021 of the dictionary command. Built afresh per test.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "outils/brouillage.h"
#include "outils/conjugaison.h"
#include "outils/definitions.h"
#include "outils/graphe.h"
#include "outils/ruriva.h"
#include "plateforme/qt/places.h"
#include "tests/outils/aides_essais.h"
#include "tests/plateforme/qt/aides_qt.h"

namespace essais_fenetres {

using essais::W;

// The words of the list (graph order is alphabetical); no word begins with U A or Z A.
inline std::vector<std::string> Mots() {
    return {"ALLER", "ALLEZ", "ALLONS", "AMI",    "BOUT",   "BOUTE", "BOUTER", "ETE",  "ETRE",
            "LEVE",  "LEVER", "SEMER",  "UBAC",   "UBIQUITE", "ULTRA", "UN",   "ZYTHUM"};
}

// Definition texts, numbered from 1; then fillers, so that there are several pages.
inline constexpr int kNbTextesPropres = 12;
inline constexpr int kNbTextes = 70;
inline std::vector<std::string> Textes() {
    std::vector<std::string> t = {
        W("*ALLER* v. Se déplacer vers un lieu. *1*"),           // 1
        W("*ALLEZ* forme de >aller."),                           // 2
        W("*ALLONS* forme de >aller."),                          // 3
        W("*AMI, E* n. et adj. Personne que l'on +aime+."),      // 4
        W("*BOUT* n.m. Extrémité."),                             // 5
        W("*BOUTER* v. Chasser. *1234*"),                        // 6
        W("*LEVER* v. Mettre plus haut. *11*"),                  // 7
        W("*ZYTHUM* n.m. Bière de l'#Égypte ancienne."),          // 8
        W("*UBAC* n.m. Versant à l'ombre."),                     // 9
        W("*ÉTÉ* p.p. de >être."),                               // 10
        W("*ÊTRE* v. intr., p.inv. Exister. *3*"),               // 11
        W("Au pied levé : sans préparation."),                   // 12
    };
    for (int i = kNbTextesPropres + 1; i <= kNbTextes; ++i) t.push_back("Texte de remplissage " + std::to_string(i));
    return t;
}

// The slots of each word, in graph order: ALLER reads the idiom (12) before its own line (1),
// so that the cross-reference keeps the one that names it.
inline std::vector<definitions::NumerosMot> Numeros() {
    return {{12, 1, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}, {4, 0, 0, 0}, {5, 0, 0, 0},  {6, 0, 0, 0},
            {6, 0, 0, 0},  {10, 0, 0, 0}, {11, 0, 0, 0}, {7, 0, 0, 0}, {7, 0, 0, 0}, {0, 0, 0, 0},
            {9, 0, 0, 0},  {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {8, 0, 0, 0}};
}

// A model table: the persons of every tense built from the stem and its endings.
inline conjugaison::FicheConjugaison Modele(const std::string& titre, const std::string& radical,
                                             const std::string& infinitif, int32_t terminaison,
                                             const std::array<std::string, 6>& present) {
    using namespace conjugaison;
    FicheConjugaison f;
    f.FixeTitre(titre);
    f.FixeLongueurTerminaison(terminaison);
    for (int p = 0; p < 6; ++p) {
        f.FixeForme(kIndicatif, 0, p, present[static_cast<size_t>(p)]);
        f.FixeForme(kSubjonctif, 0, p, present[static_cast<size_t>(p)]);
    }
    const char* imparfait[6] = {"ais", "ais", "ait", "ions", "iez", "aient"};
    const char* futur[6] = {"erai", "eras", "era", "erons", "erez", "eront"};
    for (int p = 0; p < 6; ++p) {
        f.FixeForme(kIndicatif, 1, p, radical + imparfait[p]);
        f.FixeForme(kIndicatif, 2, p, radical + futur[p]);
        f.FixeForme(kIndicatif, 3, p, radical + (p < 3 ? std::string(p == 0 ? "ai" : p == 1 ? "as" : "a") : "ions"));
        f.FixeForme(kSubjonctif, 1, p, radical + "asse");
        f.FixeForme(kConditionnel, 0, p, radical + "erais");
    }
    f.FixeForme(kImperatif, 0, 0, present[1].substr(0, present[1].size() - 1));
    f.FixeForme(kImperatif, 0, 1, present[3]);
    f.FixeForme(kImperatif, 0, 2, present[4]);
    f.FixeForme(kParticipePresent, 0, 0, radical + "ant");
    f.FixeForme(kParticipePasse, 0, 0, radical + W("é, e"));
    f.FixeForme(kInfinitif, 0, 0, infinitif);
    return f;
}

// Tables 1 (aimer), 11 (lever, the open-e model), 12 (two spellings at je), 34 and 147: the
// others are empty records.
inline std::vector<uint8_t> FichierConjugaison() {
    using conjugaison::FicheConjugaison;
    std::vector<uint8_t> octets;
    for (uint32_t n = 1; n <= 147; ++n) {
        FicheConjugaison f;
        if (n == 1) f = Modele("1 : AIMER", "aim", "aimer", 2, {"aime", "aimes", "aime", "aimons", "aimez", "aiment"});
        if (n == 11)
            f = Modele("11 : LEVER", "lev", "lever", 2,
                       {W("lève"), W("lèves"), W("lève"), "levons", "levez", W("lèvent")});
        if (n == 12) f = Modele("12 : PELER", "pel", "peler", 2, {W("pèle_pelle"), W("pèles"), W("pèle"), "pelons", "pelez", W("pèlent")});
        if (n == 34) f = Modele("34 : REVOULOIR", "revoul", "revouloir", 4, {"reveux", "reveux", "reveut", "revoulons", "revoulez", "reveulent"});
        if (n == 147) f = Modele("147 : RECROITRE", "recro", "recroitre", 4, {"recrois", "recrois", "recroit", "recroissons", "recroissez", "recroissent"});
        const auto s = conjugaison::EncodeFiche(f, n - 1);
        octets.insert(octets.end(), s.begin(), s.end());
    }
    return octets;
}

// Resets what the library keeps between windows.
inline void RemetLaBibliotheque() {
    auto& etat = conjugaison::EtatRuriva();
    etat.modeAffichage = 0;
    etat.secondeGraphie = false;
    etat.FixePremierTableau(0);
    etat.FixeSecondTableau(0);
    etat.FixeFormeCherchee("");
    etat.FixeVerbe("");
    etat.lignesDefinition.fill(std::string());
}

// Controls of a window, by their names.
template <typename T>
T* Controle(const QWidget* fenetre, const char* nom) {
    T* c = fenetre->findChild<T*>(QString::fromLatin1(nom));
    EXPECT_NE(c, nullptr) << nom;
    return c;
}

// Types text into a widget key by key, as a person would (any character, accents included).
inline void Tape(QWidget* cible, const QString& texte) {
    for (QChar c : texte) {
        const int touche = c.isLetter() && c.unicode() < 0x80 ? c.toUpper().unicode() : c.isDigit() ? c.unicode() : 0;
        QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, QString(c));
        QApplication::sendEvent(cible, &appui);
        QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, QString(c));
        QApplication::sendEvent(cible, &relache);
    }
}

// The install folder, made current for the test's lifetime, with the graph handed over.
class JeuEssai : public ::testing::Test {
protected:
    void SetUp() override {
        essais_qt::Application();
        ASSERT_FALSE(install_.Chemin().empty());
        ::mkdir((install_ / "Razuvir").c_str(), 0755);
        graphe_ = essais::ConstruitGraphe(Mots());
        index_ = graphe::ConstruitIndexDeuxLettres(graphe_.data(), essais::NbNoeuds(graphe_));
        const auto source = definitions::SourceDefinitions::DuDossierInstall(install_.Chemin());
        ASSERT_EQ(definitions::EcritFichiersDefinitions(install_ / "Razuvir", Textes(), Numeros(), Numeros(), source.graine),
                  definitions::CodeEcriture::Ok);
        essais::EcritFichier(install_ / "Razuvir/Razuvir.005", FichierConjugaison());
        EcritListes();
        Passe(0);
        plateforme::qt::FixeFichierReglages(install_ / "Zozodurad.INI");
        RemetLaBibliotheque();
        courant_ = std::make_unique<essais_qt::DossierCourant>(install_.Chemin());
        garde_ = std::make_unique<essais_qt::GardeModale>();
    }
    void TearDown() override {
        garde_.reset();
        courant_.reset();
        plateforme::qt::FixeFichierReglages("");
        PasseVariable(nullptr, 0, nullptr, nullptr, nullptr, 0);
    }

    // The scrambled complete list and the second graph, as the dictionary command reads them.
    void EcritListes() {
        std::vector<uint8_t> brouille = graphe_;
        brouillage::XorListe(brouillage::SchemaListe::Editions7et8, brouille.data(), brouille.size(), 0);
        essais::EcritFichier(install_ / "Razuvir/LXD8 Complet.dwl", brouille);
        essais::EcritFichier(install_ / "Razuvir/Razuvir.021", essais::ConstruitGraphe({"ZYTHUM"}));
    }

    void Passe(char sansSon) {
        PasseVariable(graphe_.data(), 0, index_.Noeud.data(), index_.MotsAvant.data(), index_.NumeroNoeud.data(), sansSon);
    }

    essais::DossierTemporaire install_;
    std::vector<uint8_t> graphe_;
    graphe::IndexDeuxLettres index_;
    std::unique_ptr<essais_qt::DossierCourant> courant_;
    std::unique_ptr<essais_qt::GardeModale> garde_;
};

}  // namespace essais_fenetres
