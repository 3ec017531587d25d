/*
 * Imports player names from a text file into the tables of the current game. ImportItemClick
 * checks the file and analyses it, then opens the modal TImp window on the result. There the
 * arbiter picks a range of numbered tables and ticks fixed ones; AfficheSelection recomputes the
 * counts at each change and marks an inconsistent choice, which BEnregClick refuses. A successful
 * import may add unknown players: the first close then lists them instead of closing, through done
 * and FormCloseQuery. FermeImport runs once, at the real close, whether names were imported or
 * not.
 */
#include "arbitrage/joueurs/fenetres/import_noms.h"

#include <algorithm>

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "outils/parametres.h"
#include "plateforme/fichiers.h"
#include "plateforme/cp1252.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/noms_sons.h"
#include "plateforme/qt/sons.h"
#include "plateforme/qt/textes.h"

namespace zozodurad::fenetres {

using plateforme::qt::DepuisCp1252;

namespace {

// Sunken cell for a value. Its name is what the display methods look up with findChild, so
// renaming it here means renaming it there.
QLabel* Texte(QWidget* parent, const char* nom) {
    auto* l = new QLabel(parent);
    l->setObjectName(nom);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(60);
    return l;
}

QLabel* Libelle(QWidget* parent, const char* nom, const QString& t) {
    auto* l = new QLabel(t, parent);
    l->setObjectName(nom);
    return l;
}

// A count of zero is shown as dashes.
QString Compte(int n) { return n == 0 ? QStringLiteral("---") : QString::number(n); }

// The range fields take digits; another key gives the sound and the hint about fixed tables.
class FiltreRange : public QObject {
public:
    // `autre` is the other end of the range, to which the focus goes. The filter belongs to the
    // field it watches and is deleted with it.
    FiltreRange(QLineEdit* e, QLineEdit* autre, ContexteJoueurs& ctx) : QObject(e), e_(e), autre_(autre), ctx_(ctx) {
        e->installEventFilter(this);
    }
    // Returning true stops the key here; returning false leaves it to the field.
    bool eventFilter(QObject*, QEvent* ev) override {
        if (ev->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(ev);
        // These keys change field instead of reaching the dialog, where Escape would close the
        // window and Enter could press a button.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape) {
            autre_->setFocus();
            return true;
        }
        // Swallowed, so these two keys do not move the cursor back inside the number.
        if (k->key() == Qt::Key_Left || k->key() == Qt::Key_Up) return true;
        // Removes the last digit wherever the cursor is. setText does not send textEdited, so the
        // signal is sent by hand; without it the counts would not follow the deletion.
        if (k->key() == Qt::Key_Backspace) {
            QString t = e_->text();
            t.chop(1);
            e_->setText(t);
            e_->setCursorPosition(t.size());
            emit e_->textEdited(t);
            return true;
        }
        const QString t = k->text();
        // Keys that carry no text, such as Shift or Home, pass along with the digits.
        if (t.isEmpty() || t[0].isDigit()) return false;
        plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, ctx_.parametres.OrdinateurSilencieux() != 0);
        plateforme::qt::BoiteMessage(e_->window(), QStringLiteral("Pour les tables fixes cliquez dans la liste"), QString(),
                                     plateforme::qt::IconeMessage::Avertissement);
        return true;
    }

private:
    QLineEdit* e_;
    QLineEdit* autre_;
    ContexteJoueurs& ctx_;
};

// The designed width, or what the texts need with the fonts found here.
void AjusteLargeur(QWidget* fenetre, int largeur) {
    fenetre->setFixedWidth(std::max(largeur, fenetre->minimumSizeHint().width()));
}

}  // namespace

// The text is kept beside its analysis because BEnregClick hands it to ImporteFichier.
// `nomFichier` serves for display alone.
TImp::TImp(QWidget* parent, ContexteJoueurs& ctx, std::string texte, AnalyseImport analyse, const QString& nomFichier)
    : QDialog(parent), ctx_(ctx), texte_(std::move(texte)), analyse_(std::move(analyse)) {
    setObjectName("Imp");
    setWindowTitle(QStringLiteral("Importation des noms de joueurs"));
    auto* h = new QHBoxLayout(this);
    auto* gauche = new QVBoxLayout;
    h->addLayout(gauche);

    auto* fichier = new QGroupBox(QStringLiteral("Caractéristiques du fichier sélectionné"), this);
    auto* gf = new QGridLayout(fichier);
    gf->addWidget(Texte(fichier, "TextNom"), 0, 0, 1, 2);
    gf->addWidget(new QLabel(QStringLiteral("Première table :"), fichier), 1, 0);
    gf->addWidget(Texte(fichier, "TextPrem"), 1, 1);
    gf->addWidget(new QLabel(QStringLiteral("Dernière table :"), fichier), 2, 0);
    gf->addWidget(Texte(fichier, "TextDer"), 2, 1);
    gf->addWidget(Libelle(fichier, "LabelNormalLu", QStringLiteral("Tables normales")), 3, 0);
    gf->addWidget(Texte(fichier, "TextNormalLu"), 3, 1);
    gf->addWidget(Libelle(fichier, "LabelFixeLu", QStringLiteral("Tables fixes")), 4, 0);
    gf->addWidget(Texte(fichier, "TextFixeLu"), 4, 1);
    gf->addWidget(new QLabel(QStringLiteral("TOTAL des tables :"), fichier), 5, 0);
    gf->addWidget(Texte(fichier, "TextNbJLu"), 5, 1);
    auto* trouLu = Libelle(fichier, "LabelTrouLu", {});
    trouLu->setStyleSheet("color: red; font-style: italic");
    gf->addWidget(trouLu, 6, 0, 1, 2);
    gauche->addWidget(fichier);

    auto* choix = new QGroupBox(QStringLiteral("Numéros de tables souhaités"), this);
    auto* gc = new QGridLayout(choix);
    editPrem_ = new QLineEdit(choix);
    editPrem_->setObjectName("EditPrem");
    editPrem_->setMaxLength(5);
    editDer_ = new QLineEdit(choix);
    editDer_->setObjectName("EditDer");
    editDer_->setMaxLength(5);
    gc->addWidget(new QLabel(QStringLiteral("Première table :"), choix), 0, 0);
    gc->addWidget(editPrem_, 0, 1);
    gc->addWidget(new QLabel(QStringLiteral("Dernière table :"), choix), 1, 0);
    gc->addWidget(editDer_, 1, 1);
    gc->addWidget(Libelle(choix, "LabelNormal", QStringLiteral("Tables normales")), 2, 0);
    gc->addWidget(Texte(choix, "TextNormal"), 2, 1);
    gc->addWidget(Libelle(choix, "LabelFixe", QStringLiteral("Tables fixes")), 3, 0);
    gc->addWidget(Texte(choix, "TextFixe"), 3, 1);
    gc->addWidget(new QLabel(QStringLiteral("TOTAL des tables :"), choix), 4, 0);
    gc->addWidget(Texte(choix, "TextNbJ"), 4, 1);
    auto* trou = Libelle(choix, "LabelTrou", {});
    trou->setStyleSheet("color: red; font-style: italic");
    gc->addWidget(trou, 5, 0, 1, 2);
    gauche->addWidget(choix);

    auto* boutons = new QHBoxLayout;
    auto* enreg = new QPushButton(QStringLiteral("&Importer les noms"), this);
    enreg->setObjectName("BEnreg");
    enreg->setToolTip(QStringLiteral("Lance l'importation pour les tables sélectionnées"));
    auto* fermer = new QPushButton(QStringLiteral("&Fermer"), this);
    fermer->setObjectName("BFermer");
    fermer->setToolTip(QStringLiteral("Abandonne l'importation"));
    boutons->addWidget(enreg);
    boutons->addWidget(fermer);
    gauche->addLayout(boutons);

    auto* droite = new QVBoxLayout;
    auto* titreFixe = Libelle(this, "LabelTableFixe", QStringLiteral("Cochez vos TABLES FIXES         "));
    listFixe_ = new QListWidget(this);
    listFixe_->setObjectName("ListFixe");
    listFixe_->setToolTip(QStringLiteral("Cliquez sur les tables que vous devez arbitrer."));
    listFixe_->setViewMode(QListView::ListMode);
    listFixe_->setFlow(QListView::TopToBottom);
    listFixe_->setWrapping(true);
    // One line to tick for each fixed table found in the file, all unticked at first. This happens
    // before itemChanged is connected, so that the filling does not recompute the selection.
    for (const std::string& t : analyse_.tablesFixes) {
        auto* item = new QListWidgetItem(DepuisCp1252(t), listFixe_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    droite->addWidget(titreFixe);
    droite->addWidget(listFixe_);
    groupNouveau_ = new QGroupBox(this);
    groupNouveau_->setObjectName("GroupNouveau");
    auto* vn = new QVBoxLayout(groupNouveau_);
    // The sentences are longer than the box is wide: they wrap instead of being cut.
    for (const char* nom : {"Ligne1", "Ligne2"}) {
        QLabel* l = Libelle(groupNouveau_, nom, {});
        l->setWordWrap(true);
        vn->addWidget(l);
    }
    listBoxNJ_ = new QListWidget(groupNouveau_);
    listBoxNJ_->setObjectName("ListBoxNJ");
    vn->addWidget(listBoxNJ_);
    auto* fermer2 = new QPushButton(QStringLiteral("&Fermer"), groupNouveau_);
    fermer2->setObjectName("BitBtn1");
    vn->addWidget(fermer2);
    droite->addWidget(groupNouveau_);
    // Stays hidden until an import has added players; its visibility is also the state that done()
    // tests.
    groupNouveau_->hide();
    h->addLayout(droite);
    // Without fixed tables the list and its title disappear and the window takes its narrow width.
    const bool fixes = !analyse_.tablesFixes.empty();
    titreFixe->setVisible(fixes);
    listFixe_->setVisible(fixes);
    // Must come before the width is computed, since a label that wraps asks for less room than one
    // on a single line.
    for (const char* nom : {"Ligne1", "Ligne2", "LabelTrouLu", "LabelTrou"}) findChild<QLabel*>(nom)->setWordWrap(true);
    AjusteLargeur(this, fixes ? 660 : 425);

    // Each field gets its own filter, with the other field as the place to go next.
    new FiltreRange(editPrem_, editDer_, ctx_);
    new FiltreRange(editDer_, editPrem_, ctx_);
    // textEdited comes from typing and from the Backspace branch of FiltreRange, not from setText,
    // so the corrections AfficheSelection writes do not call it again. An emptied field is not
    // recomputed, which leaves time to type another number.
    connect(editPrem_, &QLineEdit::textEdited, this, [this](const QString& t) { if (!t.isEmpty()) AfficheSelection(); });
    connect(editDer_, &QLineEdit::textEdited, this, [this](const QString& t) { if (!t.isEmpty()) AfficheSelection(); });
    connect(listFixe_, &QListWidget::itemChanged, this, [this] { AfficheSelection(); });
    connect(enreg, &QPushButton::clicked, this, &TImp::BEnregClick);
    // Either "Fermer" asks for the close as Escape and the close box do (done()).
    connect(fermer, &QPushButton::clicked, this, &QWidget::close);
    connect(fermer2, &QPushButton::clicked, this, &QWidget::close);
    // The counts of the file are written once. The selection is then computed with both fields
    // empty, which toInt reads as 0.
    AfficheFichier(nomFichier);
    AfficheSelection();
}

// Fills the upper box from analyse_, which does not change afterwards. Labels take the singular
// below 2 and go grey at 0.
void TImp::AfficheFichier(const QString& nomFichier) {
    const AnalyseImport& a = analyse_;
    findChild<QLabel*>("TextNom")->setText(nomFichier);
    auto* labelFixe = findChild<QLabel*>("LabelFixeLu");
    labelFixe->setText(a.fixes < 2 ? QStringLiteral("Table fixe") : QStringLiteral("Tables fixes"));
    labelFixe->setEnabled(a.fixes > 0);
    findChild<QLabel*>("TextFixeLu")->setText(Compte(a.fixes));
    auto* labelNormal = findChild<QLabel*>("LabelNormalLu");
    labelNormal->setText(a.numerotees < 2 ? QStringLiteral("Table normale") : QStringLiteral("Tables normales"));
    labelNormal->setEnabled(a.numerotees > 0);
    findChild<QLabel*>("TextNormalLu")->setText(Compte(a.numerotees));
    // A file without a numbered table has no numbering, hence no hole.
    const int trous = a.numerotees == 0 ? 0 : (a.plusHaute - a.plusBasse + 1) + a.fixes - a.lignesComptees;
    auto* trouLu = findChild<QLabel*>("LabelTrouLu");
    trouLu->setText(QString::fromStdString(LibelleTrousFichier(trous)));
    // Shown for a negative result too: 12 lines numbered between 1 and 10 give -2, more lines than
    // numbers.
    trouLu->setVisible(trous != 0);
    findChild<QLabel*>("TextNbJLu")->setText(QString::number(a.lignesComptees));
    // Without numbered tables there is no lowest or highest number to show.
    findChild<QLabel*>("TextPrem")->setText(a.numerotees ? QString::number(a.plusBasse) : QStringLiteral("---"));
    findChild<QLabel*>("TextDer")->setText(a.numerotees ? QString::number(a.plusHaute) : QStringLiteral("---"));
}

int TImp::Cochees() const {
    int n = 0;
    for (int i = 0; i < listFixe_->count(); ++i) n += listFixe_->item(i)->checkState() == Qt::Checked;
    return n;
}

// Recomputes the lower box from the two fields and the ticks. The rules are in CalculeSelection;
// this method shows what it returns, corrections included.
void TImp::AfficheSelection() {
    const SelectionImport s = CalculeSelection(analyse_, editPrem_->text().toInt(), editDer_->text().toInt(), Cochees());
    // Over the limit the two numbers are emptied for a new entry, and the rest of the display is
    // left as it was.
    if (s.tropDeTables) {
        plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, ctx_.parametres.OrdinateurSilencieux() != 0);
        plateforme::qt::BoiteMessage(this, QStringLiteral("Maximum 100 joueurs par arbitre !"), QString(),
                                     plateforme::qt::IconeMessage::Avertissement);
        editPrem_->clear();
        editDer_->clear();
        return;
    }
    // Written back only when corrected, because setText moves the cursor to the end while the user
    // may still be typing.
    if (s.premierCorrige) editPrem_->setText(QString::number(s.premier));
    if (s.dernierCorrige) editDer_->setText(QString::number(s.dernier));
    editPrem_->setStyleSheet(s.premierRouge ? "color: red" : "");
    editDer_->setStyleSheet(s.dernierRouge ? "color: red" : "");
    auto* labelFixe = findChild<QLabel*>("LabelFixe");
    labelFixe->setText(s.cochees < 2 ? QStringLiteral("Table fixe") : QStringLiteral("Tables fixes"));
    labelFixe->setEnabled(s.cochees > 0);
    findChild<QLabel*>("TextFixe")->setText(Compte(s.cochees));
    auto* trou = findChild<QLabel*>("LabelTrou");
    trou->setText(QString::fromStdString(LibelleTrousSelection(s.trous)));
    // Unlike the file's label, this one appears only for a positive number.
    trou->setVisible(s.trous > 0);
    auto* labelNormal = findChild<QLabel*>("LabelNormal");
    labelNormal->setText(s.normales < 2 ? QStringLiteral("Table normale") : QStringLiteral("Tables normales"));
    labelNormal->setEnabled(s.normales > 0);
    findChild<QLabel*>("TextNormal")->setText(Compte(s.normales));
    auto* total = findChild<QLabel*>("TextNbJ");
    total->setText(s.totalRouge ? QStringLiteral("---") : QString::number(s.total));
    total->setStyleSheet(s.totalRouge ? "color: red" : "");
    // Remembers the inconsistent state on the label itself; BEnregClick reads this property, so it
    // must be set along with the red colour.
    total->setProperty("rouge", s.totalRouge);
}

// Runs the import for the range and the ticks as they stand, then asks for the close. A message
// from the import is shown but does not prevent the close.
void TImp::BEnregClick() {
    if (findChild<QLabel*>("TextNbJ")->property("rouge").toBool()) {
        plateforme::qt::BoiteMessage(this, QStringLiteral("Vérifiez les numéros de tables choisis"),
                                     QStringLiteral("INCOHÉRENCE !"), plateforme::qt::IconeMessage::Avertissement);
        editPrem_->setFocus();
        return;
    }
    // The ticked texts go back to Windows-1252, the encoding they had in the analysis.
    std::set<std::string> cochees;
    for (int i = 0; i < listFixe_->count(); ++i)
        if (listFixe_->item(i)->checkState() == Qt::Checked)
            cochees.insert(plateforme::qt::VersCp1252(listFixe_->item(i)->text()));
    const ResultatImport r =
        ImporteFichier(ctx_.partie, ctx_.fichiers, texte_, editPrem_->text().toInt(), editDer_->text().toInt(), cochees);
    if (!r.message.empty())
        plateforme::qt::BoiteMessage(this, QString::fromStdString(r.message), windowTitle(),
                                     plateforme::qt::IconeMessage::Avertissement);
    // Must be set before close(): that call reaches FormCloseQuery, which decides from this count
    // whether the new players have to be shown.
    nouveaux_ = int(r.nouveaux.size());
    listBoxNJ_->clear();
    for (const std::string& n : r.nouveaux) listBoxNJ_->addItem(DepuisCp1252(n));
    close();
}

// Says whether the window may close. When the import added players it answers no and turns the
// window into the list of those players, put in place of the fixed tables.
bool TImp::FormCloseQuery() {
    if (nouveaux_ == 0) return true;
    listFixe_->hide();
    findChild<QLabel*>("LabelTableFixe")->hide();
    // Drops the wide layout now that the list of fixed tables is gone. AjusteLargeur is called
    // again further down, once the sentences are set, in case they need more room.
    setFixedWidth(425);
    const bool un = nouveaux_ == 1;
    groupNouveau_->setTitle(un ? QStringLiteral("Nouveau joueur") : QStringLiteral("Nouveaux joueurs"));
    findChild<QLabel*>("Ligne1")->setText(un ? QStringLiteral("Le joueur suivant était inconnu de Kalimbor.")
                                             : QStringLiteral("Les joueurs suivants étaient inconnus de Kalimbor."));
    findChild<QLabel*>("Ligne2")->setText(un ? QStringLiteral("Il a été ajouté à votre fichier avec des valeurs par défaut.")
                                             : QStringLiteral("Ils ont été ajoutés à votre fichier avec des valeurs par défaut."));
    groupNouveau_->show();
    AjusteLargeur(this, 425);
    ctx_.fichiers.ChargeFichierJoueurs();   // the new players enter the table
    return false;
}

// Final passage of every close. After an import with 2 new players, the first close shows their
// list, the second hides it and sets the count to 0, and the third really closes.
void TImp::done(int r) {
    // With the new players shown, the first close (either "Fermer", Escape, the close box) only
    // puts them away; the next one closes.
    if (groupNouveau_->isVisibleTo(this)) {
        groupNouveau_->hide();
        nouveaux_ = 0;
        return;
    }
    if (!FormCloseQuery()) return;
    // Guards against a second call: FermeImport acts on the game and must run once per window.
    if (!ferme_) {
        ferme_ = true;
        FermeImport(ctx_.partie);
    }
    QDialog::done(r);
}

// Returns false when the user gives up before the window or the file is refused. True means that
// the window was opened, even if it was closed without importing.
bool TImp::ImportItemClick(QWidget* parent, ContexteJoueurs& ctx, const QString& chemin) {
    bool inscrits = false;
    // A first-player key above 0 in any table means that someone is registered.
    for (int32_t c : ctx.partie.clesJoueur1) inscrits = inscrits || c > 0;
    // Cancel is the default button, so pressing Enter by habit does not overwrite the registered
    // players.
    if (inscrits &&
        plateforme::qt::BoiteMessage(parent, QStringLiteral("L'importation écrasera les inscrits\n\r\r       (OK = Importation) "),
                                     QStringLiteral("Des joueurs sont déjà inscrits"), plateforme::qt::IconeMessage::Avertissement,
                                     QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) != QMessageBox::Ok)
        return false;
    // A path given by the caller replaces the file dialog.
    QString fichier = chemin;
    if (fichier.isEmpty())
        fichier = QFileDialog::getOpenFileName(parent, QStringLiteral("Choix du fichier d'importation"), QString(),
                                               QStringLiteral("Fichier texte (*.TXT *.txt)"));
    if (fichier.isEmpty()) return false;
    const auto octets = plateforme::LitFichier(fichier.toStdString(), kTailleMaxImport);
    if (!octets) {
        plateforme::qt::BoiteMessage(parent, QStringLiteral("Le fichier « %1 » ne peut pas être lu.").arg(fichier),
                                     QStringLiteral("ERREUR !"), plateforme::qt::IconeMessage::Avertissement);
        return false;
    }
    // Content above the limit is refused before any conversion or analysis.
    if (octets->size() > kTailleMaxImport) {
        plateforme::qt::BoiteMessage(
            parent, QStringLiteral("Le fichier « %1 » est trop grand : ce n'est pas un fichier d'importation.").arg(fichier),
            QStringLiteral("ERREUR !"), plateforme::qt::IconeMessage::Avertissement);
        return false;
    }
    // A file saved by a UTF-8 editor is read as such: its names then match the players file.
    const plateforme::TexteWindows1252 lu =
        plateforme::LignesEnWindows1252(std::string_view(reinterpret_cast<const char*>(octets->data()), octets->size()));
    // A single character that Windows-1252 cannot hold refuses the whole file: altered names would
    // no longer match those of the players file.
    if (lu.caracteresPerdus > 0) {
        plateforme::qt::BoiteMessage(
            parent,
            QStringLiteral("Le fichier « %1 » contient des caractères que Kalimbor ne sait pas écrire (%2) : "
                           "corrigez les noms avant de les importer.")
                .arg(fichier)
                .arg(lu.caracteresPerdus),
            QStringLiteral("ERREUR !"), plateforme::qt::IconeMessage::Avertissement);
        return false;
    }
    // A copy that can be changed, since it is moved into the window at the end.
    std::string texte = lu.texte;
    AnalyseImport a = AnalyseFichierImport(texte);
    if (!a.ok) {
        plateforme::qt::BoiteMessage(parent, QString::fromStdString(a.message), QString::fromStdString(a.titre),
                                     plateforme::qt::IconeMessage::Avertissement);
        return false;
    }
    // From now on the ranking files and exports use no quote and a comma.
    ctx.parametres.FixeGuillemet(0);
    // Both settings change after the last check, so a refused file leaves them alone. Closing the
    // window without importing does not put them back.
    ctx.parametres.FixeSeparateur(',');
    // The results export goes beside the imported file, under its name.
    if (ctx.cheminImport != nullptr) {
        // Only the last extension is removed: "noms.v2.txt" gives "noms.v2" in the same folder.
        // The path is recorded before the window opens, hence even if the import is then
        // abandoned.
        const QFileInfo info(fichier);
        *ctx.cheminImport = (info.absoluteDir().filePath(info.completeBaseName())).toStdString();
    }
    // `texte` and `a` are moved into the window and must not be used after this line.
    TImp fenetre(parent, ctx, std::move(texte), std::move(a), QFileInfo(fichier).fileName());
    fenetre.exec();
    return true;
}

}  // namespace zozodurad::fenetres
