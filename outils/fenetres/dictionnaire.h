#pragma once
// The dictionary consultation window: a word typed letter by letter, its completions from the
// word graph, its definitions with their cross-references, the pages of every definition in file
// order, and the conjugation of a verb line. It works on the graph, the index, the list kind and
// the sound-off flag handed over with PasseVariable, and on the definition files of "Razuvir/"
// in the current folder. The logic is in consultation.h; this class only wires it to controls.
// A definition file that is there but cannot be read (a folder or a named pipe of its name, a
// refused access) or that is damaged is told in a box, once for each opening of the window; a
// missing one is not: the window then shows no definitions.
#include <QDialog>

#include <string>
#include <vector>

#include "outils/definitions.h"
#include "plateforme/qt/avis_differes.h"
#include "outils/consultation.h"

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QHBoxLayout;
class QToolButton;

class TDicLXD : public QDialog {
    Q_OBJECT

public:
    explicit TDicLXD(QWidget* parent = nullptr);

    // "Kalimbor 7 LXD 8 - Consultation de " and the word list consulted.
    static QString Legende();

    int TaillePage() const { return taillePage_; }
    int32_t NombreTextes() const { return nbTextes_; }
    const std::vector<consultation::LigneConsultee>& Lignes() const { return lignes_; }
    const std::string& Prefixe() const { return prefixe_; }
    const std::string& DernierMot() const { return dernierMot_; }
    // The messages told about the definition files since the window opened, in order.
    const std::vector<std::string>& ProblemesDits() const { return dits_; }

    // Handlers, named after their control and event.
    void BoxSaisieKeyPress(QKeyEvent* touche);
    void BValideDicoClick();
    void SBAvantClick();
    void SBApresClick();
    void SBApprofondirClick();
    void BConjugueClick();
    void BConjugue2Click();
    void BoiteDefClick();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Completion();
    void Validation();
    void AffichePage(int32_t debut);
    void AfficheDefinitions(int32_t numero);
    void RemplitListe();
    void MajBoutonsConjugaison();
    void Redimensionne();
    void MontreOeil();
    // A problem of a read: told once the window's events turn again (never inside the resize or
    // the key that caused the read), unless it was told before.
    void Signale(const definitions::ProblemeDefinitions& probleme);

    QComboBox* BoxSaisie;
    QListWidget* BoiteDef;
    QPushButton* BConjugue;
    QPushButton* BConjugue2;
    QPushButton* BFermeDef;
    QPushButton* BValideDico;
    QToolButton* SBAvant;
    QToolButton* SBApres;
    QFrame* CacheOeil;
    QToolButton* SBApprofondir;
    QHBoxLayout* ligneSaisie_;
    QHBoxLayout* ligneOeil_;

    definitions::SourceDefinitions source_;
    std::string prefixe_;
    std::string dernierMot_;
    int taillePage_ = 0;
    int32_t nbTextes_ = 0;
    std::vector<consultation::LigneConsultee> lignes_;
    bool pageAffichee_ = false;  // lignes_ is a page of texts, not a word's definitions
    consultation::BoutonsConjugaison cible_;
    std::vector<std::string> dits_;  // the problems told or waiting to be
    plateforme::qt::AvisDifferes avis_;
};
