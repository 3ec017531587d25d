/*
 * Builds the options dialog in code and ties its controls to the settings file. Reglages stands
 * between the two: LitOptions fills it from the file and VersControles shows it, while Enregistrer
 * collects the controls through DepuisControles, writes the file and then tells the owner through
 * SurEnregistrement. A new option needs a control in the constructor and a line in both copy
 * methods, besides its reading and writing in the settings functions. The constructor loads the
 * settings last, once every control exists.
 */
#include "ormaquine/window/fenetres/options.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "plateforme/ini.h"
#include "plateforme/qt/messages.h"

namespace of = ormaquine::fenetre;

namespace {
// The three makers give each control an object name, by which Qt can find it, and a parent that
// owns it, so nothing here is deleted by hand.
QCheckBox* Case(QWidget* parent, const char* nom, const char* texte) {
    auto* c = new QCheckBox(QString::fromUtf8(texte), parent);
    c->setObjectName(nom);
    return c;
}
QRadioButton* Radio(QWidget* parent, const char* nom, const char* texte) {
    auto* c = new QRadioButton(QString::fromUtf8(texte), parent);
    c->setObjectName(nom);
    return c;
}
QComboBox* Combo(QWidget* parent, const char* nom, const QStringList& items) {
    auto* c = new QComboBox(parent);
    c->setObjectName(nom);
    c->addItems(items);
    return c;
}
}  // namespace

TFenetreOptions::TFenetreOptions(QWidget* parent) : QDialog(parent) {
    setObjectName("FenetreOptions");
    setWindowTitle(QString::fromUtf8("Options"));
    auto* v = new QVBoxLayout(this);

    auto* general = new QGroupBox(QString::fromUtf8("Général"), this);
    auto* g = new QVBoxLayout(general);
    OptionMemoCoord = Case(general, "OptionMemoCoord", "Mémoriser la position de la fenêtre");
    // The three tab choices share the group box as parent, and Qt makes radio buttons with the
    // same parent exclusive: ticking one unticks the others.
    OptionOngletDefautRapide = Radio(general, "OptionOngletDefautRapide", "Onglet par défaut : Mode Rapide");
    OptionOngletDefautRecherche = Radio(general, "OptionOngletDefautRecherche", "Onglet par défaut : Mode Recherche");
    OptionOngletDefautRequete = Radio(general, "OptionOngletDefautRequete", "Onglet par défaut : Mode Expert");
    for (QWidget* w : std::initializer_list<QWidget*>{OptionMemoCoord, OptionOngletDefautRapide,
                                                      OptionOngletDefautRecherche, OptionOngletDefautRequete})
        g->addWidget(w);
    v->addWidget(general);

    auto* rapide = new QGroupBox(QString::fromUtf8("Mode Rapide"), this);
    auto* r = new QGridLayout(rapide);
    QStringList plus, prof, profTops;
    // The settings keep the combo's index, not the number shown. This list starts at 2, so index 3
    // means "+ 5 lettres"; the depth lists start at 1, so index 3 means depth 4. Changing where a
    // list starts would change the meaning of settings already saved.
    for (int i = 2; i <= 8; ++i) plus << QString::fromUtf8("+ %1 lettres").arg(i);
    for (int i = 1; i <= 8; ++i) prof << QString::fromUtf8("Profondeur %1").arg(i);
    profTops << QString::fromUtf8("Profondeur 1 (Tops)") << QString::fromUtf8("Profondeur 2 (+ sous-tops)")
             << QString::fromUtf8("Profondeur 3 (+ sous-sous-tops)");
    // Continues after the three named depths, so the index is still the depth less one, up to
    // index 7 for depth 8.
    for (int i = 4; i <= 8; ++i) profTops << QString::fromUtf8("Profondeur %1").arg(i);
    // This pair has a group box of its own as parent, so it is exclusive without disturbing the
    // tab choices above.
    OptionPlusNLettresMax = Radio(rapide, "OptionPlusNLettresMax", "+ N lettres : au plus");
    ComboPlusNLettresMax = Combo(rapide, "ComboPlusNLettresMax", plus);
    OptionPlusNLettresProfondeur = Radio(rapide, "OptionPlusNLettresProfondeur", "+ N lettres : profondeur");
    ComboPlusNLettresProfondeur = Combo(rapide, "ComboPlusNLettresProfondeur", prof);
    OptionMotLePlusLongProfondeur = Case(rapide, "OptionMotLePlusLongProfondeur", "Mot le plus long : profondeur");
    ComboMotLePlusLongProfondeur = Combo(rapide, "ComboMotLePlusLongProfondeur", profTops);
    r->addWidget(OptionPlusNLettresMax, 0, 0);
    r->addWidget(ComboPlusNLettresMax, 0, 1);
    r->addWidget(OptionPlusNLettresProfondeur, 1, 0);
    r->addWidget(ComboPlusNLettresProfondeur, 1, 1);
    r->addWidget(OptionMotLePlusLongProfondeur, 2, 0);
    r->addWidget(ComboMotLePlusLongProfondeur, 2, 1);
    v->addWidget(rapide);

    auto* recherche = new QGroupBox(QString::fromUtf8("Recherche"), this);
    auto* rc = new QVBoxLayout(recherche);
    OptionRechercheAvance = Case(recherche, "OptionRechercheAvance", "Ouvrir le Mode Recherche en mode avancé");
    OptionRecDefEntier = Case(recherche, "OptionRecDefEntier", "Recherche sur mot entier");
    OptionRecDefAccents = Case(recherche, "OptionRecDefAccents", "Prendre en compte les accents");
    for (QWidget* w : std::initializer_list<QWidget*>{OptionRechercheAvance, OptionRecDefEntier, OptionRecDefAccents})
        rc->addWidget(w);
    v->addWidget(recherche);

    auto* reponses = new QGroupBox(QString::fromUtf8("Réponses"), this);
    auto* rp = new QGridLayout(reponses);
    // The order Mot, Longueur, Tirage, Entrée, Définition is the index order of Colonnes.
    // VersControles and DepuisControles rely on the same order, so the three places must change
    // together.
    const char* noms[5] = {"OptionColMot", "OptionColLg", "OptionColTirage", "OptionColEntree", "OptionColDef"};
    const char* textes[5] = {"Mot", "Longueur", "Tirage", "Entrée", "Définition"};
    for (int i = 0; i < 5; ++i) {
        Colonnes[static_cast<size_t>(i)] = Case(reponses, noms[i], textes[i]);
        rp->addWidget(Colonnes[static_cast<size_t>(i)], 0, i);
    }
    OptionRepDefPho = Case(reponses, "OptionRepDefPho", "Intégrer la phonétique dans les définitions");
    OptionRegrouperAuto = Case(reponses, "OptionRegrouperAuto", "Regrouper automatiquement selon la même entrée");
    OptionEtoileLXD8 = Case(reponses, "OptionEtoileLXD8", "Mots LXD 8 suivis d'une étoile *");
    // Spans the five columns of the grid, which the row of column boxes above sets.
    rp->addWidget(OptionRepDefPho, 1, 0, 1, 5);
    rp->addWidget(OptionRegrouperAuto, 2, 0, 1, 5);
    rp->addWidget(OptionEtoileLXD8, 3, 0, 1, 5);
    v->addWidget(reponses);

    auto* systeme = new QGroupBox(QString::fromUtf8("Système"), this);
    auto* s = new QVBoxLayout(systeme);
    OptionGestionRamMin = Case(systeme, "OptionGestionRamMin", "Utilisation de la mémoire au minimum (plus lent)");
    s->addWidget(OptionGestionRamMin);
    v->addWidget(systeme);

    auto* boutons = new QHBoxLayout;
    auto* enregistrer = new QPushButton(QString::fromUtf8("Enregistrer"), this);
    enregistrer->setObjectName("BoutonEnregistrer");
    auto* annuler = new QPushButton(QString::fromUtf8("Annuler"), this);
    annuler->setObjectName("BoutonAnnuler");
    boutons->addStretch();
    boutons->addWidget(enregistrer);
    boutons->addWidget(annuler);
    v->addLayout(boutons);
    connect(enregistrer, &QPushButton::clicked, this, [this] {
        Enregistrer();
        accept();
    });
    connect(annuler, &QPushButton::clicked, this, [this] {
        VersControles();
        reject();
    });
    // Unticking the last displayed column is refused.
    for (QCheckBox* c : Colonnes)
        connect(c, &QCheckBox::toggled, this, [this, c](bool coche) {
            // Ticking a box can never leave the answers without a column, so only unticking needs
            // the check.
            if (coche) return;
            // AuMoinsUneColonne reads the settings, not the controls, so the new state has to be
            // copied there before the test.
            DepuisControles();
            if (!of::AuMoinsUneColonne(Reglages)) {
                plateforme::qt::BoiteMessage(this, QString::fromUtf8("Vous devez garder cochée au moins 1 colonne."),
                                             QString::fromUtf8("Attention"), plateforme::qt::IconeMessage::Avertissement);
                // Ticking the box again raises the signal once more, this time with true, and the
                // first test ends that call: the message is not shown twice.
                c->setChecked(true);
            }
        });
    // Must stay last: it ends in VersControles, which uses every control made above.
    LitOptions();
}

// Reading and saving both take the path from here, so they work on the same file.
std::string TFenetreOptions::Chemin() { return of::kFichierReglages; }

void TFenetreOptions::LitOptions() {
    plateforme::FichierIni ini(Chemin());
    of::LitReglages(ini, Reglages);
    // Reading the settings can leave the file object modified; it is written back in that case and
    // left alone otherwise.
    if (ini.Modifie()) ini.Enregistre();
    VersControles();
}

void TFenetreOptions::Enregistrer() {
    // Comes first because EcritReglages writes Reglages, which has to hold what the controls show.
    DepuisControles();
    plateforme::FichierIni ini(Chemin());
    of::EcritReglages(ini, Reglages);
    if (!ini.Enregistre())
        plateforme::qt::AfficheMessage(this, QString::fromUtf8("Les options n'ont pas pu être enregistrées."));
    // The callback may be unset, hence the test. It runs after a failed write too, with Reglages
    // already holding the new choices.
    if (SurEnregistrement) SurEnregistrement();
}

void TFenetreOptions::VersControles() {
    const of::ReglagesOrmaquine& r = Reglages;
    OptionMemoCoord->setChecked(r.memoCoord);
    // Qt refuses to untick the ticked button of an exclusive group directly, so a false here may
    // do nothing at first; the one call with true then unticks the old choice.
    OptionOngletDefautRapide->setChecked(r.ongletDefaut == of::OngletDefaut::Rapide);
    OptionOngletDefautRecherche->setChecked(r.ongletDefaut == of::OngletDefaut::Recherche);
    OptionOngletDefautRequete->setChecked(r.ongletDefaut == of::OngletDefaut::Requete);
    OptionPlusNLettresMax->setChecked(r.plusNLettresMax);
    // Derived from the same setting as the line above, so exactly one of the pair is asked to be
    // ticked.
    OptionPlusNLettresProfondeur->setChecked(!r.plusNLettresMax);
    ComboPlusNLettresMax->setCurrentIndex(r.comboPlusNLettresMax);
    ComboPlusNLettresProfondeur->setCurrentIndex(r.comboPlusNLettresProfondeur);
    OptionMotLePlusLongProfondeur->setChecked(r.motLePlusLongProfondeur);
    ComboMotLePlusLongProfondeur->setCurrentIndex(r.comboMotLePlusLongProfondeur);
    OptionRechercheAvance->setChecked(r.rechercheAvancee);
    OptionRecDefEntier->setChecked(r.recDefEntier);
    OptionRecDefAccents->setChecked(r.recDefAccents);
    // The five values are copied out before any box is touched, in the index order of Colonnes.
    const bool cols[5] = {r.colMot, r.colLg, r.colTirage, r.colEntree, r.colDef};
    for (size_t i = 0; i < 5; ++i) {
        // Without the blocker, unticking a box would run the column check in the middle of this
        // copy: DepuisControles would overwrite Reglages with controls not yet updated, and the
        // message could appear while the settings load. The blocker ends with each turn of the
        // loop, so later clicks are checked as usual.
        const QSignalBlocker b(Colonnes[i]);
        Colonnes[i]->setChecked(cols[i]);
    }
    OptionRepDefPho->setChecked(r.repDefPho);
    OptionRegrouperAuto->setChecked(r.regrouperAuto);
    OptionEtoileLXD8->setChecked(r.etoileLXD8);
    OptionGestionRamMin->setChecked(r.gestionRamMin);
}

// The mirror of VersControles: it reads every control into Reglages and writes nothing to disk.
void TFenetreOptions::DepuisControles() {
    of::ReglagesOrmaquine& r = Reglages;
    r.memoCoord = OptionMemoCoord->isChecked();
    // The quick tab is the fallback: it is chosen when neither of the other two buttons is ticked.
    r.ongletDefaut = OptionOngletDefautRecherche->isChecked() ? of::OngletDefaut::Recherche
                     : OptionOngletDefautRequete->isChecked() ? of::OngletDefaut::Requete
                                                              : of::OngletDefaut::Rapide;
    // Both radio states are stored, though VersControles sets the pair from plusNLettresMax alone.
    r.plusNLettresMax = OptionPlusNLettresMax->isChecked();
    r.plusNLettresProfondeur = OptionPlusNLettresProfondeur->isChecked();
    r.comboPlusNLettresMax = ComboPlusNLettresMax->currentIndex();
    r.comboPlusNLettresProfondeur = ComboPlusNLettresProfondeur->currentIndex();
    r.motLePlusLongProfondeur = OptionMotLePlusLongProfondeur->isChecked();
    r.comboMotLePlusLongProfondeur = ComboMotLePlusLongProfondeur->currentIndex();
    r.rechercheAvancee = OptionRechercheAvance->isChecked();
    r.recDefEntier = OptionRecDefEntier->isChecked();
    r.recDefAccents = OptionRecDefAccents->isChecked();
    // Indexes 0 to 4 follow the order in which the constructor filled Colonnes; a swap here would
    // save one column's choice under another.
    r.colMot = Colonnes[0]->isChecked();
    r.colLg = Colonnes[1]->isChecked();
    r.colTirage = Colonnes[2]->isChecked();
    r.colEntree = Colonnes[3]->isChecked();
    r.colDef = Colonnes[4]->isChecked();
    r.repDefPho = OptionRepDefPho->isChecked();
    r.regrouperAuto = OptionRegrouperAuto->isChecked();
    r.etoileLXD8 = OptionEtoileLXD8->isChecked();
    r.gestionRamMin = OptionGestionRamMin->isChecked();
}
