// The saved-games list: name checks and repairs (never over an existing file), refusals,
// unreadable files, the current game and its series left out, filters, sort and trash.
#include <sys/stat.h>
#include <utime.h>

#include <filesystem>

#include "arbitrage/fichiers/parties_sauvees.h"
#include "plateforme/fichiers.h"
#include "tests/arbitrage/fichiers/aides_fichiers.h"

using namespace essais_fichiers;

// Builds small folders of saved games and checks what the list does with them. Each test writes
// files through the fixture, scans the folder with ScanneParties, then passes the resulting rows
// to the functions that show, open, filter or delete them. A scan reads the disk as it stands and
// can rename files in it, so files, dates and styles have to be in place before it runs. Rows keep
// their content after later changes on disk, which lets a test delete from an earlier scan.
// Deletions are checked by the returned count and by the content of the trash.
class PartiesSauvees : public DossierProgramme {
protected:
    // Joins name and extension in row order, so one comparison checks which games are listed and
    // how they are sorted.
    std::vector<std::string> Noms(const ResultatScan& r) const {
        std::vector<std::string> n;
        for (const auto& l : r.lignes) n.push_back(l.nom + "." + l.extension);
        return n;
    }
    // Sets the access and modification times to t, in seconds. Writing a file resets its
    // modification time, so call this after EcritJeu and before the scan.
    void Date(const std::string& relatif, time_t t) const {
        struct utimbuf u{t, t};
        ::utime(Chemin(relatif).c_str(), &u);
    }
};

TEST_F(PartiesSauvees, ControlesDesNomsALOuverture) {
    const auto club = Jeu(TypePartie::Club, 3);
    // The game itself holds series number 3 whatever file it is written to. "Serie (N°2)" is still
    // listed below, so the number checked is the one in the file name.
    auto trap = Jeu(TypePartie::Trap, 2, 3);
    EcritJeu("Parties/Club A.CLP", *club);
    EcritJeu("Parties/Nom.avec.point.CLP", *club);
    EcritJeu("Parties/Trap (No3).TRP", *trap);
    EcritJeu("Parties/Trap (N°7).TRP", *trap);
    EcritJeu("Parties/Trap (N°0).TRP", *trap);
    EcritJeu("Parties/Mauvais.TRP", *trap);
    // A Club game under the PAP extension: readable, but refused because extension and game type
    // disagree.
    EcritJeu("Parties/Club B.PAP", *club);
    EcritJeu("Parties/Serie (No2).TRP", *trap);
    EcritJeu("Parties/Serie (N°2).TRP", *trap);
    EcritOctets("Parties/Casse.CLP", {1, 2, 3});
    EcritOctets("Parties/Notes.txt", {1});
    EcritJeu("Parties/Courante.CLP", *club);

    // Of the twelve files written, four are listed and five give a message. The current game, the
    // three-byte Casse.CLP and Notes.txt are left out without a word.
    const auto r = ScanneParties(dossier, Navigateur::Ouvre, Chemin("Parties/Courante.CLP"), TypePartie::Club);
    EXPECT_EQ(Noms(r), (std::vector<std::string>{"Club A.CLP", "Nom.avec.point.CLP", "Serie (N°2).TRP", "Trap (N°3).TRP"}));
    // The repair of "No" into "N°" is made on disk as well as in the row, so that the row's path
    // opens a real file.
    EXPECT_TRUE(Existe("Parties/Trap (N°3).TRP"));
    EXPECT_FALSE(Existe("Parties/Trap (No3).TRP"));
    // The repair never renames over an existing file: both stay.
    EXPECT_TRUE(Existe("Parties/Serie (No2).TRP"));
    const std::string fin = "Elle n'apparaîtra pas dans la liste des parties disponibles\n\r\r\r"
                            "Évitez de renommer les parties depuis le gestionnaire de fichiers\n\r"
                            "utilisez le fonction «Fichier/Enregistrer sous...» de Kalimbor 7";
    // The order counts, since whole vectors are compared: messages come sorted by file name, not
    // in the order the files were written.
    const std::vector<std::string> attendus = {
        "La partie «Club B.PAP» ne porte pas une extension correcte\n\r" + fin,
        "La partie «Mauvais» ne porte pas un nom de TRAP correct\n\r" + fin,
        "La partie «Serie (No2)» ne peut pas prendre le nom «Serie (N°2)» : un fichier de ce nom existe déjà.\n\r"
        "Elle n'apparaîtra pas dans la liste des parties disponibles",
        "La partie «Trap (N°0)» ne porte pas un nom de TRAP correct\n\r(Le numéro de partie doit être compris en 1 et 5)\n\r" + fin,
        "La partie «Trap (N°7)» ne porte pas un nom de TRAP correct\n\r(Le numéro de partie doit être compris en 1 et 5)\n\r" + fin,
    };
    EXPECT_EQ(r.messages, attendus);
    const auto& a = r.lignes[0];
    EXPECT_EQ(Cellules(a)[2], "Club");
    EXPECT_EQ(Cellules(a)[3], "Normale");
    EXPECT_EQ(Cellules(a)[4], "LXD8 Complet.dwl");
    EXPECT_EQ(Cellules(a)[5], "33");  // 10 + 11 + 12
    EXPECT_EQ(Cellules(a)[6], "3");
    EXPECT_EQ(CheminOuverture(r.lignes[1]), "Parties/Nom.avec.point.CLP");
    EXPECT_EQ(CheminOuverture(r.lignes[3]), "Parties/Trap (N°3).TRP");
    EXPECT_EQ(SupprimeLigne(dossier, r.lignes[1], false), 1);
    EXPECT_EQ(Corbeille(), std::vector<std::string>{"Nom.avec.point.CLP"});
}

// The same folder seen by both modes. Purge lists unreadable files and leaves out the whole series
// of the current game; Ouvre leaves out unreadable files and, of the series, only the current
// game.
TEST_F(PartiesSauvees, SerieOuverteEtFichiersIllisiblesALaSuppression) {
    for (int k = 1; k <= 5; ++k) EcritJeu("Parties/Tour (N°" + std::to_string(k) + ").TRP", *Jeu(TypePartie::Trap, k, k));
    EcritOctets("Parties/Casse.CLP", {1, 2, 3});
    // A file far larger than memory (sparse), left in the folder: listed as unreadable, never
    // read into memory.
    EcritOctets("Parties/Enorme.CLP", ImagePartie(*Jeu(TypePartie::Club, 2)));
    // The content starts as a valid game, so only the size, 2^41 bytes, can make this file
    // unreadable.
    std::filesystem::resize_file(Chemin("Parties/Enorme.CLP"), uint64_t{1} << 41);
    const std::string courante = Chemin("Parties/Tour (N°2).TRP");
    const auto purge = ScanneParties(dossier, Navigateur::Purge, courante, TypePartie::Trap);
    EXPECT_EQ(Noms(purge), (std::vector<std::string>{"Casse.CLP", "Enorme.CLP"}));
    for (const auto& ligne : purge.lignes) {
        EXPECT_FALSE(ligne.lisible);
        // Three bytes hold no game, yet the row of Casse.CLP must still show a type.
        EXPECT_EQ(Cellules(ligne)[2], "Club");
        EXPECT_EQ(Cellules(ligne)[4], "(illisible)");
    }
    // The rows in purge are not affected: lignes[0] is still Casse.CLP and is deleted further
    // down.
    std::filesystem::remove(Chemin("Parties/Enorme.CLP"));
    const auto ouvre = ScanneParties(dossier, Navigateur::Ouvre, courante, TypePartie::Trap);
    EXPECT_EQ(Noms(ouvre), (std::vector<std::string>{"Tour (N°1).TRP", "Tour (N°3).TRP", "Tour (N°4).TRP", "Tour (N°5).TRP"}));

    // A TRAP row sends its whole series to the trash, a plain row its own file.
    EcritJeu("Parties/Tour (N°1)x.TRP", *Jeu(TypePartie::Trap, 1, 1));
    // Row 1 is game 3, and true asks for its series. The count is 5 because game 2, the current
    // one missing from the list, goes too, while "Tour (N°1)x" does not belong to the series.
    EXPECT_EQ(SupprimeLigne(dossier, ouvre.lignes[1], true), 5);
    EXPECT_EQ(SupprimeLigne(dossier, purge.lignes[0], false), 1);
    EXPECT_EQ(Corbeille().size(), 6u);  // five series games and the unreadable file
    EXPECT_TRUE(Existe("Parties/Tour (N°1)x.TRP"));
    // A series name holding wildcard characters sends only its own series.
    EcritJeu("Parties/Open [*] (N°1).TRP", *Jeu(TypePartie::Trap, 1, 1));
    // With * read as a wildcard, this name would match "Open [*]" as well and the count below
    // would be 3 instead of 2.
    EcritJeu("Parties/Open [x] (N°1).TRP", *Jeu(TypePartie::Trap, 1, 1));
    EcritJeu("Parties/Open [*] (N°2).TRP", *Jeu(TypePartie::Trap, 1, 2));
    // A row made by hand: the name and the extension are enough for SupprimeLigne to find the
    // series.
    LignePartie etoile;
    etoile.nom = "Open [*] (N°1)";
    etoile.extension = "TRP";
    EXPECT_EQ(SupprimeLigne(dossier, etoile, true), 2);
    EXPECT_TRUE(Existe("Parties/Open [x] (N°1).TRP"));
    EXPECT_EQ(MessagePurge(1), "La partie purgée se trouve dans la corbeille\n\rVous pouvez la restaurer depuis la corbeille du bureau.");
    EXPECT_EQ(MessagePurge(6), "Les parties purgées se trouvent dans la corbeille\n\rVous pouvez les restaurer depuis la corbeille du bureau.");
    EXPECT_EQ(MessagePurge(0), "");
}

TEST_F(PartiesSauvees, NomEcritSousWindows) {
    // A game copied from a Windows disk keeps its name in Windows-1252 bytes: the list names it
    // in UTF-8, and that name leads to its file (to open it, save it, send it to the trash).
    const auto club = Jeu(TypePartie::Club, 2);
    // The literal is cut after \xE9 because a hexadecimal escape takes every hex digit that
    // follows, and the "a" of "ance" is one.
    EcritJeu("Parties/Vieille S\xE9" "ance.CLP", *club);
    const auto r = ScanneParties(dossier, Navigateur::Ouvre, "", TypePartie::Club);
    ASSERT_EQ(Noms(r), std::vector<std::string>{"Vieille Séance.CLP"});
    EXPECT_TRUE(r.lignes[0].lisible);
    EXPECT_EQ(CheminOuverture(r.lignes[0]), "Parties/Vieille Séance.CLP");
    Partie relue;
    // LitFichier gets the path through ResoutChemin, which leads from the UTF-8 name in the row to
    // the name the file has on disk.
    EXPECT_EQ(relue.LitFichier(plateforme::ResoutChemin(Chemin(CheminOuverture(r.lignes[0]))).c_str()), kPartieLue);
    // The current game under that name is left out of the list, as any current game.
    EXPECT_TRUE(ScanneParties(dossier, Navigateur::Ouvre, Chemin("Parties/Vieille Séance.CLP"), TypePartie::Club).lignes.empty());
    EXPECT_EQ(SupprimeLigne(dossier, r.lignes[0], false), 1);
    // Checked under the original bytes, to show that deleting by the UTF-8 name reached this very
    // file.
    EXPECT_FALSE(Existe("Parties/Vieille S\xE9" "ance.CLP"));
}

TEST_F(PartiesSauvees, FiltresEtTri) {
    // The variables do not follow the file names: a is saved as b.CLP, b as A.PAP and c as c.CLP.
    auto a = Jeu(TypePartie::Club, 3), b = Jeu(TypePartie::Pap, 5), c = Jeu(TypePartie::Club, 1);
    // Set before c is written, as the scan takes the style from the file.
    c->regles.style = StylePartie::Joker;
    EcritJeu("Parties/b.CLP", *a);
    EcritJeu("Parties/A.PAP", *b);
    EcritJeu("Parties/c.CLP", *c);
    Date("Parties/b.CLP", 3000);
    Date("Parties/A.PAP", 1000);
    Date("Parties/c.CLP", 2000);
    const auto r = ScanneParties(dossier, Navigateur::Ouvre, "", TypePartie::Club);
    // The names are one letter long, so the joined string reads as the row order.
    auto noms = [](const std::vector<const LignePartie*>& v) {
        std::string s;
        for (const auto* l : v) s += l->nom;
        return s;
    };
    Filtres f;
    EXPECT_EQ(noms(LignesAffichees(r.lignes, f)), "Abc") << "names without regard to case";
    EXPECT_EQ(LigneTri(f), "Tri actuel : CROISSANT sur le NOM de la partie.");
    // The first click on the date column sorts upwards: A at 1000, c at 2000, b at 3000. The
    // second click on the same column reverses it.
    CliqueColonne(f, 1);
    EXPECT_EQ(noms(LignesAffichees(r.lignes, f)), "Acb");
    CliqueColonne(f, 1);
    EXPECT_EQ(noms(LignesAffichees(r.lignes, f)), "bcA");
    EXPECT_EQ(LigneTri(f), "Tri actuel : DÉCROISSANT sur la DATE de la partie.");
    CliqueColonne(f, 6);
    EXPECT_EQ(noms(LignesAffichees(r.lignes, f)), "Abc") << "moves 5, 3, 1 descending";
    f.type = 2;
    EXPECT_EQ(noms(LignesAffichees(r.lignes, f)), "bc");
    // Filters add up: type 2 keeps the Club games b and c, and style 1 then keeps c, the Joker
    // game.
    f.style = 1;
    EXPECT_EQ(noms(LignesAffichees(r.lignes, f)), "c");
    // The style filter is still on, and its one match is a Club game, so changing the type leaves
    // nothing.
    f.type = 3;
    EXPECT_EQ(noms(LignesAffichees(r.lignes, f)), "");
}
