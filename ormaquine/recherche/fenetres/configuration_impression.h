#pragma once
// The print set-up dialog of the answers and the printout itself: the dialog chooses range,
// copies, orientation, size and title; the page arithmetic comes from the logic
// (CalculeGeometrie, ColonnesPage, the row texts); the pages go through the platform's printing.
#include <QDialog>

#include <functional>
#include <string>
#include <vector>

#include "ormaquine/recherche/affichage.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace ormaquine {
class Dico;
struct EtatRequete;
}  // namespace ormaquine
namespace ormaquine::recherche {
class Reponses;
}

enum class DispositionImpression { Entrees, Mots };

// The print state shared by the dialog and the printout; it lives for the whole run.
struct EtatImpression {
    bool Paysage = false;
    bool Agrandie = false;
    DispositionImpression Disposition = DispositionImpression::Mots;
    int PageDe = 0, PageA = 0;
    int Copies = 1;
    bool ImprimerDemande = true;
    bool EnMiseAJour = false;
    ormaquine::recherche::GeometrieImpression Geometrie;
};

// What a printout reads of the last query.
struct SourceImpression {
    const ormaquine::recherche::Reponses* reponses = nullptr;
    const std::vector<int32_t>* ordre = nullptr;
    const std::vector<int32_t>* numeros = nullptr;
    ormaquine::Dico* dico = nullptr;
    const ormaquine::EtatRequete* etat = nullptr;
};

class TFenetreConfImp : public QDialog {
    Q_OBJECT
public:
    explicit TFenetreConfImp(QWidget* parent = nullptr);

    // Computes the geometry and the pages for the layout, fills the controls and the proposed
    // title, then shows the dialog modally unless it is showing already.
    void PrepareImpression(DispositionImpression disposition, size_t nbReponses, const std::string& titreRequete);
    // After each query: its answer-count caption.
    void FixeTitre(const QString& titre);
    // The whole printout, to the printer or to the PDF file `pdf` when it is named: false with
    // a message when nothing could be printed.
    bool Imprime(const SourceImpression& s, QString& erreur, const QString& pdf = QString());
    // The printer's job title of a layout.
    static QString NomDocument(DispositionImpression disposition);

    EtatImpression Etat;

    QRadioButton* RBTout;
    QRadioButton* RBPage;
    QLineEdit* EditDe;
    QLineEdit* EditA;
    QSpinBox* EditNb;
    QRadioButton* RBPortrait;
    QRadioButton* RBPaysage;
    QRadioButton* RBStd;
    QRadioButton* RBBig;
    QLineEdit* TitreImpression;
    QPushButton* BConfig;
    QPushButton* BImprime;
    QPushButton* BAbandon;

protected:
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Calcule();
    void Recalcule();
    size_t nbReponses_ = 0;
    std::string titreRequete_;
};
