#pragma once
// Painting of the trainer's word lists and trees: the base look of each control and the item
// delegates that draw what the logic decides (bold new words, a cousin's differing letter in
// red, the faces of the definition strip).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pelorn/recherche/listes_dessinees.h"
#include "pelorn/recherche/recherche.h"

class QListWidget;
class QString;
class QTreeWidget;

namespace pelorn {

// Letters of the word that opens the first node of a tree (an origin: the text before " +"),
// and of the word that ends it (a descendant).
int LongueurPremierMot(QTreeWidget* t);
int LongueurDernierMot(QTreeWidget* t);

// The word a line of a tree stands for, and whether a word is drawn in bold.
using MotDeLigne = std::function<std::string(const QString&)>;
using TestGras = std::function<bool(std::string_view)>;

// The step of a level in the training tab's information trees: narrower than the toolkit's, so
// that their words take the room.
inline constexpr int kIndentationInfos = 14;

// A tree or a word list of kind `genre` takes its look and its delegate.
void DessineArbre(QTreeWidget* t, ListeDessinee genre, MotDeLigne mot, TestGras gras);
void DessineListe(QListWidget* l, ListeDessinee genre, TestGras gras);
// The definition strip of the bottom band: its look, and its faces drawn from the mark-up.
void DessineDefinitions(QListWidget* l);
// The cousins of the hovered solution: the word hovered and the draw's length are asked at each
// drawing.
void DessineCousins(QListWidget* l, TestGras gras, std::function<std::string()> survole, std::function<int()> longueur);

// The width a tree needs to show every line it holds, rolled or not (a new word's line in bold),
// without cutting it or scrolling sideways; 0 for an empty tree.
int LargeurPourSesMots(QTreeWidget* t);

// A tree of the logic in a tree view: each group head with its nodes under it.
void RemplitArbre(QTreeWidget* t, const Arbre& a, bool deroule);
// A tree back to its first line, at its left edge, rolled or not, nothing chosen (without a
// signal of the choice going): a hovered solution's lists have just come up.
void RameneArbre(QTreeWidget* t, bool deroule);

}  // namespace pelorn
