// The game type and style dialog driven as the arbiter drives it, without its window: the
// layouts by game type, the next game of a TRAP, the identifier of a simultaneous game or TSAP,
// a change of parameter file, "Oui", the close query and what the close writes.
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "arbitrage/fichiers/dialogue_type_partie.h"

using namespace zozodurad;
using namespace zozodurad::typepartie;

namespace {

class Services : public ServicesTypePartie {
public:
    bool Confirme(const std::string& titre, const std::string& texte) override {
        questions.push_back(titre + "|" + texte);
        if (reponses.empty()) return true;
        const bool r = reponses.front();
        reponses.pop_front();
        return r;
    }
    void Avertit(const std::string& titre, const std::string& texte) override { messages.push_back(titre + "|" + texte); }
    Date Aujourdhui() const override { return aujourdhui; }
    bool PartieExiste(const std::string& nom) const override { return parties.count(nom) > 0; }
    int CompteFichiersTrap() const override { return fichiersTrap; }
    bool FichierNonStandardPresent() const override { return ns7; }
    std::optional<std::string> ChoisitFichierParametres(bool) override { return fichierChoisi; }
    void LitParametres(const std::string& chemin) override {
        chemin_ = chemin;
        if (lecture) lecture(chemin);
    }
    std::string CheminParametres() const override { return chemin_; }
    std::string NomFichierParametres() const override { return "LXD 8 Standard.KB7"; }
    bool NiveauJeune() override { return ++niveaux, niveauValide; }
    void ReglesSpeciales() override { ++reglesSpeciales; }

    std::vector<std::string> questions, messages;
    std::deque<bool> reponses;
    Date aujourdhui{12, 5, 2026};
    std::set<std::string> parties;
    int fichiersTrap = 0;
    bool ns7 = true;
    std::optional<std::string> fichierChoisi;
    std::function<void(const std::string&)> lecture;
    std::string chemin_ = "Paramètres/LXD 8 Standard.KB7";
    int niveaux = 0, reglesSpeciales = 0;
    bool niveauValide = true;
};

struct Banc {
    Banc() : p(parametres::ParametresParDefaut()), partie(std::make_unique<Partie>()), d(*partie, p, identifiant, s) {}
    parametres::ParametresPartie p;
    std::unique_ptr<Partie> partie;
    std::string identifiant;
    Services s;
    DialogueTypePartie d;
};

}  // namespace

TEST(DialogueTypePartie, OuvertureSelonLeType) {
    Banc b;
    b.p.FixeTypePartie(1);  // a simultaneous game is not proposed again as such
    b.s.ns7 = false;
    b.d.Ouverture(kModeNouvelle - 1);
    EXPECT_EQ(b.d.Etat().type, Choix::Club);
    EXPECT_FALSE(b.d.Etat().styleSpeActif);
    EXPECT_EQ(b.d.Etat().pied, "Fichier paramètres actuel : LXD 8 Standard.KB7 - Paramètres Standards");
    EXPECT_FALSE(b.d.Etat().groupTable);  // another type than the current one

    b.p.FixeTypePartie(2);
    b.d.Ouverture(0);
    EXPECT_TRUE(b.d.Etat().groupTable);
    b.d.ClicPaires(true);  // changing to pairs forces new tables
    EXPECT_FALSE(b.d.Etat().groupTable);

    b.d.Ouverture(kModeStyle);
    EXPECT_FALSE(b.d.Etat().groupType);
    EXPECT_TRUE(b.d.Etat().groupStyle);
}

TEST(DialogueTypePartie, SuiteDUnTrap) {
    Banc b;
    b.p.FixeTypePartie(4);
    b.partie->regles.nbPartiesSerie = 3;
    b.partie->regles.numeroPartieSerie = 2;
    b.d.Ouverture(0);
    // Game 2 of 3 cannot continue: only a new series.
    EXPECT_EQ(b.d.Etat().type, Choix::Trap);
    EXPECT_FALSE(b.d.Etat().suivante);
    EXPECT_FALSE(b.d.Etat().suivanteActive);

    b.partie->regles.numeroPartieSerie = 3;
    b.s.fichiersTrap = 3;
    b.d.Ouverture(0);
    EXPECT_TRUE(b.d.Etat().suivante);
    EXPECT_EQ(b.d.Etat().libelleSuivante, "Partie suivante (4ème manche)");
    EXPECT_FALSE(b.d.Etat().groupPaires);
    // Same tables for the next game unless numbered by the ranking.
    b.d.BFTypeClick();
    ASSERT_TRUE(b.d.FermetureAutorisee());
    b.d.Fermeture();
    EXPECT_TRUE(b.d.Etat().memesTables);
    EXPECT_EQ(b.p.TypePartie(), 4);

    // A full series shows only the new one.
    b.partie->regles.nbPartiesSerie = 5;
    b.partie->regles.numeroPartieSerie = 5;
    b.d.Ouverture(0);
    EXPECT_FALSE(b.d.Etat().suivanteActive);
    EXPECT_TRUE(b.d.Etat().groupPaires);
}

// The next game of a pairs series stays in pairs although its pairs group is hidden: "Oui" asks
// with the pairs text in every style (the normal style too), and the close keeps the pairs; an
// individual series asks only for a style other than normal.
TEST(DialogueTypePartie, PartieSuivanteDUnTrapEnPaires) {
    const std::string ligne = "Confirmation|";
    const std::string paires = "Vous avez sélectionné une partie en PAIRES.\n\r";
    const std::string fin = "----- Confirmez-vous votre choix ? -----";
    struct Cas {
        bool enPaires;
        int style;
        std::string question;  // "" when "Oui" asks nothing
    };
    const Cas cas[] = {
        {true, 0, paires + "\r" + fin},
        {true, 1, paires + "De plus, il s'agit d'une partie JOKER\n\r\r" + fin},
        {true, 2, paires + "De plus, il s'agit d'une partie ORIGINALE\n\r\r" + fin},
        {true, 3, paires + "De plus, il s'agit d'une partie SPÉCIALE\n\r\r" + fin},
        {false, 0, ""},
        {false, 2, "Vous avez sélectionné une partie ORIGINALE.\n\r\r" + fin},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.enPaires) + " style " + std::to_string(c.style));
        Banc b;
        b.p.FixeTypePartie(4);
        b.p.FixePartieEnPaires(c.enPaires);
        b.p.FixeStylePartie(uint8_t(c.style));
        b.partie->regles.nbPartiesSerie = b.partie->regles.numeroPartieSerie = 1;
        b.s.fichiersTrap = 1;
        b.d.Ouverture(0);
        ASSERT_TRUE(b.d.Etat().suivante);
        ASSERT_FALSE(b.d.Etat().groupPaires);
        b.d.ClicTabClass(true);  // "N° de tables d'après le classement"
        b.d.ClicStyle(c.style);
        b.d.BFTypeClick();
        if (c.question.empty()) {
            EXPECT_TRUE(b.s.questions.empty()) << b.s.questions.front();
        } else {
            ASSERT_EQ(b.s.questions.size(), 1u);
            EXPECT_EQ(b.s.questions[0], ligne + c.question);
        }
        ASSERT_TRUE(b.d.FermetureAutorisee());
        b.d.Fermeture();
        EXPECT_EQ(b.p.PartieEnPaires(), uint8_t(c.enPaires));
    }
}

TEST(DialogueTypePartie, SimultaneSeptEtHuit) {
    Banc b;
    b.d.Ouverture(0);
    b.d.ChoisitType(Choix::Simultane);
    EXPECT_FALSE(b.d.Etat().ouiActif);
    EXPECT_FALSE(b.d.Etat().abandonActif);
    const std::string id = FabriqueIdentifiant(12, 5, 2026, 2);
    b.d.SaisitIdentifiant(id.substr(0, 9));
    EXPECT_FALSE(b.d.ValideActif());
    b.d.SaisitIdentifiant(id);
    EXPECT_TRUE(b.d.ValideActif());
    b.d.BValidentifiantClick();  // no style chosen
    EXPECT_EQ(b.s.messages.back(), "Type non sélectionné|Vous devez sélectionner le type de partie");
    EXPECT_EQ(b.d.Mode(), kModeReste);
    b.d.ClicStyleSimultane(kSeptEtHuit);
    b.d.BValidentifiantClick();
    EXPECT_TRUE(b.s.questions.empty());  // today's date, no save
    EXPECT_EQ(b.d.Etat().textCode, "Code de la partie : " + id);
    EXPECT_TRUE(b.d.Etat().ouiActif);
    b.d.BFTypeClick();
    EXPECT_EQ(b.d.Mode(), kModeNouvelle);
    ASSERT_TRUE(b.d.FermetureAutorisee());
    b.d.Fermeture();
    EXPECT_EQ(b.identifiant, id);
    EXPECT_EQ(b.p.TypePartie(), 1);
    EXPECT_EQ(b.p.StylePartie(), 2);
    EXPECT_EQ(b.p.Octet(parametres::champ::kSpecialMaxPoses), 8);
    EXPECT_EQ(b.p.SpecialBonusPoints(1), 75);
    EXPECT_EQ(b.s.reglesSpeciales, 0);  // no special rules dialog for a simultaneous game
}

TEST(DialogueTypePartie, IdentifiantRefuseOuConfirme) {
    Banc b;
    b.d.Ouverture(0);
    b.d.ChoisitType(Choix::Simultane);
    b.d.ClicStyleSimultane(kJoker);
    // Kind 5 plays only "Partie normale".
    b.d.SaisitIdentifiant(FabriqueIdentifiant(12, 5, 2026, 5));
    b.d.BValidentifiantClick();
    EXPECT_EQ(b.s.messages.back(), "Type incorrect|Seul le type \"Partie normale\" est valide pour cette partie");
    // Another day: asked, Cancel keeps the dialog as it was.
    const std::string hier = FabriqueIdentifiant(11, 5, 2026, 1);
    b.d.SaisitIdentifiant(hier);
    b.s.reponses = {false};
    b.d.BValidentifiantClick();
    EXPECT_EQ(b.s.questions.back(), std::string(kTitreConfirmation) + "|" + kQuestionDate);
    EXPECT_FALSE(b.d.Etat().textCodeVisible);
    // A save of that identifier exists: asked again.
    b.s.parties.insert(hier + ".SIP");
    b.s.reponses = {true, false};
    b.d.BValidentifiantClick();
    EXPECT_EQ(b.s.questions.back(), std::string(kTitreConfirmation) + "|" + QuestionSauvegardeExistante(hier, false));
    EXPECT_FALSE(b.d.Etat().textCodeVisible);
    // No date: refused.
    b.d.SaisitIdentifiant(FabriqueIdentifiant(31, 13, 2026, 1));
    b.d.BValidentifiantClick();
    EXPECT_EQ(b.s.messages.back(), std::string(kTitreIdentifiantIncorrect) + "|" + kDateInvalide);
    EXPECT_TRUE(b.identifiant.empty());
    // A TSAP identifier under the simultaneous radio.
    b.d.SaisitIdentifiant(FabriqueIdentifiant(12, 5, 2026, 3));
    b.d.BValidentifiantClick();
    EXPECT_EQ(b.s.messages.back(), std::string(kTitreIdentifiantIncorrect) +
                                       "|L'identifiant saisi correspond à un TSAP et non à un Simultané Permanent ou Fédéral");
}

TEST(DialogueTypePartie, Tsap) {
    Banc b;
    b.d.Ouverture(0);
    b.s.fichiersTrap = 0;
    b.d.ChoisitType(Choix::Tsap);
    EXPECT_TRUE(b.d.Etat().groupIdentifiant);
    EXPECT_EQ(b.d.Etat().titreIdentifiant, "Tournoi Simultané Attributif de Points");
    EXPECT_EQ(b.d.Etat().libelleSuivante, "Partie suivante du TSAP");
    const std::string id = FabriqueIdentifiant(12, 5, 2026, 3);
    b.s.parties.insert(id + " (N°1).TRP");
    b.d.SaisitIdentifiant(id);
    EXPECT_TRUE(b.d.ValideActif());
    b.d.BValidentifiantClick();
    EXPECT_NE(b.s.questions.back().find("Il existe déjà une sauvegarde pour le TSAP d'identifiant " + id), std::string::npos);
    EXPECT_EQ(b.d.Etat().textCode, "Code du TSAP : " + id);
    b.d.BFTypeClick();
    ASSERT_TRUE(b.d.FermetureAutorisee());
    b.d.Fermeture();
    EXPECT_EQ(b.p.TypePartie(), 4);
    EXPECT_EQ(b.identifiant, id);
    EXPECT_EQ(b.partie->partieJeune, 0);
}

TEST(DialogueTypePartie, FichierNonStandardEtStyles) {
    Banc b;
    b.d.Ouverture(0);
    b.s.fichierChoisi = "Paramètres/Spécial.NS7";
    b.s.lecture = [&](const std::string&) { b.p.FixeStandard(0); };
    b.d.BParamClick();
    EXPECT_TRUE(b.d.Etat().abandonInterdit);
    EXPECT_FALSE(b.d.Etat().abandonActif);
    EXPECT_EQ(b.d.Etat().style, 3);
    EXPECT_TRUE(b.d.Etat().piedRouge);
    EXPECT_FALSE(b.d.Etat().stylesActifs);
    EXPECT_EQ(b.s.messages.back().find("|Le passage de «Standard» à «NON Standard»"), 0u);
    // Only "Oui" closes it now; a special individual game is confirmed.
    b.d.BFAbandonClick();
    EXPECT_FALSE(b.d.FermetureAutorisee());
    b.d.BFTypeClick();
    EXPECT_EQ(b.s.questions.back(),
              "Confirmation|Vous avez sélectionné une partie SPÉCIALE.\n\r\r----- Confirmez-vous votre choix ? -----");
    ASSERT_TRUE(b.d.FermetureAutorisee());
    b.d.Fermeture();
    EXPECT_EQ(b.p.StylePartie(), 3);
    EXPECT_EQ(b.s.reglesSpeciales, 1);

    // An original game opens the special rules; Cancel of the confirmation keeps the dialog.
    Banc o;
    o.d.Ouverture(0);
    o.d.ClicStyle(2);
    o.s.reponses = {false};
    o.d.BFTypeClick();
    EXPECT_FALSE(o.d.FermetureAutorisee());
    o.d.BFTypeClick();
    ASSERT_TRUE(o.d.FermetureAutorisee());
    o.d.Fermeture();
    EXPECT_EQ(o.s.reglesSpeciales, 1);

    // The youth game: its level dialog abandoned keeps the dialog open.
    Banc j;
    j.d.Ouverture(0);
    j.d.ClicJeune(true);
    j.s.niveauValide = false;
    j.d.BFTypeClick();
    EXPECT_FALSE(j.d.FermetureAutorisee());
    EXPECT_EQ(j.s.niveaux, 1);
}

TEST(DialogueTypePartie, ChangementDeStyle) {
    Banc b;
    b.d.Ouverture(kModeStyle);
    b.d.ClicStyle(1);
    b.d.ClicJeune(true);
    b.s.reponses = {false, true};
    b.d.BFTypeClick();  // Cancel: the dialog stays
    EXPECT_EQ(b.s.questions.back(), "Confirmation|    Continuer en partie JOKER.\n\r\r----- Confirmez-vous votre choix ? -----");
    EXPECT_FALSE(b.d.FermetureAutorisee());
    b.d.BFTypeClick();
    // The youth level validated keeps the style change a style change.
    ASSERT_TRUE(b.d.FermetureAutorisee());
    EXPECT_EQ(b.d.Mode(), kModeStyle);
    b.p.FixePartieJoker(1);
    b.d.Fermeture();
    EXPECT_EQ(b.p.StylePartie(), 1);
    EXPECT_EQ(b.partie->regles.style, StylePartie::Joker);
    EXPECT_EQ(b.partie->regles.partieJoker, 1);
    EXPECT_EQ(b.partie->partieJeune, 1);
}

// A style change of a running game to the original style opens the special rules as a new game
// would, except for a simultaneous game or a TSAP, whose rules come with their identifier.
TEST(DialogueTypePartie, ChangementDeStyleOuvreLesReglesSpeciales) {
    struct Cas {
        int type;
        const char* identifiant;
        int style;
        int reglesSpeciales;
    };
    const Cas cas[] = {
        {2, "", 2, 1},            // club game, original
        {4, "", 2, 1},            // TRAP
        {3, "", 1, 0},            // joker: no special rules
        {1, "1205262123", 2, 0},  // simultaneous game
        {4, "1205263123", 2, 0},  // TSAP
    };
    for (const Cas& c : cas) {
        Banc b;
        b.p.FixeTypePartie(uint8_t(c.type));
        b.identifiant = c.identifiant;
        b.d.Ouverture(kModeStyle);
        b.d.ClicStyle(c.style);
        b.d.BFTypeClick();
        ASSERT_TRUE(b.d.FermetureAutorisee());
        b.d.Fermeture();
        EXPECT_EQ(b.s.reglesSpeciales, c.reglesSpeciales) << c.type << " " << c.identifiant;
        EXPECT_EQ(b.d.Mode(), kModeStyle);
        EXPECT_EQ(b.p.StylePartie(), c.style);
        EXPECT_EQ(b.p.TypePartie(), c.type);
        EXPECT_EQ(int(b.partie->regles.style), c.style);
        EXPECT_EQ(b.identifiant, c.identifiant);
    }

    // The special style of a game on a standard file: the file is asked for; a standard one makes
    // the game original, the special rules open and the game keeps its type and stays a style
    // change.
    Banc b;
    b.p.FixeTypePartie(3);
    b.d.Ouverture(kModeStyle);
    b.d.ClicStyle(3);
    b.d.BFTypeClick();
    b.s.fichierChoisi = "Paramètres/Autre.KB7";
    b.s.lecture = [&](const std::string&) { b.p.FixeTypePartie(2); };
    ASSERT_TRUE(b.d.FermetureAutorisee());
    b.d.Fermeture();
    EXPECT_EQ(b.s.chemin_, "Paramètres/Autre.KB7");
    EXPECT_EQ(b.s.messages.back(),
              "|Vous avez choisi un fichier Standard pour une partie Spéciale\n\rVous ferez donc une partie Originale !.");
    EXPECT_EQ(b.s.reglesSpeciales, 1);
    EXPECT_EQ(b.p.StylePartie(), 2);
    EXPECT_EQ(b.partie->regles.style, StylePartie::SeptSurHuit);
    EXPECT_EQ(b.p.TypePartie(), 3);
    EXPECT_EQ(b.d.Mode(), kModeStyle);
}
