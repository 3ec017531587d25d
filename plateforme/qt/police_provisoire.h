#pragma once
// A text field (QLineEdit, QTextEdit, QPlainTextEdit) lays out its empty text in the
// application's default font while it is built, before it takes the font of its window: the first
// one built loads that font (a font engine, a few million instructions) even when nothing ever
// shows it. While a PoliceProvisoire lives, the application's font is the one given, a font the
// window uses anyway; the former font comes back when it ends.
//
// Only the fonts of the application are touched, never a widget's: a window whose font was set
// keeps it. When the desktop's theme gives some classes fonts of their own (a font set for the
// whole application would forget them), nothing is changed and the default font is loaded as
// before.
#include <QFont>

namespace plateforme::qt {

class PoliceProvisoire {
public:
    explicit PoliceProvisoire(const QFont& police);
    ~PoliceProvisoire();
    PoliceProvisoire(const PoliceProvisoire&) = delete;
    PoliceProvisoire& operator=(const PoliceProvisoire&) = delete;

private:
    QFont ancienne_;
    bool active_ = false;
};

}  // namespace plateforme::qt
