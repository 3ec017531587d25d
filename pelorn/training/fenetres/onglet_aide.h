#pragma once
// The tab "Aide": the program's version and the help page of the program folder's "Aide/html".
#include <QWidget>

#include <string>

class QTextBrowser;

class TOngletAide : public QWidget {
    Q_OBJECT
public:
    TOngletAide(std::string dossier, const char* version);
    // Page "<name>.html" of the help folder, or a line saying it is missing.
    void AffichePage(const QString& page);

private:
    std::string dossier_;
    QTextBrowser* Aide = nullptr;
};
