// The trainer's own-drawn lists and trees: what each row draws comes from the logic's decisions
// (pelorn/recherche/listes_dessinees.h); the delegates only turn them into faces and colours.
#include "pelorn/entrainement/fenetres/dessin_listes.h"

#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <functional>

#include "pelorn/recherche/listes_dessinees.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/textes.h"

using namespace pelorn;

namespace {

QColor Couleur(Rgb c) { return QColor(c.r, c.g, c.b); }

// The base look of a control: face, character height, ink and background.
void Habille(QAbstractItemView* v, ListeDessinee genre) {
    const Apparence a = ApparenceDe(genre);
    QFont f = plateforme::qt::PoliceSuite(QString::fromLatin1(a.face));
    f.setPixelSize(a.pixels);
    v->setFont(f);
    QPalette p = v->palette();
    p.setColor(QPalette::Text, Couleur(a.encre));
    p.setColor(QPalette::Base, Couleur(a.fond));
    v->setPalette(p);
}

// Trees: only the weight of the node's font; the tree draws the node.
class DelegueArbre : public QStyledItemDelegate {
public:
    DelegueArbre(QObject* parent, MotDeLigne mot, TestGras gras)
        : QStyledItemDelegate(parent), mot_(std::move(mot)), gras_(std::move(gras)) {}

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override {
        QStyledItemDelegate::initStyleOption(o, i);
        o->font.setBold(gras_(mot_(o->text)));
    }

private:
    MotDeLigne mot_;
    TestGras gras_;
};

// Lists: the item's rectangle filled with the list's background (or the selection's), then its
// text at an offset, one piece at a time so that face and colour can change between pieces.
class DelegueListe : public QStyledItemDelegate {
public:
    DelegueListe(QObject* parent, ListeDessinee genre) : QStyledItemDelegate(parent), apparence_(ApparenceDe(genre)) {}

    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        QSize s = QStyledItemDelegate::sizeHint(o, i);
        s.setHeight(apparence_.hauteurLigne);
        return s;
    }

    void paint(QPainter* g, const QStyleOptionViewItem& option, const QModelIndex& i) const override {
        QStyleOptionViewItem o(option);
        initStyleOption(&o, i);
        const bool choisi = o.state & QStyle::State_Selected;
        g->save();
        g->fillRect(o.rect, choisi ? o.palette.highlight() : o.palette.base());
        g->setClipRect(o.rect);
        Dessine(*g, o, choisi ? o.palette.color(QPalette::HighlightedText) : o.palette.color(QPalette::Text), i);
        g->restore();
    }

protected:
    virtual void Dessine(QPainter& g, const QStyleOptionViewItem& o, const QColor& encre, const QModelIndex& i) const = 0;
    Apparence apparence_;
};

// The research tab's word lists: a new word in bold.
class DelegueMots : public DelegueListe {
public:
    DelegueMots(QObject* parent, ListeDessinee genre, TestGras gras) : DelegueListe(parent, genre), gras_(std::move(gras)) {}

protected:
    void Dessine(QPainter& g, const QStyleOptionViewItem& o, const QColor& encre, const QModelIndex&) const override {
        QFont f = o.font;
        f.setBold(gras_(plateforme::qt::VersCp1252(o.text)));
        g.setFont(f);
        g.setPen(encre);
        g.drawText(QPoint(o.rect.left() + apparence_.dx, o.rect.top() + apparence_.dy + QFontMetrics(f).ascent()), o.text);
    }

private:
    TestGras gras_;
};

// The cousins of the hovered solution: the letters it shares in navy, the other one in red.
class DelegueCousins : public DelegueListe {
public:
    DelegueCousins(QObject* parent, TestGras gras, std::function<std::string()> survole, std::function<int()> longueur)
        : DelegueListe(parent, ListeDessinee::ListCousins), gras_(std::move(gras)), survole_(std::move(survole)),
          longueur_(std::move(longueur)) {}

protected:
    void Dessine(QPainter& g, const QStyleOptionViewItem& o, const QColor&, const QModelIndex&) const override {
        const std::string mot = plateforme::qt::VersCp1252(o.text);
        QFont f = o.font;
        f.setBold(gras_(mot));
        g.setFont(f);
        const QFontMetrics fm(f);
        const std::vector<bool> rouges = LettresDifferentes(mot, survole_(), longueur_());
        int x = o.rect.left() + apparence_.dx;
        for (size_t k = 0; k < rouges.size(); ++k) {
            const QString lettre = o.text.mid(static_cast<qsizetype>(k), 1);
            g.setPen(Couleur(rouges[k] ? kRouge : kMarine));
            g.drawText(QPoint(x, o.rect.top() + apparence_.dy + fm.ascent()), lettre);
            x += fm.horizontalAdvance(lettre);
        }
    }

private:
    TestGras gras_;
    std::function<std::string()> survole_;
    std::function<int()> longueur_;
};

// The definition strip: the markup of the line read by the logic, one character a call.
class DelegueDefinition : public DelegueListe {
public:
    explicit DelegueDefinition(QObject* parent) : DelegueListe(parent, ListeDessinee::ListDef) {}

protected:
    void Dessine(QPainter& g, const QStyleOptionViewItem& o, const QColor&, const QModelIndex& i) const override {
        const QVariant encre = i.data(Qt::ForegroundRole);
        const bool nouvelle = encre.isValid() && encre.value<QBrush>().color() == Qt::red;
        int x = o.rect.left() + apparence_.dx;
        for (const CaractereDessine& c : CaracteresDefinition(plateforme::qt::VersCp1252(o.text), nouvelle)) {
            QFont f = o.font;
            QString texte = plateforme::qt::DepuisCp1252(std::string(1, c.c));
            switch (c.face) {
                case FaceDefinition::Liste: break;
                case FaceDefinition::StoneSans:
                    f = plateforme::qt::PoliceSuite(QStringLiteral("ITC Stone Sans Std Medium"));
                    break;
                case FaceDefinition::Leawood:
                    f = plateforme::qt::PoliceSuite(QStringLiteral("ITC Leawood Std Book"));
                    break;
                case FaceDefinition::Wingdings3:
                    // The symbol font's arrow, as its Unicode character.
                    f = plateforme::qt::PoliceSuite(o.font.family());
                    texte = QString(QChar(0x25BA));
                    break;
            }
            if (c.points > 0) f.setPointSize(c.points);
            f.setBold(c.gras);
            f.setItalic(c.italique);
            g.setFont(f);
            g.setPen(Couleur(c.rouge ? kRouge : kMarine));
            const QFontMetrics fm(f);
            // The offset is that of the character's top; the text is drawn on its base line.
            g.drawText(QPoint(x, o.rect.top() + c.y + fm.ascent()), texte);
            x += fm.horizontalAdvance(texte);
        }
    }
};

}  // namespace

int pelorn::LongueurPremierMot(QTreeWidget* t) {
    if (t->topLevelItemCount() == 0) return 0;
    const QString s = t->topLevelItem(0)->text(0);
    const qsizetype plus = s.indexOf(QStringLiteral(" +"));
    return static_cast<int>(plus < 0 ? s.size() : plus);
}

int pelorn::LongueurDernierMot(QTreeWidget* t) {
    if (t->topLevelItemCount() == 0) return 0;
    const QString s = t->topLevelItem(0)->text(0).trimmed();
    return static_cast<int>(s.size() - s.lastIndexOf(QLatin1Char(' ')) - 1);
}

int pelorn::LargeurPourSesMots(QTreeWidget* t) {
    QFont gras = t->font();
    gras.setBold(true);
    const QFontMetrics fm(gras);
    int lignes = 0;
    std::function<void(QTreeWidgetItem*, int)> mesure = [&](QTreeWidgetItem* i, int profondeur) {
        lignes = std::max(lignes, t->indentation() * (profondeur + (t->rootIsDecorated() ? 1 : 0)) + fm.horizontalAdvance(i->text(0)));
        for (int k = 0; k < i->childCount(); ++k) mesure(i->child(k), profondeur + 1);
    };
    for (int k = 0; k < t->topLevelItemCount(); ++k) mesure(t->topLevelItem(k), 0);
    // The item's own margins, the frame and the vertical scroll bar come on top of the text.
    return lignes == 0 ? 0 : lignes + 12 + 2 * t->frameWidth() + t->verticalScrollBar()->sizeHint().width();
}

void pelorn::DessineArbre(QTreeWidget* t, ListeDessinee genre, MotDeLigne mot, TestGras gras) {
    Habille(t, genre);
    // Lines are never cut short: a narrow tree scrolls sideways.
    t->header()->setStretchLastSection(false);
    t->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    t->setItemDelegate(new DelegueArbre(t, std::move(mot), std::move(gras)));
}

void pelorn::DessineListe(QListWidget* l, ListeDessinee genre, TestGras gras) {
    Habille(l, genre);
    l->setItemDelegate(new DelegueMots(l, genre, std::move(gras)));
}

void pelorn::DessineDefinitions(QListWidget* l) {
    Habille(l, ListeDessinee::ListDef);
    l->setItemDelegate(new DelegueDefinition(l));
}

void pelorn::DessineCousins(QListWidget* l, TestGras gras, std::function<std::string()> survole,
                            std::function<int()> longueur) {
    Habille(l, ListeDessinee::ListCousins);
    l->setItemDelegate(new DelegueCousins(l, std::move(gras), std::move(survole), std::move(longueur)));
}

void pelorn::RameneArbre(QTreeWidget* t, bool deroule) {
    if (t->topLevelItemCount() > 0) t->scrollToItem(t->topLevelItem(0), QAbstractItemView::PositionAtTop);
    t->horizontalScrollBar()->setValue(0);
    if (deroule) t->expandAll();
    else t->collapseAll();
    const QSignalBlocker bloque(t);
    t->clearSelection();
    t->setCurrentItem(nullptr);
}
