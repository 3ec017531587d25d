/*
 * Gives an editable combo box word completion and keeps its validation button in step with the
 * text. The event filter handles the keys: list keys move the selection, the others go to Touche,
 * which edits the text itself and calls Complete to refill the list from the dictionary.
 * EtatBouton then sets the button's legend and state, and the two callbacks in actions_ validate
 * or close.
 */
#include "arbitrage/session/fenetres/saisie_mot.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>

#include "arbitrage/modele/definitions_arbitrage.h"
#include "arbitrage/session/fenetres/vue_arbitre.h"
#include "arbitrage/session/textes.h"
#include "arbitrage/session/fenetres/noms_session.h"
#include "plateforme/qt/noms_sons.h"
#include "plateforme/qt/sons.h"
#include "plateforme/qt/textes.h"

namespace zozodurad::fenetres {

// raccourci_ records whether the button had an '&' shortcut at the start, because EtatBouton later
// replaces its text.
BoiteMot::BoiteMot(QComboBox* boite, QPushButton* bouton, VueArbitre& arbitre, Actions actions)
    : QObject(boite), boite_(boite), bouton_(bouton), arbitre_(arbitre), actions_(std::move(actions)),
      raccourci_(bouton->text().startsWith('&')) {
    // The combo box holds the focus and hands the keys straight to its line edit, past any
    // filter of the line edit: the filter sits on the combo box.
    boite->installEventFilter(this);
    // Covers changes that do not come from Touche, such as a paste or a move through the list.
    connect(boite, &QComboBox::editTextChanged, this, [this] { EtatBouton(); });
}

void BoiteMot::EtatBouton() {
    const BoutonValide b =
        EtatBoutonValide(plateforme::qt::VersCp1252(boite_->currentText().toUpper()), arbitre_.Session().ListeDeMots().Graphe());
    const QString legende = QString::fromStdString(b.legende);
    // The shortcut is put back only on the legend "Valide"; other legends are shown without one.
    bouton_->setText(raccourci_ && b.legende == "Valide" ? "&" + legende : legende);
    bouton_->setEnabled(b.actif);
}

bool BoiteMot::eventFilter(QObject* o, QEvent* e) {
    if (o != boite_ || e->type() != QEvent::KeyPress) return QObject::eventFilter(o, e);
    const auto* k = static_cast<const QKeyEvent*>(e);
    const int t = k->key();
    if (t == Qt::Key_Up || t == Qt::Key_PageUp || t == Qt::Key_Home || t == Qt::Key_Down || t == Qt::Key_PageDown ||
        t == Qt::Key_End) {
        const bool avant = t == Qt::Key_Up || t == Qt::Key_PageUp || t == Qt::Key_Home;
        if (boite_->count() > 0)
            boite_->setCurrentIndex(std::clamp(boite_->currentIndex() + (avant ? -1 : 1), 0, boite_->count() - 1));
        return true;
    }
    // Tab and the modifiers keep their usual meaning (focus, accelerators).
    if (t == Qt::Key_Tab || t == Qt::Key_Backtab || (k->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) ||
        t == Qt::Key_Shift || t == Qt::Key_Control || t == Qt::Key_Alt || t == Qt::Key_Meta ||
        t == Qt::Key_CapsLock || t == Qt::Key_AltGr)
        return false;
    // Swallowed whatever Touche makes of it, or the combo box would enter the letter a second
    // time.
    Touche(*k);
    return true;
}

// Letters are added and removed at the end of the text, wherever the cursor is: "MAISO" and 'n'
// give "MAISON".
void BoiteMot::Touche(const QKeyEvent& e) {
    SessionArbitrage& s = arbitre_.Session();
    const QString texte = e.text();
    char32_t c = texte.isEmpty() ? 0 : texte.toUcs4().value(0);
    if (e.key() == Qt::Key_Backspace) c = 8;
    else if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) c = 13;
    else if (e.key() == Qt::Key_Escape) c = 27;
    const std::string boite = plateforme::qt::VersCp1252(boite_->currentText().toUpper());
    if (boite.empty()) arbitre_.Annexes().Definitions(false).OublieMotSaisi();
    switch (ClasseToucheMot(c)) {
        case ToucheMot::Lettre: Complete(boite + char(QChar(char16_t(c)).toUpper().toLatin1())); break;
        case ToucheMot::Effacement:
            if (boite.empty()) return;
            // Cp1252 uses one byte per character, so dropping one byte removes exactly one letter.
            Complete(boite.substr(0, boite.size() - 1));
            break;
        case ToucheMot::Validation: actions_.valide(); break;
        // Returns at once, so the button is not touched after the close callback.
        case ToucheMot::Fermeture: actions_.ferme(); return;
        case ToucheMot::Ignoree: break;
        case ToucheMot::Refusee: plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, s.Silencieux()); break;
    }
    EtatBouton();
}

void BoiteMot::Complete(std::string prefixe) {
    bool valide = false;
    const auto mots = arbitre_.Annexes().Definitions(true).ListeMotsSaisis(prefixe, kMaxMotsCompletion, valide);
    if (mots.empty()) {
        // A letter that no word continues: the box keeps its text and the completions of it.
        const QSignalBlocker bloque(boite_);
        // Writes the prefix, new letter included, but leaves the listed words as they were.
        // Signals are blocked, hence the direct call to EtatBouton.
        boite_->setEditText(plateforme::qt::DepuisCp1252(prefixe));
        EtatBouton();
        return;
    }
    {
        const QSignalBlocker bloque(boite_);
        boite_->clear();
        for (const std::string& m : mots) boite_->addItem(plateforme::qt::DepuisCp1252(m));
        // Must come after the items: the first one added to an empty combo box becomes current and
        // would replace the typed text.
        boite_->setEditText(plateforme::qt::DepuisCp1252(prefixe));
    }
    EtatBouton();
    // Runs last, when the box is filled and its signals are active again.
    if (valide) actions_.valide();
}

}  // namespace zozodurad::fenetres
