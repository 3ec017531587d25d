#pragma once
// The quick tab's panel of answers ("MemoRapide"): one line per answer, the word with its
// accents (after "+" and the support letters for the buttons that give them). The lines are
// made only when the view draws them (a run of 200,000 answers costs the panel the lines on
// screen, not one text per answer). The player selects lines with the mouse or the keys and
// copies them with Ctrl+C, one line each.
#include <QListView>

#include "ormaquine/recherche/affichage.h"

class QAbstractListModel;

class TPanneauRapide : public QListView {
    Q_OBJECT
public:
    explicit TPanneauRapide(QWidget* parent = nullptr);
    ~TPanneauRapide() override;
    // The panel's new lines, shown from the first one.
    void FixeLignes(ormaquine::recherche::LignesRapides lignes);
    void Vide() { FixeLignes({}); }
    // Every line made now, before a run changes the answers while the panel keeps its lines.
    void Fige();
    int NbLignes() const;
    // The lines as one text, separated by line feeds.
    QString Texte() const;
    // The lines the view has had made since the last FixeLignes.
    int LignesFaites() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    class Modele;
    Modele* modele_;
};
