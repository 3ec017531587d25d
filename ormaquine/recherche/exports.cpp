/*
 * Saves the answers table as tab-separated text, semicolon CSV or an xlsx workbook, and separately
 * as a plain word list. CompleteNomExport settles the path and format that EcritExport takes. Text
 * formats are built whole in memory and written at once, while EcritClasseur fills a temporary
 * file row by row and then puts it in place of the target. Columns, row limit and cell texts come
 * from the same helpers in the three formats, so they carry the same data. A failed write comes
 * back as a message in the result.
 */
#include "ormaquine/recherche/exports.h"

#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <set>

#include "ormaquine/recherche/reponses.h"
#include "plateforme/cp1252.h"
#include "plateforme/fichiers.h"
#include "plateforme/modules.h"
#include "plateforme/fichiers.h"

namespace ormaquine::recherche {

namespace {

// liste is the value list to ask Reponses::Valeur for; entete is the heading written in the first
// row.
struct ColonneExport {
    int liste;
    std::string_view entete;
};

// The saved columns in display order: DEF and DFS are left out, and so is any key without a
// header of its own.
std::vector<ColonneExport> ColonnesExport(const Reponses& r) {
    std::vector<ColonneExport> v;
    for (const std::string& c : r.Colonnes) {
        if (c == "MOT") v.push_back({kValMot, "MOT"});
        else if (c == "TIR") v.push_back({kValTir, "TIRAGE"});
        else if (c == "LNG") v.push_back({kValLng, "LONGUEUR"});
        else if (c == "APP") v.push_back({kValApp, "APPUI"});
        else if (c == "ENT") v.push_back({kValEnt, "ENTREE"});
        else if (c == "VAR") v.push_back({kValVar, "VARIANTES"});
        else if (c == "NBV") v.push_back({kValNbv, "NB VAR."});
    }
    return v;
}

// ordre may be longer than the grid's limit; rows past kLignesGrilleMax are not saved.
size_t NbLignesExport(const SourceExport& s) { return std::min(s.ordre.size(), static_cast<size_t>(kLignesGrilleMax)); }

// The text of a saved cell.
std::string Cellule(const SourceExport& s, const ColonneExport& c, int32_t ligne) {
    // ligne is an index into the answers, taken from ordre, and not the position on screen.
    const std::string& v = s.reponses.Valeur(c.liste, static_cast<size_t>(ligne));
    // A grouped cell keeps its first word only: "CHAT,CHATS" gives CHAT. Without a comma, find
    // returns npos and substr keeps the whole text.
    if (c.liste == kValMot && s.regrouper) return v.substr(0, v.find(','));
    if (c.liste != kValVar || v.empty()) return v;
    std::string mots;
    size_t debut = 0;
    // VAR holds comma-separated indexes into listeUnion, replaced here by their words. For "3,12",
    // debut goes 0, 2, then 5, which is past the size of 4 and ends the loop. The <= lets an empty
    // field after a final comma be handled too.
    while (debut <= v.size()) {
        size_t fin = v.find(',', debut);
        if (fin == std::string::npos) fin = v.size();
        // from_chars leaves i unchanged when it finds no number, so -1 marks a field without a
        // word. Its comma is still written, which keeps the other words in their places.
        int32_t i = -1;
        std::from_chars(v.data() + debut, v.data() + fin, i);
        if (debut > 0) mots += ',';
        if (s.listeUnion != nullptr && i >= 0 && static_cast<size_t>(i) < s.listeUnion->size())
            mots += (*s.listeUnion)[static_cast<size_t>(i)];
        debut = fin + 1;
    }
    return mots;
}

// A line break inside a cell reaches the file as CR LF, as every line end.
void AjouteTexte(std::string& sortie, std::string_view t) {
    for (char c : t) {
        if (c == '\n') sortie += "\r\n";
        else sortie += c;
    }
}

void AjouteCellule(std::string& sortie, std::string_view t, FormatExport format) {
    // Only CSV quotes, and only cells holding a separator, a quote or a line break: a;b"c becomes
    // "a;b""c". The tabbed format writes such cells without quotes.
    if (format == FormatExport::Csv && t.find_first_of(";\"\r\n") != std::string_view::npos) {
        sortie += '"';
        for (char c : t) {
            if (c == '"') sortie += "\"\"";
            else if (c == '\n') sortie += "\r\n";
            else sortie += c;
        }
        sortie += '"';
        return;
    }
    AjouteTexte(sortie, t);
}

// The write that just failed, in the suite's words; the answers stay in the table.
std::string MessageEcriture(const std::string& chemin) {
    // Reads the error noted last, so this must be called before any other write can note a new
    // one.
    return plateforme::MessageEchecEcriture(chemin, plateforme::DerniereErreurEcriture()) +
           "\nLes réponses restent dans le tableau.";
}

std::string Minuscules(std::string_view t) {
    std::string r(t);
    // Changes A to Z only and leaves accented bytes alone, which is enough for the extensions
    // compared by FinitPar.
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return r;
}

bool FinitPar(std::string_view t, std::string_view fin) {
    // Only t is lowered, so fin must be given in lower case.
    return t.size() >= fin.size() && Minuscules(t.substr(t.size() - fin.size())) == fin;
}

std::string Dossier(std::string_view installation, std::string_view sousDossier) {
    std::string d(installation);
    if (!d.empty() && d.back() != '/') d += '/';
    return d + std::string(sousDossier);
}

// The spreadsheet writer, loaded on the first spreadsheet save: linked to the program, it would be
// mapped and relocated at every start with the encryption library it brings.
struct BibliothequeClasseur {
    // decltype takes each type from the library's header without calling the function, so these
    // pointers create no link dependency.
    decltype(&workbook_new_opt) nouveau = nullptr;
    decltype(&workbook_add_worksheet) ajouteFeuille = nullptr;
    decltype(&worksheet_write_string) ecritTexte = nullptr;
    decltype(&workbook_close) ferme = nullptr;
};

template <class F>
void Symbole(void* bibliotheque, const char* nom, F& f) {
    // The cast trusts the field's type: a name paired with the wrong field would compile and then
    // be called with the wrong signature.
    f = reinterpret_cast<F>(plateforme::SymboleBibliotheque(bibliotheque, nom));
}

const BibliothequeClasseur* Classeurs() {
    // Runs once, at the first call. A failed load is remembered as well, so it is not tried again
    // before the program restarts.
    static const BibliothequeClasseur b = [] {
        BibliothequeClasseur x;
        void* bib = plateforme::ChargeBibliotheque(KB_BIB_XLSXWRITER);
        Symbole(bib, "workbook_new_opt", x.nouveau);
        Symbole(bib, "workbook_add_worksheet", x.ajouteFeuille);
        Symbole(bib, "worksheet_write_string", x.ecritTexte);
        Symbole(bib, "workbook_close", x.ferme);
        return x;
    }();
    // A library lacking one of the four functions counts as absent, so callers need no check for
    // each pointer.
    return b.nouveau != nullptr && b.ajouteFeuille != nullptr && b.ecritTexte != nullptr && b.ferme != nullptr ? &b
                                                                                                                 : nullptr;
}

ResultatExport EcritClasseur(const std::string& chemin, const SourceExport& s, const ProgresExport& progres) {
    ResultatExport r;
    const BibliothequeClasseur* x = Classeurs();
    if (x == nullptr) {
        r.message = std::string("Impossible d'enregistrer au format Excel : la bibliothèque « ") + KB_BIB_XLSXWRITER +
                    " » est introuvable.";
        return r;
    }
    // A temporary file as the platform names its own: hidden, and removed by a later export to
    // the same name when a killed one left it behind.
    const std::optional<std::string> cree = plateforme::CreeTemporaireDe(chemin);
    if (!cree) {
        r.message = MessageEcriture(chemin);
        return r;
    }
    const std::string& temporaire = *cree;
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;  // rows go to disk as they are written
    lxw_workbook* classeur = x->nouveau(temporaire.c_str(), &options);
    lxw_worksheet* feuille = classeur != nullptr ? x->ajouteFeuille(classeur, "Feuil1") : nullptr;
    if (feuille == nullptr) {
        // errno is noted before closing and removing, which may both change it.
        plateforme::NoteEchecEcriture(errno);
        if (classeur != nullptr) x->ferme(classeur);
        std::filesystem::remove(temporaire);
        r.message = MessageEcriture(chemin);
        return r;
    }
    const std::vector<ColonneExport> colonnes = ColonnesExport(s.reponses);
    bool erreur = false;
    // Once erreur is set, the || skips every later write, so the first failure is not hidden by a
    // success after it.
    auto ecrit = [&](lxw_row_t ligne, lxw_col_t colonne, std::string_view texte) {
        erreur = erreur || x->ecritTexte(feuille, ligne, colonne, plateforme::VersUtf8(texte).c_str(), nullptr) != LXW_NO_ERROR;
    };
    // With constant_memory the writer needs rows in rising order, so the headings in row 0 come
    // before the answers, which start at row 1.
    for (size_t c = 0; c < colonnes.size(); ++c) ecrit(0, static_cast<lxw_col_t>(c), colonnes[c].entete);
    const size_t n = NbLignesExport(s);
    for (size_t i = 0; i < n && !erreur; ++i) {
        // Progress is reported at rows 0, 100, 200 and so on. A false answer stops the rows but
        // not the save: those already written still replace the target, with annule and ok both
        // set.
        if (i % 100 == 0 && progres && !progres(static_cast<int32_t>(i))) {
            r.annule = true;
            break;
        }
        for (size_t c = 0; c < colonnes.size(); ++c)
            ecrit(static_cast<lxw_row_t>(i + 1), static_cast<lxw_col_t>(c), Cellule(s, colonnes[c], s.ordre[i]));
        r.lignes = static_cast<int32_t>(i + 1);
    }
    // Closing writes out the workbook and frees it, so it is needed after an error or a cancel
    // too, and classeur must not be used afterwards.
    const bool ferme = x->ferme(classeur) == LXW_NO_ERROR;
    if (erreur || !ferme) {
        plateforme::NoteEchecEcriture(errno);
        std::error_code ec;
        // The error_code form keeps a failed removal from throwing and losing the message.
        std::filesystem::remove(temporaire, ec);
        r.message = MessageEcriture(chemin);
        return r;
    }
    // Up to here the target has not been touched, so an earlier file of that name survives a
    // failed export.
    if (!plateforme::RemplaceParTemporaire(temporaire, chemin)) {
        r.message = MessageEcriture(chemin);
        return r;
    }
    r.ok = true;
    return r;
}

}  // namespace

// The order matters: CompleteNomExport reads the filter's index counted from 1, with 2 for xlsx
// and 3 for csv.
std::string FiltreExport() { return "Fichier texte|*.txt|Fichier Excel|*.xlsx|Fichier CSV pour Excel|*.csv"; }

ChoixExport CompleteNomExport(std::string_view chemin, int indexFiltre) {
    ChoixExport c;
    c.chemin = std::string(chemin);
    // A known extension wins over the chosen filter, in capitals too: "MOTS.CSV" is saved as CSV
    // whatever indexFiltre says.
    if (FinitPar(chemin, ".txt")) c.format = FormatExport::Texte;
    else if (FinitPar(chemin, ".csv")) c.format = FormatExport::Csv;
    else if (FinitPar(chemin, ".xlsx")) c.format = FormatExport::Classeur;
    if (c.format) return c;
    // Only the last part of the path is searched, so a dot in a folder name such as "v1.2/mots" is
    // not taken for an extension.
    const size_t barre = chemin.rfind('/');
    const std::string_view nom = barre == std::string_view::npos ? chemin : chemin.substr(barre + 1);
    const size_t point = nom.rfind('.');
    // A leading dot or a final one does not start an extension. "mots.doc" is refused, while
    // "mots." loses its dot below and becomes "mots.txt" with the first filter.
    if (point != std::string_view::npos && point > 0 && point + 1 < nom.size()) {
        c.message = "Le fichier n'a pas été enregistré : l'extension « " + std::string(nom.substr(point)) +
                    " » n'est pas reconnue. Choisissez .txt, .csv ou .xlsx.";
        return c;
    }
    if (!c.chemin.empty() && c.chemin.back() == '.') c.chemin.pop_back();
    switch (indexFiltre) {
        case 2: c.chemin += ".xlsx"; c.format = FormatExport::Classeur; break;
        case 3: c.chemin += ".csv"; c.format = FormatExport::Csv; break;
        default: c.chemin += ".txt"; c.format = FormatExport::Texte; break;
    }
    return c;
}

std::string NomFichierPropose(std::string_view titre) {
    std::string n;
    for (char c : titre) {
        const unsigned char u = static_cast<unsigned char>(c);
        n += (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' ||
              c == '|' || u < 32) ? '_' : c;
    }
    // Each pass shortens the text, so the loop ends: "a....b" becomes "a__b".
    for (size_t p; (p = n.find("..")) != std::string::npos;) n.replace(p, 2, "_");
    return n;
}

FichierPropose FichierProposeListePerso(std::string_view dossierDefaut, std::string_view titre,
                                        std::string_view dernierChoisi) {
    // A title decides the name and goes with the default folder; the last chosen file counts only
    // without one. A last path ending in a slash has no file name and falls back to the default
    // folder with an empty name.
    if (!titre.empty()) return {std::string(dossierDefaut), NomFichierPropose(titre)};
    const std::filesystem::path dernier{std::string(dernierChoisi)};
    if (dernierChoisi.empty() || !dernier.has_filename()) return {std::string(dossierDefaut), {}};
    return {dernier.parent_path().string(), dernier.filename().string()};
}

std::string TexteExport(const SourceExport& s, FormatExport format) {
    const char separateur = format == FormatExport::Csv ? ';' : '\t';
    const std::vector<ColonneExport> colonnes = ColonnesExport(s.reponses);
    std::string t;
    for (size_t c = 0; c < colonnes.size(); ++c) {
        if (c > 0) t += separateur;
        t += colonnes[c].entete;
    }
    t += "\r\n";
    const size_t n = NbLignesExport(s);
    for (size_t i = 0; i < n; ++i) {
        for (size_t c = 0; c < colonnes.size(); ++c) {
            if (c > 0) t += separateur;
            AjouteCellule(t, Cellule(s, colonnes[c], s.ordre[i]), format);
        }
        t += "\r\n";
    }
    return t;
}

ResultatExport EcritExport(const std::string& chemin, const SourceExport& s, FormatExport format,
                           const ProgresExport& progres) {
    // Only the workbook path calls progres and can be cancelled; the text formats are written in
    // one go.
    if (format == FormatExport::Classeur) return EcritClasseur(chemin, s, progres);
    ResultatExport r;
    if (!plateforme::EcritFichierAtomique(chemin, TexteExport(s, format))) {
        r.message = MessageEcriture(chemin);
        return r;
    }
    r.ok = true;
    r.lignes = static_cast<int32_t>(NbLignesExport(s));
    return r;
}

std::string TexteListePerso(const SourceExport& s) {
    const size_t n = NbLignesExport(s);
    std::string t;
    auto ligne = [&t](std::string_view mot) {
        for (char c : mot)
            if (c != '#') t += c;
        t += "\r\n";
    };
    // Ungrouped, the list follows the order of the table and keeps repeated words.
    if (!s.regrouper) {
        for (size_t i = 0; i < n; ++i) ligne(s.reponses.Valeur(kValMot, static_cast<size_t>(s.ordre[i])));
        return t;
    }
    // Grouped cells may share words, so they are split at the commas and gathered in a set, which
    // drops repeats and sorts: "B,A" and "A" give A, then B.
    std::set<std::string> mots;  // byte order, unsigned
    for (size_t i = 0; i < n; ++i) {
        const std::string& cellule = s.reponses.Valeur(kValMot, static_cast<size_t>(s.ordre[i]));
        size_t debut = 0;
        while (debut <= cellule.size()) {
            size_t fin = cellule.find(',', debut);
            if (fin == std::string::npos) fin = cellule.size();
            mots.insert(cellule.substr(debut, fin - debut));
            debut = fin + 1;
        }
    }
    for (const std::string& m : mots) ligne(m);
    return t;
}

ResultatExport EcritListePerso(const std::string& chemin, const SourceExport& s) {
    ResultatExport r;
    if (!plateforme::EcritFichierAtomique(chemin, TexteListePerso(s))) {
        r.message = MessageEcriture(chemin);
        return r;
    }
    r.ok = true;
    // Counts table rows and not words written: a grouped cell "A,B" is one row but may give two
    // lines.
    r.lignes = static_cast<int32_t>(NbLignesExport(s));
    return r;
}

std::string DossierFichiersOrmaquine(std::string_view installation) { return Dossier(installation, "Fichiers TXT/Ormaquine"); }
std::string DossierListesPerso(std::string_view installation) { return Dossier(installation, "Trivo/Perso"); }

}  // namespace ormaquine::recherche
