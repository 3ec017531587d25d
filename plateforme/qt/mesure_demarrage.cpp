// Start-up measurement of a program: with KB_MESURE_DEMARRAGE naming the object name of the
// program's main window ("Arbitre", "Fenetre", "Ecran"…), the program writes one line on its
// standard output as soon as that window has painted its first frame, then ends at once without
// writing anything (no settings, no saved game). The start benchmark (bench/demarrage) reads that
// line. Without the variable nothing is installed.
//
// Linked as an object library into each program, so that its start-up function is kept.
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

class PremiereImage : public QObject {
public:
    explicit PremiereImage(QString nom) : QObject(qApp), nom_(std::move(nom)) {}

    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (!vu_ && evenement->type() == QEvent::Paint && objet->isWidgetType()) {
            auto* w = static_cast<QWidget*>(objet);
            if (w->isWindow() && w->objectName() == nom_) {
                vu_ = true;
                // Queued: runs once this paint and its flush to the screen are done.
                QMetaObject::invokeMethod(
                    this,
                    [] {
                        std::fputs("premiere-image\n", stdout);
                        std::fflush(stdout);
                        std::_Exit(0);
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    QString nom_;
    bool vu_ = false;
};

void InstalleMesure() {
    const char* nom = std::getenv("KB_MESURE_DEMARRAGE");
    if (nom == nullptr || *nom == 0) return;
    qApp->installEventFilter(new PremiereImage(QString::fromUtf8(nom)));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstalleMesure)
