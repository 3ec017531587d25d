#pragma once
// A link to a web page in a window: a label showing the address, underlined, with the hand
// cursor, blue while the pointer is over it; a click opens the page in the user's browser
// through the platform's process service (plateforme/processus.h).
#include <QLabel>
#include <QString>

namespace plateforme::qt {

class LienWeb : public QLabel {
public:
    // The label shows the address itself; it is laid out at the width of its whole text.
    explicit LienWeb(const QString& adresse, QWidget* parent = nullptr);
    const QString& Adresse() const { return adresse_; }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void Colore(const QColor& couleur);
    QString adresse_;
};

}  // namespace plateforme::qt
