#pragma once
// The wait windows of long tasks: `TAttenteTirages` while a list of draws is prepared, `TAttenteImp`
// with its gauge while a list of draws is loaded and its solutions searched for printing. Each
// is borderless, centred on the main window, shown and painted by its constructor, and closed
// when it is destroyed; it has no button and takes no input.
#include <QFrame>

class QLabel;
class QProgressBar;

// The common frame: a raised panel, the title at the top, the busy picture under it.
class FenetreAttente : public QFrame {
public:
    FenetreAttente(QWidget* principale, const char* nom, QSize taille, const QColor& fond, bool dessus, const QString& titre);
    QLabel* LabelTitre;

protected:
    void Montre();
};

class TAttenteTirages : public FenetreAttente {
public:
    explicit TAttenteTirages(QWidget* principale);
};

class TAttenteImp : public FenetreAttente {
public:
    explicit TAttenteImp(QWidget* principale);
    // The title and the gauge's progress, painted at once.
    void Titre(const QString& texte);
    void Progression(int valeur, int maximum);
    QProgressBar* Jauge;
};
