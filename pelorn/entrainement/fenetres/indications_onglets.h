#pragma once
// The band at the bottom of the main window, under the tabs: the hint of the tab shown or of the
// options panel, or the definitions of a word in the strip (made when first needed). One band of
// the strip's height (four lines, more scroll), always there, so that nothing above moves when
// either shows. It owns its two controls and reads the definitions from the logic; the window
// tells it what to show.
#include <QWidget>

#include <cstdint>
#include <string>

#include "outils/definitions.h"

class QLabel;
class QListWidget;
namespace pelorn {
class MoteurMots;
class ParametresPelorn;
}  // namespace pelorn

class TBandeBas : public QWidget {
public:
    TBandeBas(QWidget* parent, pelorn::MoteurMots& moteur, const pelorn::ParametresPelorn& parametres);

    // A hint in place of the definitions: the tab's (none: the default one), the options
    // panel's, the default one (unless definitions show), any other.
    void IndicationOnglet(int onglet);
    void IndicationOptions();
    void IndicationParDefaut();
    void Indication(const QString& texte);
    // The definition strip, hidden until the first definition asked: made once the first frame is
    // up, or by that first definition if it comes before.
    QListWidget* Definitions();
    // The strip in the hint's place, never both; the strip hidden.
    void MontreDefinitions();
    void CacheDefinitions();
    // The strip filled with the definitions of word `numero` of the word list. Returns the first
    // problem of the definition files read that the user is to be told of (a file there but
    // unusable, or damaged: definitions::ProblemeADire; a missing file is not told).
    definitions::ProblemeDefinitions AfficheDefinition(int32_t numero);

private:
    pelorn::MoteurMots& moteur_;
    const pelorn::ParametresPelorn& parametres_;
    QLabel* PanInfo = nullptr;
    QListWidget* ListDef = nullptr;  // see Definitions
};
