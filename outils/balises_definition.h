#pragma once
// The mark-up of a definition text (Windows-1252 bytes), read once for every reader: '*' bold
// stretches, '+' italic stretches, '#' the next character large, '^' the next character raised,
// '|' a large bold I, '>' an arrow before a cross-referenced word. Every other byte is text.
#include <string_view>

namespace definitions {

enum class Balise { Caractere, Gras, Italique, Lettrine, Exposant, Barre, Fleche };

inline Balise BaliseDe(char octet) {
    switch (octet) {
        case '*': return Balise::Gras;
        case '+': return Balise::Italique;
        case '#': return Balise::Lettrine;
        case '^': return Balise::Exposant;
        case '|': return Balise::Barre;
        case '>': return Balise::Fleche;
        default: return Balise::Caractere;
    }
}

}  // namespace definitions
