#pragma once
// The tab "Aide": the program's version and a help page of the install folder.
#include <QWidget>

#include <string>

class QTextBrowser;

class TOngletAide : public QWidget {
    Q_OBJECT
public:
    TOngletAide(std::string dossier, const char* version);
    // A page of the help folder ("Pelorn.html"...), or a note saying it is not installed.
    void AffichePage(const QString& page);

private:
    std::string dossier_;
    QTextBrowser* Aide = nullptr;
};
