#pragma once
// The game type and style dialog as a state without widgets: which groups show, which radios
// are checked or enabled, the captions that change, the identifier entry, and what "Oui", the
// close query and the close do. The window (arbitrage/fichiers/fenetres/type_partie.h) shows this
// state and routes its events here; the tests drive it directly.
#include <optional>
#include <string>

#include "arbitrage/modele/partie.h"
#include "arbitrage/fichiers/type_partie.h"
#include "outils/parametres.h"

namespace zozodurad::typepartie {

inline constexpr int kModeAbandon = 0;
inline constexpr int kModeNouvelle = 1;
inline constexpr int kModeReste = 2;
inline constexpr int kModeStyle = 10;

// What the dialog asks of the program.
class ServicesTypePartie {
public:
    virtual ~ServicesTypePartie() = default;
    // An OK/Cancel box; true for OK.
    virtual bool Confirme(const std::string& titre, const std::string& texte) = 0;
    // The confirmation of the choice that "Oui" makes: an OK/Cancel question (question icon,
    // Cancel by default); true for OK. Confirme's box unless the program shows it otherwise.
    virtual bool ConfirmeChoix(const std::string& titre, const std::string& texte) { return Confirme(titre, texte); }
    virtual void Avertit(const std::string& titre, const std::string& texte) = 0;
    virtual Date Aujourdhui() const = 0;
    // A file of folder "Parties" exists (name without folder).
    virtual bool PartieExiste(const std::string& nom) const = 0;
    // CompteFichiersTrap.
    virtual int CompteFichiersTrap() const = 0;
    // A ".NS7" file lies in "Paramètres".
    virtual bool FichierNonStandardPresent() const = 0;
    // The parameter-file dialog; `nonStandardSeul` limits it to ".NS7". The path chosen.
    virtual std::optional<std::string> ChoisitFichierParametres(bool nonStandardSeul) = 0;
    // Makes the path the parameter file and reads it into the image.
    virtual void LitParametres(const std::string& chemin) = 0;
    virtual std::string CheminParametres() const = 0;
    virtual std::string NomFichierParametres() const = 0;
    // The youth-level dialog: true for "Valide".
    virtual bool NiveauJeune() = 0;
    // The special rules dialog.
    virtual void ReglesSpeciales() = 0;
};

struct EtatTypePartie {
    int mode = kModeAbandon;
    bool abandonInterdit = false;
    bool memesTables = false;
    // Groups.
    bool groupType = true, groupStyle = true, groupPaires = true, groupTable = false, groupTrap = false,
         groupIdentifiant = false, groupNiveau = true;
    // Type, style, pairs, tables.
    Choix type = Choix::Club;
    int style = 0;  // RBNormal .. RBSpe
    bool styleSpeActif = true, stylesActifs = true;
    bool paires = false;
    bool memes = false;  // RBMeme (else RBNew)
    // TRAP group.
    std::string titreTrap = "TRAP", libelleNouveau = "Démarrer un nouveau TRAP", libelleSuivante = "Partie suivante du TRAP";
    bool suivante = false, suivanteActive = false, tabClass = false;
    // Identifier group.
    std::string titreIdentifiant = "Simultané Permanent ou Fédéral";
    std::string libelleIdentifiant = "Tapez l'identifiant de la partie :";
    bool identifiantLarge = true;
    std::string saisie;  // Edidentifiant
    int styleSimultane = kAucunStyle;
    bool stylesSimultanesVisibles = true;
    bool textCodeVisible = false;
    std::string textCode;
    // Buttons.
    bool ouiActif = true, abandonActif = true, paramActif = true;
    bool jeune = false;
    std::string pied;
    bool piedRouge = false;
    bool origineLibelle = false;  // RBOrig captioned "Original (7/8, 8/8, etc.)"
};

class DialogueTypePartie {
public:
    DialogueTypePartie(Partie& partie, parametres::ParametresPartie& p, std::string& identifiant,
                       ServicesTypePartie& services);

    // FormShow: the caller set the mode (0 new game, 10 style change).
    void Ouverture(int mode);
    void ChoisitType(Choix c);
    void ClicSuivante();
    void ClicNouveau();
    void ClicNouveauxJoueurs();
    void ClicMemesTables();
    void ClicPaires(bool paires);
    void ClicStyle(int style) { e_.style = style; }
    void ClicTabClass(bool parClassement) { e_.tabClass = parClassement; }
    void ClicJeune(bool jeune) { e_.jeune = jeune; }
    void ClicStyleSimultane(int s);
    // The identifier field: keys filtered by the window (digits and backspace only).
    void SaisitIdentifiant(const std::string& texte);
    bool ValideActif() const;
    void BValidentifiantClick();
    void BAbandonIdentifiantClick();
    void BParamClick();
    void BFTypeClick();
    void BFAbandonClick() { e_.mode = kModeAbandon; }
    // The close query: true when the dialog may close.
    bool FermetureAutorisee();
    // The close (not while the program shuts down).
    void Fermeture();

    const EtatTypePartie& Etat() const { return e_; }
    int Mode() const { return e_.mode; }
    bool Tsap() const { return e_.type == Choix::Tsap; }

private:
    void DispositionClub();
    void DispositionInterclubs();
    void DispositionTrap();
    void DispositionSimultane();
    void DispositionTsap(bool parNouveau);
    void VisibiliteTables();
    void Pied();
    // Whether the chosen game is played in pairs: the next game of a series keeps the series'
    // choice (its group hidden); otherwise the group's, individual when the group is hidden.
    bool PairesChoisies() const;

    Partie& partie_;
    parametres::ParametresPartie& p_;
    std::string& identifiant_;
    ServicesTypePartie& services_;
    EtatTypePartie e_;
    int modeOuverture_ = kModeAbandon;
};

}  // namespace zozodurad::typepartie
