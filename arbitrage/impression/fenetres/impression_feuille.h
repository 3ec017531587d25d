#pragma once
// The arbitration sheet dialog: the ten switches of the sheet, "&Imprimer", "&Sauver" (the text
// form) and "&Fermer"; mode 1 prints the tables in dispute.
#include <QDialog>

#include <map>

#include "arbitrage/impression/fenetres/lancement.h"

class QCheckBox;

namespace impression {

class TImprF : public QDialog {
    Q_OBJECT
public:
    TImprF(QWidget* parent, ContexteImpression& ctx, bool litiges);
    static TImprF* Courant();

    void BImprimeClick();
    // Writes the text form to `chemin` (asks a file when empty). False when nothing was written.
    bool BSauveClick(const QString& chemin = {});
    void Bascule(size_t octet);

private:
    ContexteImpression& ctx_;
    bool litiges_;
    std::map<size_t, QCheckBox*> cases_;
};

}  // namespace impression
