// Rich text as plain text: the launcher's update notes and the update tool's history file.
#include <gtest/gtest.h>

#include <string>

#include "plateforme/cp1252.h"
#include "plateforme/rtf.h"

namespace {

using plateforme::TexteRtf;

TEST(Rtf, TexteDUnDocument) {
    const std::string rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
        "{\\colortbl ;\\red255\\green0\\blue0;}{\\*\\generator Msftedit 5.41;}"
        "\\viewkind4\\uc1\\pard\\b Nouveaut\\'e9s de la version 7.2\\b0\\par\r\n"
        "\\tab Liste \\u8220?LXD\\u8221? mise \\'e0 jour\\line {\\i Pelorn} corrig\\'e9.\\par\n"
        "{\\*\\unknowndest cach\\'e9}{\\pict\\wmetafile8 0102ff}Fin \\{ok\\} \\\\}";
    EXPECT_EQ(TexteRtf(rtf), "Nouveautés de la version 7.2\n\tListe “LXD” mise à jour\nPelorn corrigé.\nFin {ok} \\");
    EXPECT_EQ(TexteRtf("{\\rtf1{\\*\\generator x;}{\\colortbl;\\red0;}\\pard a\\tab b\\par\\u233?t\\'e9{\\b  gras}\\}}"),
              "a\tb\n\xC3\xA9t\xC3\xA9 gras}");
    EXPECT_EQ(TexteRtf("{\\rtf1 un\\sect deux\\page trois}"), "un\ndeux\ntrois");
}

TEST(Rtf, TextesSimplesEtDocumentsAbimes) {
    struct Cas {
        std::string entree;
        std::string sortie;
    };
    const Cas cas[] = {
        {"Notes en UTF-8 : été\r\nfin", "Notes en UTF-8 : été\nfin"},
        {"Notes en Windows-1252 : \xE9t\xE9\rfin", "Notes en Windows-1252 : été\nfin"},  // lone CR: a line end
        {"<b>balise</b>", "<b>balise</b>"},  // shown as it is, never interpreted
        {"{\\rtf1 tronqu\\'e", "tronqu"},
        {"{\\rtf1 {{{{ \\'zz \\", "  "},
        {"{\\rtf1 \\'4}x", "x"},  // a brace ends a damaged escape and keeps its meaning
        {"{\\rtf1 }}}}{{{ a\\", " a"},
        {"{\\rtf1 \\u-4064?x \\u99999999?y \\u55357?z}", "\xEF\x80\xA0x \xEF\xBF\xBDy \xEF\xBF\xBDz"},
        {"{\\rtf1 \\uc2\\u233\\'e9\\'e9 fin}", "é fin"},
    };
    for (const auto& c : cas) {
        const std::string t = TexteRtf(c.entree);
        EXPECT_TRUE(plateforme::EstUtf8Valide(t)) << c.entree;
        EXPECT_EQ(t, c.sortie) << c.entree;
    }
}

}  // namespace
