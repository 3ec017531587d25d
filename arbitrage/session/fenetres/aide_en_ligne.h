#pragma once
// The online help: a page of the installed help, or what to do without it.
#include <QDialog>

#include <string>

class QTextBrowser;

namespace zozodurad::fenetres {

class THelp : public QDialog {
public:
    THelp(QWidget* parent, const std::string& page);
    QTextBrowser* browser;
};

}  // namespace zozodurad::fenetres
