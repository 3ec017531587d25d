#include "arbitrage/session/fenetres/reliquat.h"

#include <QVBoxLayout>

#include "arbitrage/session/fenetres/controles.h"
#include "plateforme/qt/apparence.h"

namespace zozodurad::fenetres {

using controles::Label;

TReliqA::TReliqA(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName("ReliqA");
    setEnabled(false);
    // Shown under the pointer as it passes over the move choice: it never takes the keys from
    // the window the referee works in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    auto* l = new QVBoxLayout(this);
    auto* fr = new QWidget(this);
    fr->setObjectName("FrReliquat");
    auto* lf = new QVBoxLayout(fr);
    textReliq = Label(fr, "TextReliq", "");
    // Its look comes when the window is first shown (TFrChoix).
    plateforme::qt::FeuilleDifferee(textReliq,
                                    "color: navy; font: bold 13px Arial; background: #FFFFC0; padding: 4px;");
    lf->addWidget(textReliq);
    l->addWidget(fr);
    resize(133, 47);
    move(-135, 0);
}

}  // namespace zozodurad::fenetres
