#pragma once
// Painting of the trainer's word lists and trees: the base look of each control and the item
// delegates that draw what the logic decides (bold new words, a cousin's differing letter in
// red, the faces of the definition strip).
class QTreeWidget;

namespace pelorn {

// Letters of the word that opens the first node of a tree (an origin: the text before " +"),
// and of the word that ends it (a descendant).
int LongueurPremierMot(QTreeWidget* t);
int LongueurDernierMot(QTreeWidget* t);

}  // namespace pelorn
