/*
 * Builds the options dialog page by page and carries the settings between the ini file, the
 * Reglages record and the controls. LitOptions goes from file to record to controls, Enregistrer
 * goes the other way, and reject puts record and controls back. EnService holds the settings last
 * read by LitOptions or confirmed by Enregistrer, and EcritureEchouee tells reject whether to go
 * back to it or to the file. Some boxes act before any save: they copy the controls into Reglages
 * and call SurChangement, so a cancel has to undo and announce that too.
 */
#include "ormaquine/recherche/fenetres/options.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <filesystem>

#include "plateforme/fichiers.h"
#include "plateforme/ini.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/police_suite.h"

namespace rech = ormaquine::recherche;

namespace {

QCheckBox* Case(QWidget* parent, const char* nom, const char* texte) {
    auto* c = new QCheckBox(QString::fromUtf8(texte), parent);
    c->setObjectName(nom);
    return c;
}
// Radio buttons with the same parent exclude one another by Qt's default, so the parent passed
// here also decides the group: two independent choices need two different parents.
QRadioButton* Radio(QWidget* parent, const char* nom, const char* texte) {
    auto* c = new QRadioButton(QString::fromUtf8(texte), parent);
    c->setObjectName(nom);
    return c;
}
// DepuisControles puts the position in items into the settings, not the text, so inserting or
// reordering entries changes what a stored value selects.
QComboBox* Combo(QWidget* parent, const char* nom, const QStringList& items) {
    auto* c = new QComboBox(parent);
    c->setObjectName(nom);
    c->addItems(items);
    return c;
}

// The machine's physical memory from /proc/meminfo: total and available, in bytes.
std::pair<uint64_t, uint64_t> MemoirePhysique() {
    // Both figures stay zero when the file cannot be opened; the constructor guards its division
    // against that.
    QFile f("/proc/meminfo");
    uint64_t total = 0, disponible = 0;
    if (f.open(QIODevice::ReadOnly)) {
        // Files in /proc report a size of zero, so the content is read in one go rather than by
        // testing for the end of the file.
        for (const QByteArray& ligne : f.readAll().split('\n')) {
            const QList<QByteArray> m = ligne.simplified().split(' ');
            // The piece after the last newline is empty and gives a single field; without this
            // test m[1] would be read past the end.
            if (m.size() < 2) continue;
            // The kernel's kB are 1024 bytes. "MemTotal:   16384 kB" simplifies to three fields,
            // and 16384 * 1024 gives 16777216 bytes.
            if (m[0] == "MemTotal:") total = m[1].toULongLong() * 1024;
            if (m[0] == "MemAvailable:") disponible = m[1].toULongLong() * 1024;
        }
    }
    return {total, disponible};
}

QGroupBox* Groupe(QWidget* parent, const char* titre) {
    auto* g = new QGroupBox(QString::fromUtf8(titre), parent);
    // The bold set here passes on to the child widgets through Qt's font inheritance, which is why
    // the controls of a group are wrapped in Normal.
    QFont f = g->font();
    f.setBold(true);
    g->setFont(f);
    return g;
}

// A group's children keep the regular weight of the window.
template <class W>
W* Normal(W* w) {
    // Starts from the font the control has inherited, so the family and pixel size stay those of
    // the dialog. Setting the weight explicitly makes it the control's own, and the group's bold
    // no longer reaches it.
    QFont f = w->font();
    f.setBold(false);
    w->setFont(f);
    return w;
}

}  // namespace

TFenetreOptions::TFenetreOptions(QWidget* parent) : QDialog(parent) {
    setObjectName("FenetreOptions");
    setWindowTitle(QString::fromUtf8("Options de Ormaquine"));
    setMinimumSize(541, 421);
    QFont police = plateforme::qt::PoliceSuite("Arial");
    police.setPixelSize(15);
    setFont(police);
    auto* v = new QVBoxLayout(this);
    auto* pages = new QTabWidget(this);
    pages->setObjectName("PageControl1");
    v->addWidget(pages);
    // Adds a page and returns its layout, which the caller fills with groups. The page has no
    // parent until addTab hands it to the tab widget, and the order of the calls fixes the page
    // indexes.
    auto Page = [&](const char* nom, const char* titre) {
        auto* p = new QWidget;
        p->setObjectName(nom);
        pages->addTab(p, QString::fromUtf8(titre));
        auto* l = new QVBoxLayout(p);
        return l;
    };

    // Général
    QVBoxLayout* general = Page("TabSheetGeneral", "Général");
    // The dialog is a temporary parent: adding the group to the page's layout moves it under that
    // page. The other groups built on the dialog go the same way.
    auto* options = Groupe(this, "Options générales de Ormaquine");
    auto* vo = new QVBoxLayout(options);
    auto* onglet = Groupe(options, "Onglet par défaut :");
    auto* ho = new QHBoxLayout(onglet);
    OptionOngletDefautRapide = Normal(Radio(onglet, "OptionOngletDefautRapide", "Rapide"));
    OptionOngletDefautRecherche = Normal(Radio(onglet, "OptionOngletDefautRecherche", "Recherche"));
    OptionOngletDefautRequete = Normal(Radio(onglet, "OptionOngletDefautRequete", "Expert"));
    const char* ongletsHint[3] = {"Rapide", "Recherche", "Expert"};
    QRadioButton* ongletsBoutons[3] = {OptionOngletDefautRapide, OptionOngletDefautRecherche, OptionOngletDefautRequete};
    for (int i = 0; i < 3; ++i) {
        ongletsBoutons[i]->setToolTip(QString::fromUtf8("Cliquez ici pour vous positionner sur l'onglet %1 à chaque lancement de Ormaquine")
                                          .arg(QString::fromUtf8(ongletsHint[i])));
        ho->addWidget(ongletsBoutons[i]);
    }
    vo->addWidget(onglet);
    OptionMemoCoord = Normal(Case(options, "OptionMemoCoord", "Mémoriser la position de la fenêtre en quittant"));
    OptionMemoCoord->setToolTip(QString::fromUtf8(
        "Cochez cette option pour retrouver les mêmes dimensions de la fenêtre au prochain lancement de Ormaquine"));
    vo->addWidget(OptionMemoCoord);
    general->addWidget(options);
    general->addStretch();

    // Rapide
    QVBoxLayout* rapide = Page("TabSheetRapide", "Rapide");
    QStringList plus, prof, profTops;
    // Seven entries for 2 to 8 letters, so index 0 is "+ 2 lettres" and index 3 is "+ 5 lettres".
    // The depth lists start at 1: there index 2 is depth 3.
    for (int i = 2; i <= 8; ++i) plus << QString::fromUtf8("+ %1 lettres").arg(i);
    for (int i = 1; i <= 8; ++i) prof << QString::fromUtf8("Profondeur %1").arg(i);
    profTops << QString::fromUtf8("Profondeur 1 (Tops)") << QString::fromUtf8("Profondeur 2 (+ sous-tops)")
             << QString::fromUtf8("Profondeur 3 (+ sous-sous-tops)");
    // The first three depths have captions of their own; going on from 4 keeps the eight positions
    // of prof, so an index means the same depth in both lists.
    for (int i = 4; i <= 8; ++i) profTops << QString::fromUtf8("Profondeur %1").arg(i);
    auto* plusN = Groupe(this, "+ N lettres");
    auto* gp = new QGridLayout(plusN);
    OptionPlusNLettresMax = Normal(Radio(plusN, "OptionPlusNLettresMax", "Limiter à"));
    ComboPlusNLettresMax = Normal(Combo(plusN, "ComboPlusNLettresMax", plus));
    OptionPlusNLettresProfondeur = Normal(Radio(plusN, "OptionPlusNLettresProfondeur", "Limiter à"));
    ComboPlusNLettresProfondeur = Normal(Combo(plusN, "ComboPlusNLettresProfondeur", prof));
    // With no depth chosen, the lists show the depth they stand for.
    ComboPlusNLettresProfondeur->setPlaceholderText(prof[0]);
    gp->addWidget(OptionPlusNLettresMax, 0, 0);
    gp->addWidget(ComboPlusNLettresMax, 0, 1);
    gp->addWidget(OptionPlusNLettresProfondeur, 1, 0);
    gp->addWidget(ComboPlusNLettresProfondeur, 1, 1);
    rapide->addWidget(plusN);
    auto* long_ = Groupe(this, "Mot le plus long");
    auto* gl = new QGridLayout(long_);
    OptionMotLePlusLongProfondeur = Normal(Case(long_, "OptionMotLePlusLongProfondeur", "Limiter à"));
    ComboMotLePlusLongProfondeur = Normal(Combo(long_, "ComboMotLePlusLongProfondeur", profTops));
    // The unset depth differs between the two lists: index -1 reads as depth 3 here, and as depth
    // 1 in the group above.
    ComboMotLePlusLongProfondeur->setPlaceholderText(profTops[2]);
    gl->addWidget(OptionMotLePlusLongProfondeur, 0, 0);
    gl->addWidget(ComboMotLePlusLongProfondeur, 0, 1);
    rapide->addWidget(long_);
    rapide->addStretch();

    // Recherche
    QVBoxLayout* recherche = Page("TabSheetRecherche", "Recherche");
    auto* mode = Groupe(this, "Mode de recherche par défaut :");
    auto* hm = new QHBoxLayout(mode);
    OptionRechercheSimple = Normal(Radio(mode, "OptionRechercheSimple", "Mode Simple"));
    OptionRechercheAvance = Normal(Radio(mode, "OptionRechercheAvance", "Mode Avancé"));
    hm->addWidget(OptionRechercheSimple);
    hm->addWidget(OptionRechercheAvance);
    recherche->addWidget(mode);
    auto* pendant = Groupe(this, "Pendant une recherche :");
    auto* vp = new QVBoxLayout(pendant);
    OptionEnCoursNbReponses = Normal(Case(pendant, "OptionEnCoursNbReponses", "Afficher le nombre de réponses trouvées"));
    vp->addWidget(OptionEnCoursNbReponses);
    recherche->addWidget(pendant);
    auto* def = Groupe(this, "Recherche sur la définition :");
    auto* vd = new QVBoxLayout(def);
    OptionRecDefEntier = Normal(Case(def, "OptionRecDefEntier", "Recherche sur mot entier"));
    OptionRecDefAccents = Normal(Case(def, "OptionRecDefAccents", "Prendre en compte les accents"));
    vd->addWidget(OptionRecDefEntier);
    vd->addWidget(OptionRecDefAccents);
    recherche->addWidget(def);
    recherche->addStretch();

    // Réponses
    QVBoxLayout* reponses = Page("TabSheetReponses", "Réponses");
    auto* colonnes = Groupe(this, "Colonnes à afficher :");
    auto* vc = new QVBoxLayout(colonnes);
    // This order is the index into Colonnes that VersControles and DepuisControles rely on, so the
    // three must change together. The order on the screen is set apart from it, by the list of
    // indexes in the loop that fills the layout.
    const char* noms[5] = {"OptionAfficherColMot", "OptionAfficherColLg", "OptionAfficherColTirage",
                           "OptionAfficherColEntree", "OptionAfficherColDef"};
    const char* textes[5] = {"Mot", "Longueur", "Tirage", "Entrée", "Définition"};
    // Top to bottom: Mot, Définition, Entrée, Longueur, Tirage.
    for (int i = 0; i < 5; ++i) Colonnes[static_cast<size_t>(i)] = Normal(Case(colonnes, noms[i], textes[i]));
    for (int i : {0, 4, 3, 1, 2}) vc->addWidget(Colonnes[static_cast<size_t>(i)]);
    reponses->addWidget(colonnes);
    auto* pho = Groupe(this, "Phonétique :");
    auto* vph = new QVBoxLayout(pho);
    OptionRepDefPho = Normal(Case(pho, "OptionRepDefPho", "Intégrer la phonétique dans les définitions"));
    OptionRegrouperAuto = Normal(Case(pho, "OptionRegrouperAuto", "Regrouper automatiquement"));
    OptionRegrouperAuto->setToolTip(QString::fromUtf8(
        "Cochez cette option pour que les réponses affichées soient automatiquement regroupées selon leur entrée commune"));
    OptionEtoileLXD8 = Normal(Case(pho, "OptionEtoileLXD8", "Mots LXD 8 suivis d'une étoile *"));
    for (QWidget* w : std::initializer_list<QWidget*>{OptionRepDefPho, OptionRegrouperAuto, OptionEtoileLXD8}) vph->addWidget(w);
    reponses->addWidget(pho);
    reponses->addStretch();

    // Système
    QVBoxLayout* systeme = Page("TabSheetSysteme", "Système");
    auto* ressources = Groupe(this, "Gestion des ressources système :");
    auto* vr = new QVBoxLayout(ressources);
    auto* ram = Groupe(ressources, "Utiliser la mémoire vive disponible :");
    auto* vram = new QVBoxLayout(ram);
    OptionGestionRamMax = Normal(Radio(ram, "OptionGestionRamMax", "au maximum (plus rapide)"));
    OptionGestionRamMin = Normal(Radio(ram, "OptionGestionRamMin", "au minimum (plus lent)"));
    vram->addWidget(OptionGestionRamMax);
    vram->addWidget(OptionGestionRamMin);
    vr->addWidget(ram);
    const auto [total, disponible] = MemoirePhysique();
    // The share of memory in use: with 16 GB in total and 4 GB available, 4 * 100 / 16 = 25 and
    // the load is 75. The division drops the fraction of the available share, so one third
    // available gives 33 and a load of 67. A total of zero gives 0 instead of a division by zero.
    const int charge = total > 0 ? static_cast<int>(100 - disponible * 100 / total) : 0;
    auto* memoire = Normal(new QLabel(QString::fromStdString(rech::TexteMemoire(total, disponible, charge)), ressources));
    memoire->setObjectName("LabelMem");
    vr->addWidget(memoire);
    systeme->addWidget(ressources);
    systeme->addStretch();
    // Pages count from 0 in the order they were added, so 3 is "Réponses".
    pages->setCurrentIndex(3);

    auto* boutons = new QHBoxLayout;
    auto* enregistrer = new QPushButton(QString::fromUtf8("Enregistrer"), this);
    enregistrer->setObjectName("BoutonEnregistrer");
    auto* annuler = new QPushButton(QString::fromUtf8("Annuler"), this);
    annuler->setObjectName("BoutonAnnuler");
    boutons->addStretch();
    boutons->addWidget(enregistrer);
    boutons->addWidget(annuler);
    v->addLayout(boutons);
    // The dialog closes as accepted even when the file could not be written: Enregistrer has
    // already reported it, and the choices stay in service.
    connect(enregistrer, &QPushButton::clicked, this, [this] {
        Enregistrer();
        accept();
    });
    connect(annuler, &QPushButton::clicked, this, &TFenetreOptions::reject);
    // The boxes that the main window shows at once (the phonetics in the definitions, the
    // summary's column and definition-search lines) take effect as they are ticked.
    for (QCheckBox* c : {OptionRepDefPho, OptionRecDefEntier, OptionRecDefAccents, OptionRegrouperAuto})
        connect(c, &QCheckBox::clicked, this, [this] {
            // Qt emits clicked for a user's click but not for setChecked, so VersControles can
            // fill these boxes without coming through here.
            DepuisControles();
            if (SurChangement) SurChangement();
        });
    // Unticking the last displayed column is refused.
    for (QCheckBox* c : Colonnes)
        connect(c, &QCheckBox::toggled, this, [this, c](bool coche) {
            // Unlike clicked, toggled also follows setChecked. The controls are copied first
            // because the test below reads Reglages: if Mot was the last ticked column, colMot
            // must already be false for the refusal to come.
            DepuisControles();
            if (!coche && !rech::AuMoinsUneColonne(Reglages)) {
                plateforme::qt::BoiteMessage(this, QString::fromUtf8("Vous devez garder cochée au moins 1 colonne."),
                                             QString::fromUtf8("Attention"), plateforme::qt::IconeMessage::Avertissement);
                // This raises toggled again, so the handler runs a second time, nested, with coche
                // true: it copies the ticked column back into Reglages and calls SurChangement.
                // The return then avoids a second notice.
                c->setChecked(true);
                return;
            }
            if (SurChangement) SurChangement();
        });
    // Comes last because VersControles writes to the controls, which must exist by then.
    LitOptions();
}

// Qt also calls this for the Escape key and for the closing of the window, so both cancel just as
// the button does.
void TFenetreOptions::reject() {
    // Every kept control back to the settings in service: the file's values (a key the file
    // lacks to its default), or, when the last "Enregistrer" could not write the file, the
    // choice it confirmed, which stays in service until the program ends. The boxes that took
    // effect as they were ticked are undone too. The answer columns, which the file does not
    // keep, stay as the user left them for the rest of the run.
    rech::ReglagesOrmaquine relus = EnService;
    if (!EcritureEchouee) {
        relus = rech::ReglagesOrmaquine{};
        LitFichier(relus);
    }
    // Must come before Reglages is overwritten: the values the file does not keep are taken from
    // there.
    rech::GardeNonConserves(relus, Reglages);
    Reglages = relus;
    VersControles();
    // Refilling the controls gives no notice by itself, since setChecked does not emit clicked and
    // the columns' signals are blocked, so the change is announced here.
    if (SurChangement) SurChangement();
    QDialog::reject();
}

// The file of the current folder, named with that folder, so that a failure to write it says
// where it is, as every failed write of the suite does.
std::string TFenetreOptions::Chemin() {
    std::error_code erreur;
    const std::filesystem::path courant = std::filesystem::current_path(erreur);
    // The bare name still leads to the current folder, as a relative path is resolved there; the
    // folder is just not spelled out in a message.
    if (erreur || courant.empty()) return rech::kFichierReglages;
    return (courant / rech::kFichierReglages).string();
}

void TFenetreOptions::LitFichier(rech::ReglagesOrmaquine& reglages) {
    plateforme::FichierIni ini(Chemin());
    rech::LitReglages(ini, reglages);
    // Written back when the reading left the ini modified; otherwise the file is not touched.
    if (ini.Modifie()) ini.Enregistre();
}

// Neither callback is called here, so a caller that needs the window to follow must see to it.
// Clearing the flag makes a later cancel read the file again.
void TFenetreOptions::LitOptions() {
    LitFichier(Reglages);
    EnService = Reglages;
    EcritureEchouee = false;
    VersControles();
}

void TFenetreOptions::Enregistrer() {
    DepuisControles();
    plateforme::FichierIni ini(Chemin());
    rech::EcritReglages(ini, Reglages);
    // Set before the write and whatever its outcome: after a failure, this is the choice reject
    // goes back to. A later save that succeeds clears the flag.
    EnService = Reglages;
    EcritureEchouee = !ini.Enregistre();
    if (EcritureEchouee)
        plateforme::qt::SignaleEchecEcriture(this, ini.Chemin(), plateforme::DerniereErreurEcriture(),
                                             QString::fromUtf8("Les options choisies restent en service jusqu'à la fin du programme."));
    // Called after a failed write as well, because the choices apply to the running program either
    // way.
    if (SurEnregistrement) SurEnregistrement();
}

void TFenetreOptions::VersControles() {
    const rech::ReglagesOrmaquine& r = Reglages;
    OptionMemoCoord->setChecked(r.memoCoord);
    // Qt ignores setChecked(false) on the checked button of an exclusive group; the old choice
    // goes out when the new one is set to true. From Rapide to Requete, the first call does
    // nothing and the third makes the switch.
    OptionOngletDefautRapide->setChecked(r.ongletDefaut == rech::OngletDefaut::Rapide);
    OptionOngletDefautRecherche->setChecked(r.ongletDefaut == rech::OngletDefaut::Recherche);
    OptionOngletDefautRequete->setChecked(r.ongletDefaut == rech::OngletDefaut::Requete);
    // plusNLettresMax alone decides both buttons; plusNLettresProfondeur is not read here, so it
    // gives way if the two disagree.
    OptionPlusNLettresMax->setChecked(r.plusNLettresMax);
    OptionPlusNLettresProfondeur->setChecked(!r.plusNLettresMax);
    ComboPlusNLettresMax->setCurrentIndex(r.comboPlusNLettresMax);
    ComboPlusNLettresProfondeur->setCurrentIndex(r.comboPlusNLettresProfondeur);
    OptionMotLePlusLongProfondeur->setChecked(r.motLePlusLongProfondeur);
    ComboMotLePlusLongProfondeur->setCurrentIndex(r.comboMotLePlusLongProfondeur);
    OptionRechercheAvance->setChecked(r.rechercheAvancee);
    OptionRechercheSimple->setChecked(!r.rechercheAvancee);
    OptionEnCoursNbReponses->setChecked(r.enCoursNbReponses);
    OptionRecDefEntier->setChecked(r.recDefEntier);
    OptionRecDefAccents->setChecked(r.recDefAccents);
    const bool cols[5] = {r.colMot, r.colLg, r.colTirage, r.colEntree, r.colDef};
    for (size_t i = 0; i < 5; ++i) {
        // Without the blocker, the toggled handler would run in mid-fill. Going from Mot alone to
        // Définition alone, unticking Mot would leave no column and bring up the warning;
        // DepuisControles would also overwrite Reglages, which r refers to, with boxes not yet
        // refilled, such as OptionRepDefPho.
        const QSignalBlocker b(Colonnes[i]);
        Colonnes[i]->setChecked(cols[i]);
    }
    OptionRepDefPho->setChecked(r.repDefPho);
    OptionRegrouperAuto->setChecked(r.regrouperAuto);
    OptionEtoileLXD8->setChecked(r.etoileLXD8);
    OptionGestionRamMin->setChecked(r.gestionRamMin);
    OptionGestionRamMax->setChecked(!r.gestionRamMin);
}

// Copies the whole dialog, not just the control that changed, so a box that acts at once also
// carries the unsaved choices of the other pages into Reglages until a save or a cancel.
void TFenetreOptions::DepuisControles() {
    rech::ReglagesOrmaquine& r = Reglages;
    r.memoCoord = OptionMemoCoord->isChecked();
    // Rapide is also the result when none of the three buttons is checked.
    r.ongletDefaut = OptionOngletDefautRecherche->isChecked() ? rech::OngletDefaut::Recherche
                     : OptionOngletDefautRequete->isChecked() ? rech::OngletDefaut::Requete
                                                              : rech::OngletDefaut::Rapide;
    r.plusNLettresMax = OptionPlusNLettresMax->isChecked();
    r.plusNLettresProfondeur = OptionPlusNLettresProfondeur->isChecked();
    r.comboPlusNLettresMax = ComboPlusNLettresMax->currentIndex();
    // With no depth chosen this is -1, kept as it is, so that VersControles shows the placeholder
    // again.
    r.comboPlusNLettresProfondeur = ComboPlusNLettresProfondeur->currentIndex();
    r.motLePlusLongProfondeur = OptionMotLePlusLongProfondeur->isChecked();
    r.comboMotLePlusLongProfondeur = ComboMotLePlusLongProfondeur->currentIndex();
    r.rechercheAvancee = OptionRechercheAvance->isChecked();
    r.enCoursNbReponses = OptionEnCoursNbReponses->isChecked();
    r.recDefEntier = OptionRecDefEntier->isChecked();
    r.recDefAccents = OptionRecDefAccents->isChecked();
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
