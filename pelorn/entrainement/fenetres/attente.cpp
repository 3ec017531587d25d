// The wait windows of the trainer.
#include "pelorn/entrainement/fenetres/attente.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "pelorn/entrainement/fenetres/images_pelorn.h"
#include "plateforme/qt/police_suite.h"

// Builds the window without showing it: a derived constructor adds its own widgets to the layout,
// then calls Montre. Qt::Widget is 0, so without `dessus` it adds no flag.
FenetreAttente::FenetreAttente(QWidget* principale, const char* nom, QSize taille, const QColor& fond, bool dessus,
                               const QString& titre)
    : QFrame(principale, Qt::Window | Qt::FramelessWindowHint | (dessus ? Qt::WindowStaysOnTopHint : Qt::Widget)) {
    setObjectName(QString::fromUtf8(nom));
    // Showing the window leaves the keyboard focus where it was.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, fond);
    setPalette(p);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(2);
    LabelTitre = new QLabel(titre);
    LabelTitre->setObjectName(QStringLiteral("LabelTitre"));
    LabelTitre->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont f = plateforme::qt::PoliceSuite(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(16);
    LabelTitre->setFont(f);
    // The layout gives the label to this window as its parent, which deletes it; the widgets added
    // later follow the same rule.
    v->addWidget(LabelTitre);
    auto* anim = new QLabel;
    anim->setObjectName(QStringLiteral("AnimPrepare"));
    anim->setPixmap(ImageRecherche());
    anim->setAlignment(Qt::AlignCenter);
    v->addWidget(anim, 1);
    setFixedSize(taille);
}

// Centred on the main window (a wider window overhangs its left edge), then shown and painted.
void FenetreAttente::Montre() {
    if (QWidget* p = parentWidget()) {
        const QRect r = p->frameGeometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
    show();
    // Painted at once, because a long task that follows in the same thread keeps the event loop
    // from delivering an ordinary paint.
    repaint();
}

TAttenteTirages::TAttenteTirages(QWidget* principale)
    : FenetreAttente(principale, "Attente", {185, 113}, QColor(166, 202, 240), true,
                     QString::fromUtf8("Pr\xC3\xA9paration du fichier")) {
    auto* patience = new QLabel(QStringLiteral("Veuillez patienter..."));
    patience->setObjectName(QStringLiteral("Label2"));
    patience->setAlignment(Qt::AlignCenter);
    patience->setFont(LabelTitre->font());
    layout()->addWidget(patience);
    // Last, so that the first painting already includes the label added above.
    Montre();
}

TAttenteImp::TAttenteImp(QWidget* principale)
    : FenetreAttente(principale, "AttenteImp", {225, 129}, QColor(187, 187, 255), false, QStringLiteral("Impression")) {
    Jauge = new QProgressBar;
    Jauge->setObjectName(QStringLiteral("Jauge"));
    Jauge->setFixedSize(213, 31);
    Jauge->setRange(0, 100);
    Jauge->setValue(0);
    QFont f = plateforme::qt::PoliceSuite(QStringLiteral("Tahoma"));
    f.setPixelSize(16);
    Jauge->setFont(f);
    Jauge->setStyleSheet(QStringLiteral("QProgressBar{text-align:center}QProgressBar::chunk{background:navy}"));
    layout()->addWidget(Jauge);
    Montre();
}

void TAttenteImp::Titre(const QString& texte) {
    LabelTitre->setText(texte);
    repaint();
}

void TAttenteImp::Progression(int valeur, int maximum) {
    // At least 1: a range of 0 to 0 would turn the bar into Qt's busy indicator. The maximum is
    // set before the value, which is checked against it.
    Jauge->setMaximum(std::max(maximum, 1));
    // QProgressBar ignores a value beyond its range, so an excess is brought down to the maximum:
    // 12 out of 10 shows a full bar.
    Jauge->setValue(std::min(valeur, Jauge->maximum()));
    repaint();
}
