#pragma once
// The quick tab's panel of answers ("MemoRapide"): one line per answer, the word with its
// accents (after "+" and the support letters for the buttons that give them). The lines are
// kept as texts of the run; the view asks only for those it draws, so a run of 200,000 answers
// costs no text layout of its own. The player selects lines with the mouse or the keys and
// copies them with Ctrl+C, one line each.
#include <QListView>

#include <string>
#include <vector>

class QAbstractListModel;

class TPanneauRapide : public QListView {
    Q_OBJECT
public:
    explicit TPanneauRapide(QWidget* parent = nullptr);
    ~TPanneauRapide() override;
    // The panel's new lines (Windows-1252), shown from the first one.
    void FixeLignes(std::vector<std::string> lignes);
    void Vide() { FixeLignes({}); }
    int NbLignes() const;
    // The lines as one text, separated by line feeds.
    QString Texte() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    class Modele;
    Modele* modele_;
};
