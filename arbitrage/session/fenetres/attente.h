#pragma once
// The waiting box with its gauge (ranking of equal tops, "7 sur 8" search, youth redraw).
#include <QWidget>

#include <string>
#include <vector>

#include "arbitrage/modele/generateur.h"
#include "arbitrage/modele/tops.h"

class QLabel;
class QProgressBar;

namespace zozodurad::fenetres {

class TAttente : public QWidget, public PanneauAttente, public Jauge {
public:
    explicit TAttente(QWidget* parent);
    void Montre(const std::vector<std::string>& lignes, int maximum) override;
    void Montre(int maximum) override;
    void Position(int valeur) override;
    void Cache() override;
    QLabel* lignes;
    QProgressBar* jauge;
};

}  // namespace zozodurad::fenetres
