#pragma once
// The personal files window: the text files of the personal folder, a preview that can be edited
// and saved, the count of words by length, the cleaning of a file, and the choice of one.
#include <QDialog>

#include <array>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TFichiersPerso : public QDialog {
    Q_OBJECT
public:
    TFichiersPerso(QWidget* parent, std::string repertoire, bool silence);

    // Set when the window closed on a chosen file.
    bool FichierChoisi() const { return choisi_; }
    const std::string& FichierPerso() const { return fichierPerso_; }
    const std::string& Repertoire() const { return repertoire_; }

    void ListOuvreClick();
    void ListOuvreColumnClick(int colonne);
    void BSauveClick();
    void BNettoieClick();
    void BOuvreClick();
    void BFermeClick();
    void BNouveauClick();
    void BGFichierClick();

protected:
    // The list's Return, and the row shown before a click on it.
    bool eventFilter(QObject* o, QEvent* e) override;
    // However the window is left (Escape, the close box, "Ferme", a file chosen), edits not saved
    // are asked about first; a file that could not be written keeps the window open.
    void done(int resultat) override;

private:
    // A row chosen by the arrows or by a press of the mouse: shown as a click shows it.
    void ListOuvreSelection();
    // Writes the editor's lines to the edited file; false when they could not be written.
    bool Sauve();
    // Unsaved edits: asks whether to save them; false when a save asked for failed.
    bool DemandeSauvegarde();
    // Makes the row of that file the current one (none when the list does not hold it).
    void SelectionneFichier(const std::string& chemin);
    void RemplitListeFichiers();
    void AfficheTri();
    void CompteParLongueur(long long taille);

    std::string repertoire_, fichierEdite_, fichierPerso_;
    // The file last shown that could not be read: it cannot be chosen.
    std::string illisible_;
    bool silence_;
    bool choisi_ = false;
    bool triCroissant_ = true;
    int colonneTri_ = 0;
    bool chargement_ = false;
    // The row chosen when the mouse was last pressed on the list: a click on it loads it again.
    QTreeWidgetItem* choisieAvantAppui_ = nullptr;
    QTreeWidget* ListOuvre;
    QPlainTextEdit* RichEdit;
    QLabel* TitreContenu;
    QLabel* StatusTri;
    std::array<QLabel*, 10> comptes_{};  // total, "2 lettres" .. "9 lettres", ">9 lettres"
    QPushButton* BSauve;
    QPushButton* BNettoie;
    QPushButton* BOuvre;
};
