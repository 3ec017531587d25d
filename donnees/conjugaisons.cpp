#include "donnees/conjugaisons.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>

#include <QString>
#include <QXmlStreamReader>

#include "outils/caracteres.h"
#include "outils/conjugaison.h"
#include "plateforme/cp1252.h"
#include "plateforme/fichiers.h"

namespace donnees {

namespace {

using conjugaison::FicheConjugaison;
using conjugaison::Mode;

// The interface spells the record size out; it must stay the library's.
static_assert(conjugaison::kTailleFiche == 1944);
static_assert(kNbTablesConjugaison == 160);

constexpr size_t kMaxForme = conjugaison::kLargeurForme - 1;
constexpr size_t kMaxTitre = conjugaison::kLargeurTitre - 1;

std::string Cp(std::string_view utf8) { return plateforme::DepuisUtf8(utf8); }

// ---------------------------------------------------------------------------------------------
// The two files are read with Qt's XML stream reader into a small tree of their elements. It
// takes the prolog, comments, a DOCTYPE with its internal subset, CDATA and every entity the
// files may declare; it never fetches an external one, and it bounds what entities expand to.

struct Element {
    std::string nom;
    std::vector<std::pair<std::string, std::string>> attributs;
    std::vector<Element> enfants;
    std::string texte;  // UTF-8, entities resolved
    int ligne = 0;

    const Element* Enfant(std::string_view n) const {
        for (const Element& e : enfants)
            if (e.nom == n) return &e;
        return nullptr;
    }
    const std::string* Attribut(std::string_view n) const {
        for (const auto& [cle, valeur] : attributs)
            if (cle == n) return &valeur;
        return nullptr;
    }
};

// The files nest five levels deep; a deeper tree is refused before it grows (a tree of
// thousands of levels would overflow the stack when it is freed).
constexpr size_t kProfondeurMax = 64;

std::string Utf8(QStringView s) { return s.toString().toStdString(); }

// The reader asks here for an entity that the file does not declare, just before it fails: the
// message can then name it.
class EntitesInconnues : public QXmlStreamEntityResolver {
public:
    QString resolveUndeclaredEntity(const QString& nom) override {
        derniere = nom.toStdString();
        return {};
    }
    std::string derniere;
};

// What the reader found wrong, in French (its own messages are English): the closing tag that
// does not match, the unknown entity, the unclosed element, else the text just before the fault.
struct Faute {
    std::string message;
    bool colonne = false;  // the message says where on the line
};
Faute MessageErreur(const QXmlStreamReader& lecteur, QStringView source, const std::vector<Element>& pile,
                    const std::optional<Element>& racine, const std::string& entite) {
    if (lecteur.error() == QXmlStreamReader::PrematureEndOfDocumentError)
        return {pile.empty() ? "aucun élément" : "balise <" + pile.back().nom + "> non fermée à la fin du fichier"};
    if (!entite.empty()) return {"entité « &" + entite + "; » inconnue"};
    if (racine) return {"contenu après l'élément principal <" + racine->nom + ">"};
    const QStringView avant = source.left(std::clamp<qsizetype>(lecteur.characterOffset(), 0, source.size()));
    const qsizetype balise = avant.lastIndexOf(u'<');
    if (balise >= 0 && avant.mid(balise).startsWith(u"</") && !pile.empty()) {
        QStringView nom = avant.mid(balise + 2);
        while (!nom.isEmpty() && (nom.back() == u'>' || nom.back().isSpace())) nom.chop(1);
        if (Utf8(nom) != pile.back().nom)
            return {"balise fermante </" + Utf8(nom) + "> inattendue (attendu </" + pile.back().nom + ">)"};
    }
    const QStringView ligne = avant.mid(avant.lastIndexOf(u'\n') + 1).right(30).trimmed();
    Faute f{"XML mal formé", true};
    if (!ligne.isEmpty()) f.message += " après « " + Utf8(ligne) + " »";
    return f;
}

// The tree of a UTF-8 text; none, with a French message naming the file and the line, when it
// is not well-formed XML.
std::optional<Element> LitXml(std::string_view texte, const std::string& fichier, std::string& erreur) {
    // Handed over decoded, so that an encoding the prolog may name is not applied.
    const QString source = QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
    QXmlStreamReader lecteur(source);
    lecteur.setNamespaceProcessing(false);  // names are kept as written, prefix included
    EntitesInconnues entites;
    lecteur.setEntityResolver(&entites);
    std::vector<Element> pile;
    std::optional<Element> racine;
    const auto echec = [&](const Faute& f) {
        erreur = fichier + ", ligne " + std::to_string(lecteur.lineNumber()) +
                 (f.colonne ? ", colonne " + std::to_string(lecteur.columnNumber()) : "") + " : " + f.message + ".";
        return std::nullopt;
    };
    while (!lecteur.atEnd()) {
        switch (lecteur.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (pile.size() >= kProfondeurMax)
                return echec({"éléments imbriqués sur plus de " + std::to_string(kProfondeurMax) + " niveaux"});
            Element e;
            e.nom = Utf8(lecteur.qualifiedName());
            e.ligne = static_cast<int>(lecteur.lineNumber());
            for (const QXmlStreamAttribute& a : lecteur.attributes())
                e.attributs.emplace_back(Utf8(a.qualifiedName()), Utf8(a.value()));
            pile.push_back(std::move(e));
            break;
        }
        case QXmlStreamReader::EndElement: {
            Element e = std::move(pile.back());
            pile.pop_back();
            if (pile.empty()) {
                racine = std::move(e);
            } else {
                pile.back().enfants.push_back(std::move(e));
            }
            break;
        }
        case QXmlStreamReader::Characters:
            if (!pile.empty()) pile.back().texte += Utf8(lecteur.text());
            break;
        case QXmlStreamReader::EntityReference:  // left unresolved when the DOCTYPE names an outside file
            return echec({"entité « &" + Utf8(lecteur.name()) + "; » inconnue"});
        default:
            break;
        }
    }
    if (lecteur.hasError()) return echec(MessageErreur(lecteur, source, pile, racine, entites.derniere));
    if (!racine) return echec({"aucun élément"});
    return racine;
}

// The file's main element, which must be named `racine`.
std::optional<Element> LitFichierXml(const std::string& dossier, const std::string& nom, const std::string& racine,
                                     std::string& erreur) {
    const std::string chemin = dossier + "/" + nom;
    const std::optional<std::vector<uint8_t>> octets = plateforme::LitFichier(chemin);
    if (!octets) {
        erreur = "Fichier de conjugaison introuvable ou illisible : " + chemin + ".";
        return std::nullopt;
    }
    const std::string_view texte(reinterpret_cast<const char*>(octets->data()), octets->size());
    if (!plateforme::EstUtf8Valide(texte)) {
        erreur = nom + " n'est pas un texte UTF-8 valide.";
        return std::nullopt;
    }
    std::optional<Element> e = LitXml(texte, nom, erreur);
    if (e && e->nom != racine) {
        erreur = nom + " : élément principal <" + racine + "> attendu, <" + e->nom + "> trouvé.";
        return std::nullopt;
    }
    return e;
}

// A text of the files in Windows-1252; none when it holds a character that the encoding lacks.
std::optional<std::string> EnWindows1252(std::string_view utf8) {
    std::string s = plateforme::DepuisUtf8(utf8);
    if (std::count(s.begin(), s.end(), '?') != std::count(utf8.begin(), utf8.end(), '?')) return std::nullopt;
    return s;
}

// ---------------------------------------------------------------------------------------------
// Paradigms: the forms of every person, in the order of the record.

using Formes = std::vector<std::string>;  // the accepted forms of one person, the usual one first

constexpr size_t kIndicatif = 0;           // 4 tenses x 6 persons
constexpr size_t kSubjonctif = 24;         // 2 tenses x 6 persons
constexpr size_t kConditionnel = 36;       // 6 persons
constexpr size_t kImperatif = 42;          // tu, nous, vous
constexpr size_t kParticipePresent = 45;
constexpr size_t kInfinitif = 46;
constexpr size_t kParticipePasse = 47;     // masculine and feminine, singular and plural
constexpr size_t kMasculinSingulier = kParticipePasse;
constexpr size_t kFemininSingulier = kParticipePasse + 2;
constexpr size_t kNbCases = 51;
constexpr char kEGrave = static_cast<char>(0xE8);  // è in Windows-1252
using Paradigme = std::array<Formes, kNbCases>;

// Where each tense of a template lies in conjugation-fr.xml.
struct TempsXml {
    const char* mode;
    const char* temps;
    size_t debut;
    size_t personnes;
    const char* libelle;
};
constexpr TempsXml kTempsXml[] = {
    {"infinitive", "infinitive-present", kInfinitif, 1, "l'infinitif"},
    {"indicative", "present", kIndicatif, 6, "le présent de l'indicatif"},
    {"indicative", "imperfect", kIndicatif + 6, 6, "l'imparfait de l'indicatif"},
    {"indicative", "future", kIndicatif + 12, 6, "le futur simple"},
    {"indicative", "simple-past", kIndicatif + 18, 6, "le passé simple"},
    {"conditional", "present", kConditionnel, 6, "le présent du conditionnel"},
    {"subjunctive", "present", kSubjonctif, 6, "le présent du subjonctif"},
    {"subjunctive", "imperfect", kSubjonctif + 6, 6, "l'imparfait du subjonctif"},
    {"imperative", "imperative-present", kImperatif, 3, "l'impératif"},
    {"participle", "present-participle", kParticipePresent, 1, "le participe présent"},
    {"participle", "past-participle", kParticipePasse, 4, "le participe passé"},
};

// A record field of one case of the paradigm (the past participle's lines are built apart).
struct Champ {
    Mode mode;
    int temps;
    int personne;
};
Champ ChampDeLaCase(size_t c) {
    if (c < kSubjonctif) return {conjugaison::kIndicatif, static_cast<int>(c / 6), static_cast<int>(c % 6)};
    if (c < kConditionnel)
        return {conjugaison::kSubjonctif, static_cast<int>((c - kSubjonctif) / 6), static_cast<int>((c - kSubjonctif) % 6)};
    if (c < kImperatif) return {conjugaison::kConditionnel, 0, static_cast<int>(c - kConditionnel)};
    if (c < kParticipePresent) return {conjugaison::kImperatif, 0, static_cast<int>(c - kImperatif)};
    if (c == kParticipePresent) return {conjugaison::kParticipePresent, 0, 0};
    return {conjugaison::kInfinitif, 0, 0};
}

struct Gabarit {
    std::string nom;          // as the files write it, "aim:er" (UTF-8)
    std::string terminaison;  // Windows-1252, "er"
    Paradigme terminaisons;   // the endings, Windows-1252
    size_t rang = 0;          // order in the file
};

struct Verbiste {
    std::map<std::string, Gabarit> gabarits;                 // by name
    std::vector<std::pair<std::string, std::string>> verbes;  // infinitive (Windows-1252), template
    std::map<std::string, std::string> gabaritDuVerbe;
};

std::optional<Gabarit> LitGabarit(const Element& t, std::string& erreur) {
    const std::string* nom = t.Attribut("name");
    const std::string ici = "conjugation-fr.xml, ligne " + std::to_string(t.ligne) + " : ";
    if (!nom || nom->find(':') == std::string::npos) {
        erreur = ici + "modèle sans nom de la forme « radical:terminaison ».";
        return std::nullopt;
    }
    Gabarit g;
    g.nom = *nom;
    const std::optional<std::string> terminaison = EnWindows1252(nom->substr(nom->find(':') + 1));
    if (!terminaison) {
        erreur = ici + "le nom du modèle « " + *nom + " » a un caractère hors de Windows-1252.";
        return std::nullopt;
    }
    g.terminaison = *terminaison;
    for (const TempsXml& tx : kTempsXml) {
        const Element* mode = t.Enfant(tx.mode);
        const Element* temps = mode ? mode->Enfant(tx.temps) : nullptr;
        std::vector<const Element*> personnes;
        if (temps)
            for (const Element& p : temps->enfants)
                if (p.nom == "p") personnes.push_back(&p);
        if (personnes.size() != tx.personnes) {
            erreur = ici + "le modèle « " + *nom + " » n'a pas " + std::to_string(tx.personnes) +
                     (tx.personnes > 1 ? " personnes" : " forme") + " pour " + tx.libelle + ".";
            return std::nullopt;
        }
        for (size_t k = 0; k < tx.personnes; ++k) {
            for (const Element& i : personnes[k]->enfants) {
                if (i.nom != "i") continue;
                const std::optional<std::string> forme = EnWindows1252(i.texte);
                if (!forme || forme->find_first_of(" \t\r\n") != std::string::npos) {
                    erreur = ici + "forme invalide dans le modèle « " + *nom + " ».";
                    return std::nullopt;
                }
                g.terminaisons[tx.debut + k].push_back(*forme);
            }
        }
    }
    // A template may hold two spellings of its verbs (ass:oir: asseoir, then assoir). The one
    // that its name spells is put first in every case, where the case has a form of it: the
    // same rank as in the infinitive, or the last form when the infinitive lists it last.
    const Formes& infinitifs = g.terminaisons[kInfinitif];
    const auto propre = std::find(infinitifs.begin(), infinitifs.end(), g.terminaison);
    if (propre == infinitifs.end()) {
        erreur = ici + "l'infinitif du modèle « " + *nom + " » ne finit pas par sa terminaison.";
        return std::nullopt;
    }
    const size_t rang = static_cast<size_t>(propre - infinitifs.begin());
    const bool dernier = rang + 1 == infinitifs.size();
    if (rang > 0) {
        for (Formes& formes : g.terminaisons) {
            if (formes.size() < 2) continue;
            const size_t r = dernier ? formes.size() - 1 : rang;
            if (r < formes.size()) std::rotate(formes.begin(), formes.begin() + static_cast<ptrdiff_t>(r), formes.begin() + static_cast<ptrdiff_t>(r) + 1);
        }
    }
    // Of "dépece" and "dépèce", the dictionaries give the form with è first.
    for (Formes& formes : g.terminaisons) {
        if (formes.size() < 2 || formes[0].size() != formes[1].size()) continue;
        size_t differences = 0;
        bool eGrave = false;
        for (size_t k = 0; k < formes[0].size(); ++k) {
            if (formes[0][k] == formes[1][k]) continue;
            ++differences;
            eGrave = formes[0][k] == 'e' && formes[1][k] == kEGrave;
        }
        if (differences == 1 && eGrave) std::swap(formes[0], formes[1]);
    }
    // Participles are listed masculine singular, masculine plural, feminine singular, feminine
    // plural; a template that gives the two middle ones the other way round is put right.
    Formes& mp = g.terminaisons[kParticipePasse + 1];
    Formes& fs = g.terminaisons[kFemininSingulier];
    if (!mp.empty() && !fs.empty() && mp[0].ends_with('e') && fs[0].ends_with('s')) std::swap(mp, fs);
    return g;
}

std::optional<Verbiste> LitVerbiste(const std::string& dossier, std::string& erreur) {
    Verbiste v;
    {
        const std::optional<Element> racine = LitFichierXml(dossier, "conjugation-fr.xml", "conjugation-fr", erreur);
        if (!racine) return std::nullopt;
        for (const Element& t : racine->enfants) {
            if (t.nom != "template") continue;
            std::optional<Gabarit> g = LitGabarit(t, erreur);
            if (!g) return std::nullopt;
            g->rang = v.gabarits.size();
            const std::string nom = g->nom;
            if (!v.gabarits.emplace(nom, std::move(*g)).second) {
                erreur = "conjugation-fr.xml : le modèle « " + nom + " » figure deux fois.";
                return std::nullopt;
            }
        }
    }
    const std::optional<Element> racine = LitFichierXml(dossier, "verbs-fr.xml", "verbs-fr", erreur);
    if (!racine) return std::nullopt;
    for (const Element& e : racine->enfants) {
        if (e.nom != "v") continue;
        const std::string ici = "verbs-fr.xml, ligne " + std::to_string(e.ligne) + " : ";
        const Element* i = e.Enfant("i");
        const Element* t = e.Enfant("t");
        if (!i || !t) {
            erreur = ici + "verbe sans <i> ou sans <t>.";
            return std::nullopt;
        }
        const std::optional<std::string> verbe = EnWindows1252(i->texte);
        if (!verbe) {
            erreur = ici + "l'infinitif « " + i->texte + " » a un caractère hors de Windows-1252.";
            return std::nullopt;
        }
        if (verbe->empty() || verbe->size() > kMaxForme) {
            erreur = ici + "infinitif « " + i->texte + " » invalide.";
            return std::nullopt;
        }
        const auto g = v.gabarits.find(t->texte);
        if (g == v.gabarits.end()) {
            erreur = ici + "le verbe « " + i->texte + " » renvoie au modèle inconnu « " + t->texte + " ».";
            return std::nullopt;
        }
        if (!verbe->ends_with(g->second.terminaison)) {
            erreur = ici + "le verbe « " + i->texte + " » ne finit pas comme son modèle « " + t->texte + " ».";
            return std::nullopt;
        }
        if (!v.gabaritDuVerbe.emplace(*verbe, t->texte).second) continue;  // a verb listed twice
        v.verbes.emplace_back(*verbe, t->texte);
    }
    if (v.verbes.empty()) {
        erreur = "verbs-fr.xml ne contient aucun verbe.";
        return std::nullopt;
    }
    return v;
}

Paradigme Conjugue(const Gabarit& g, const std::string& verbe) {
    const std::string radical = verbe.substr(0, verbe.size() - g.terminaison.size());
    Paradigme p;
    for (size_t c = 0; c < kNbCases; ++c)
        for (const std::string& t : g.terminaisons[c]) p[c].push_back(radical + t);
    return p;
}

// ---------------------------------------------------------------------------------------------
// The plan of the 160 tables.

// Verbs with a table of their own, at the number under which the library looks them up, and
// the reciprocal verbs of 29 to 31 and 110 to 112. A verb missing from the data is conjugated
// like the longest verb of the data that ends it (emboire like boire); `commeVerbe` names the
// verb to conjugate when the infinitive itself follows no template (fiche, from ficher).
struct TableauPropre {
    int numero;
    const char* infinitif;
    bool pronominal = false;
    bool reciproque = false;
    const char* commeVerbe = nullptr;
    const char* participe = nullptr;
};
constexpr TableauPropre kTableauxPropres[] = {
    {3, "contrefiche", true, false, "contreficher", "contrefichu, e"},
    {4, "entremanger", true},
    {5, "compénétrer", true},
    {6, "renvoyer"},
    {7, "débouillir"},
    {8, "enfuir", true, false, nullptr, "enfui, e"},
    {9, "repourvoir"},
    {26, "redevoir"},
    {32, "équivaloir"},
    {33, "revaloir"},
    {34, "revouloir"},
    {37, "fiche", false, false, "ficher", "fichu, e"},
    {38, "rasseoir"},
    {39, "promouvoir"},
    {55, "redire"},
    {56, "sourire"},
    {57, "convaincre"},
    {58, "exclure"},
    {59, "poursuivre"},
    {65, "dévêtir"},
    {66, "revêtir"},
    {67, "accueillir"},
    {68, "recueillir"},
    {69, "défaillir"},
    {87, "desservir"},
    {88, "resservir"},
    {89, "entrevoir"},
    {99, "revoir"},
    {114, "contraindre"},
    {115, "autodissoudre", true},
    {116, "dissoudre"},
    {117, "découdre"},
    {118, "recoudre"},
    {119, "émoudre"},
    {142, "décroître"},
    {147, "recroître"},
    {148, "revivre"},
    {149, "survivre"},
    {150, "corrompre"},
    {151, "interrompre"},
    {152, "emboire", true},
    {153, "reboire"},
    {154, "reluire"},
    {155, "traluire"},
    {156, "complaire"},
    {157, "déplaire"},
    {158, "tressaillir"},
    {159, "craindre"},
    {160, "remoudre"},
    {29, "entraider", true, true},
    {30, "entretuer", true, true},
    {31, "entrégorger", true, true},
    {110, "entredéchirer", true, true},
    {111, "entredévorer", true, true},
    {112, "entrapercevoir", true, true},
};

// Models at fixed numbers: the library's rules name them. `terminaison` overrides the
// template's ending length where the library rewrites the stem itself (11 and 12: the
// e of the stem becomes è). 96 also shows the participle résous, résoute.
struct ModeleFixe {
    int numero;
    const char* verbe;
    const char* gabarit;
    int terminaison = 0;
    const char* participe2 = nullptr;
};
constexpr ModeleFixe kModelesFixes[] = {
    {1, "aimer", "aim:er"},
    {2, "finir", "fin:ir"},
    {11, "lever", "l:ever", 2},
    {12, "céder", "c:éder", 2},
    {24, "payer", "pa:yer"},
    {63, "être", ":être"},
    {92, "peindre", "crai:ndre"},
    {93, "joindre", "crai:ndre"},
    {95, "absoudre", "abso:udre"},
    {96, "résoudre", "réso:udre", 0, "résous, te"},
};

// Where the verbs of a template go, tested in order; a template listed nowhere gets a table of
// its own at a free number. Several templates share a table when the model's endings, applied
// by the library, give each of their verbs its forms (for an impersonal verb, every form it
// has: brumasser, advenir, chaloir). A few templates of verbs that have little more than an
// infinitive get no table.
constexpr int kAucun = -1;
struct Rattachement {
    const char* gabarit;
    const char* suffixe = nullptr;  // only the verbs that end so
    int numero = 0;
    const char* hote = nullptr;     // the template whose table they share
};
constexpr Rattachement kRattachements[] = {
    {"aim:er", nullptr, 1},
    {"fin:ir", nullptr, 2},
    // e → è like lever
    {"l:ever", nullptr, 11},
    {"s:emer", nullptr, 11},
    {"m:ener", nullptr, 11},
    {"p:eser", nullptr, 11},
    {"s:evrer", nullptr, 11},
    {"ach:eter", nullptr, 11},
    {"p:eler", nullptr, 11},
    {"harc:eler", nullptr, 11},
    {"rec:eper", nullptr, 11},
    // é → è like céder
    {"c:éder", nullptr, 12},
    {"l:éguer", nullptr, 12},
    {"diss:équer", nullptr, 12},
    {"rév:éler", nullptr, 12},
    {"imp:étrer", nullptr, 12},
    {"r:égler", nullptr, 12},
    {"r:égner", nullptr, 12},
    {"cél:ébrer", nullptr, 12},
    {"int:égrer", nullptr, 12},
    {"décr:éter", nullptr, 12},
    {"ali:éner", nullptr, 12},
    {"s:écher", nullptr, 12},
    {"réf:érer", nullptr, 12},
    {"l:éser", nullptr, 12},
    {"cr:émer", nullptr, 12},
    {"ex:écrer", nullptr, 12},
    {"enfi:évrer", nullptr, 12},
    {"héb:éter", nullptr, 12},
    {"rec:éper", nullptr, 12},
    {"pa:yer", nullptr, 24},
    {":être", nullptr, 63},
    {"crai:ndre", "oindre", 93},
    {"oi:ndre", nullptr, 93},
    {"poi:ndre", nullptr, 93},
    {"crai:ndre", nullptr, 92},
    {"abso:udre", nullptr, 95},
    {"réso:udre", nullptr, 96},
    {"grasse:yer", nullptr, 0, "aim:er"},
    {"brumass:er", nullptr, 0, "aim:er"},
    {"fl:eurir", nullptr, 0, "fin:ir"},
    {"par:aître", nullptr, 0, "rep:aître"},
    {"bra:ire", nullptr, 0, "extra:ire"},
    {"méd:ire", nullptr, 0, "interd:ire"},
    {"occi:re", nullptr, 0, "forclo:re"},
    {"adv:enir", nullptr, 0, "t:enir"},
    {"cha:loir", nullptr, 0, "va:loir"},
    {"prom:ouvoir", nullptr, 0, "m:ouvoir"},
    {"est:er", nullptr, kAucun},
    {":ravoir", nullptr, kAucun},
    {"app:aroir", nullptr, kAucun},
    {"fér:ir", nullptr, kAucun},
};

// The numbers that the window does not offer by number but no verb owns go to the least used
// templates: those of verbs with hardly any form, then the last of the others.
constexpr int kNumerosCaches[] = {86, 113, 131};
constexpr const char* kGabaritsRares[] = {"forclo:re", "s:ourdre", "brui:re"};

// What one record holds.
struct Contenu {
    std::string infinitif;    // Windows-1252
    Paradigme formes;
    int terminaison = 0;      // ending length
    bool pronominal = false;
    bool reciproque = false;
    bool deuxFormes = true;   // keep a second accepted form
    std::string participe1;   // "" = built from the forms
    std::string participe2;
};

std::string Majuscules(const std::string& s) {
    char tampon[caracteres::kTailleTampon] = {};
    std::string source = s.substr(0, caracteres::kMaxCaracteres);
    caracteres::MajAccent(source.c_str(), tampon);
    return tampon;
}

std::string Titre(const Contenu& c) {
    std::string t = "Verbe " + Majuscules(c.infinitif);
    if (c.pronominal) t += caracteres::IsVoyelle(c.infinitif[0]) ? " (S')" : " (SE)";
    return t;
}

// One line of the past participle: the masculine, then the feminine mark.
std::string LigneParticipe(const std::string& masculin, const std::string& feminin) {
    if (feminin.empty()) return masculin;
    if (feminin == masculin + "e") return masculin + ", e";
    if (masculin.ends_with('s') && feminin == masculin.substr(0, masculin.size() - 1) + "te")
        return masculin + ", te";
    return masculin + ", " + feminin;
}

bool Ecrit(FicheConjugaison& f, Mode mode, int temps, int personne, const std::string& texte,
           const std::string& infinitif, std::string& erreur) {
    if (texte.size() > kMaxForme) {
        erreur = "Forme trop longue pour le tableau de « " + plateforme::VersUtf8(infinitif) + " » : « " +
                 plateforme::VersUtf8(texte) + " ».";
        return false;
    }
    f.FixeForme(mode, temps, personne, texte);
    return true;
}

bool RemplitFiche(const Contenu& c, FicheConjugaison& f, std::string& erreur) {
    f = FicheConjugaison();
    f.FixeLongueurTerminaison(c.terminaison);
    const std::string titre = Titre(c);
    if (titre.size() > kMaxTitre) {
        erreur = "Titre trop long : « " + plateforme::VersUtf8(titre) + " ».";
        return false;
    }
    f.FixeTitre(titre);
    for (size_t k = 0; k < kParticipePasse; ++k) {
        const Champ ch = ChampDeLaCase(k);
        std::string texte;
        const Formes& formes = c.formes[k];
        if (k == kInfinitif) {
            texte = c.infinitif;
        } else if (c.reciproque && k < kParticipePresent && ch.personne < (ch.mode == conjugaison::kImperatif ? 1 : 2)) {
            texte = "-";  // no je, no tu
        } else if (formes.empty() || formes[0].empty()) {
            texte = "-";
        } else {
            texte = formes[0];
            if (c.deuxFormes && formes.size() > 1 && !formes[1].empty()) texte += "_" + formes[1];
        }
        if (!Ecrit(f, ch.mode, ch.temps, ch.personne, texte, c.infinitif, erreur)) return false;
    }
    const Formes& ms = c.formes[kMasculinSingulier];
    const Formes& fs = c.formes[kFemininSingulier];
    std::string ligne1 = c.participe1;
    if (ligne1.empty())
        ligne1 = ms.empty() || ms[0].empty() ? "-" : LigneParticipe(ms[0], fs.empty() ? "" : fs[0]);
    std::string ligne2 = c.participe2;
    if (ligne2.empty() && c.deuxFormes && ms.size() > 1 && !ms[1].empty())
        ligne2 = LigneParticipe(ms[1], fs.size() > 1 ? fs[1] : (fs.empty() ? "" : fs[0]));
    return Ecrit(f, conjugaison::kParticipePasse, 0, 0, ligne1, c.infinitif, erreur) &&
           Ecrit(f, conjugaison::kParticipePasse, 0, 1, ligne2, c.infinitif, erreur);
}

std::string SansTraitsNiApostrophes(std::string s) {
    std::erase(s, '-');
    std::erase(s, '\'');
    return s;
}

// The template that conjugates a verb: its own, else that of the longest verb of the data that
// ends it. Also gives that verb.
const Gabarit* GabaritPour(const Verbiste& v, const std::string& verbe) {
    for (size_t debut = 0; debut < verbe.size(); ++debut) {
        const auto it = v.gabaritDuVerbe.find(verbe.substr(debut));
        if (it != v.gabaritDuVerbe.end()) return &v.gabarits.at(it->second);
    }
    return nullptr;
}

const Rattachement* RattachementDe(const std::string& gabarit, const std::string& verbe) {
    for (const Rattachement& r : kRattachements) {
        if (gabarit != r.gabarit) continue;
        if (r.suffixe && !verbe.ends_with(Cp(r.suffixe))) continue;
        return &r;
    }
    return nullptr;
}

struct Plan {
    std::array<Contenu, kNbTablesConjugaison> contenus;
    std::map<std::string, TablesVerbe> tables;
    std::map<std::string, int> tableDuVerbe;  // each verb of the data that has a table: its number
};

bool NumeroValide(int n) { return n >= 1 && n <= kNbTablesConjugaison; }

std::optional<Plan> Planifie(const Verbiste& v, std::string& erreur) {
    Plan plan;
    std::array<bool, kNbTablesConjugaison + 1> pris{};
    auto prend = [&](int n) {
        if (!NumeroValide(n) || pris[n]) {
            erreur = "Numéro de tableau de conjugaison " + std::to_string(n) + " hors limites ou attribué deux fois.";
            return false;
        }
        pris[n] = true;
        return true;
    };

    // Tables of their own.
    std::map<std::string, int> proprietaires;  // infinitive -> its table
    for (const TableauPropre& tp : kTableauxPropres) {
        if (!prend(tp.numero)) return std::nullopt;
        const std::string infinitif = Cp(tp.infinitif);
        const std::string commeVerbe = tp.commeVerbe ? Cp(tp.commeVerbe) : infinitif;
        const Gabarit* g = GabaritPour(v, commeVerbe);
        if (!g) {
            erreur = "Aucun modèle de conjugaison pour le verbe « " + std::string(tp.infinitif) + " ».";
            return std::nullopt;
        }
        Contenu& c = plan.contenus[tp.numero - 1];
        c.formes = Conjugue(*g, commeVerbe);
        c.infinitif = infinitif;
        const size_t radical = commeVerbe.size() - g->terminaison.size();
        if (infinitif.compare(0, radical, commeVerbe, 0, radical) != 0) {
            erreur = "Le verbe « " + std::string(tp.infinitif) + " » n'a pas le radical de « " +
                     plateforme::VersUtf8(commeVerbe) + " ».";
            return std::nullopt;
        }
        c.terminaison = static_cast<int>(infinitif.size() - radical);
        c.pronominal = tp.pronominal;
        c.reciproque = tp.reciproque;
        if (tp.participe) c.participe1 = Cp(tp.participe);
        proprietaires[infinitif] = tp.numero;
    }
    for (const ModeleFixe& m : kModelesFixes)
        if (!prend(m.numero)) return std::nullopt;

    // Each verb of the data: a table of its own, a fixed number, none, or the table of a
    // template (its own or the one it shares).
    std::map<std::string, int> numeroDuVerbe;
    std::map<std::string, std::vector<std::string>> verbesDuGabarit;  // templates with a table to number
    for (const auto& [verbe, nomGabarit] : v.verbes) {
        auto p = proprietaires.find(verbe);
        if (p == proprietaires.end()) p = proprietaires.find(SansTraitsNiApostrophes(verbe));
        if (p != proprietaires.end()) {
            numeroDuVerbe[verbe] = p->second;
            continue;
        }
        std::string gabarit = nomGabarit;
        int numero = 0;
        for (int saut = 0; saut < 4; ++saut) {
            const Rattachement* r = RattachementDe(gabarit, verbe);
            if (!r) break;
            if (r->hote) {
                gabarit = r->hote;
                if (!v.gabarits.count(gabarit)) {
                    erreur = "Modèle de conjugaison « " + gabarit + " » absent de conjugation-fr.xml.";
                    return std::nullopt;
                }
                continue;
            }
            numero = r->numero;
            break;
        }
        if (numero == kAucun) continue;
        if (numero > 0) {
            numeroDuVerbe[verbe] = numero;
        } else {
            verbesDuGabarit[gabarit].push_back(verbe);
        }
    }

    // Fixed models.
    std::map<int, std::vector<std::string>> verbesDuNumero;
    for (const auto& [verbe, n] : numeroDuVerbe) verbesDuNumero[n].push_back(verbe);
    for (const ModeleFixe& m : kModelesFixes) {
        const auto g = v.gabarits.find(m.gabarit);
        if (g == v.gabarits.end()) {
            erreur = "Modèle de conjugaison « " + std::string(m.gabarit) + " » absent de conjugation-fr.xml.";
            return std::nullopt;
        }
        Contenu& c = plan.contenus[m.numero - 1];
        c.infinitif = Cp(m.verbe);
        if (!c.infinitif.ends_with(g->second.terminaison)) {
            erreur = "Le verbe « " + std::string(m.verbe) + " » ne suit pas le modèle « " + m.gabarit + " ».";
            return std::nullopt;
        }
        c.formes = Conjugue(g->second, c.infinitif);
        c.terminaison = m.terminaison ? m.terminaison : static_cast<int>(g->second.terminaison.size());
        c.deuxFormes = m.numero == 24 || verbesDuNumero[m.numero].size() <= 1;
        if (m.participe2) c.participe2 = Cp(m.participe2);
    }

    // The other templates take the free numbers, the most used first.
    std::vector<const Gabarit*> ordre;
    for (const auto& [nom, verbes] : verbesDuGabarit) ordre.push_back(&v.gabarits.at(nom));
    std::stable_sort(ordre.begin(), ordre.end(), [&](const Gabarit* a, const Gabarit* b) {
        const size_t na = verbesDuGabarit[a->nom].size(), nb = verbesDuGabarit[b->nom].size();
        return na != nb ? na > nb : a->rang < b->rang;
    });
    for (const char* rare : kGabaritsRares) {
        const auto it = std::find_if(ordre.begin(), ordre.end(), [&](const Gabarit* g) { return g->nom == rare; });
        if (it != ordre.end()) std::rotate(it, it + 1, ordre.end());
    }
    std::vector<int> libres;
    for (int n = 1; n <= kNbTablesConjugaison; ++n)
        if (!pris[n] && std::find(std::begin(kNumerosCaches), std::end(kNumerosCaches), n) == std::end(kNumerosCaches))
            libres.push_back(n);
    for (int n : kNumerosCaches)
        if (!pris[n]) libres.push_back(n);
    size_t prochain = 0;
    for (const Gabarit* g : ordre) {
        if (prochain == libres.size()) break;  // no number left: its verbs go without a table
        const int n = libres[prochain++];
        pris[n] = true;
        const std::vector<std::string>& verbes = verbesDuGabarit[g->nom];
        // The model is the template's own verb when it belongs here, else its first verb.
        std::string modele;
        const std::string propre = Cp(g->nom.substr(0, g->nom.find(':'))) + g->terminaison;
        for (const std::string& verbe : verbes)
            if (verbe == propre) modele = verbe;
        if (modele.empty())
            for (const std::string& verbe : verbes)
                if (v.gabaritDuVerbe.at(verbe) == g->nom && verbe.find_first_of("-'") == std::string::npos) {
                    modele = verbe;
                    break;
                }
        if (modele.empty()) modele = verbes.front();
        Contenu& c = plan.contenus[n - 1];
        c.infinitif = modele;
        c.formes = Conjugue(v.gabarits.at(v.gabaritDuVerbe.at(modele)), modele);
        c.terminaison = static_cast<int>(g->terminaison.size());
        c.deuxFormes = verbes.size() <= 1;
        for (const std::string& verbe : verbes) numeroDuVerbe[verbe] = n;
    }
    // Numbers no template needed repeat the first model.
    for (int n = 1; n <= kNbTablesConjugaison; ++n)
        if (!pris[n]) plan.contenus[n - 1] = plan.contenus[0];

    // Every verb must end like its table's model, or the library would cut it wrongly.
    for (const auto& [verbe, n] : numeroDuVerbe) {
        const Contenu& c = plan.contenus[n - 1];
        const std::string terminaison = c.infinitif.substr(c.infinitif.size() - static_cast<size_t>(c.terminaison));
        if (!verbe.ends_with(terminaison)) {
            erreur = "Le verbe « " + plateforme::VersUtf8(verbe) + " » ne finit pas comme le modèle du tableau " +
                     std::to_string(n) + ".";
            return std::nullopt;
        }
    }

    // The verbs' tables. Two verbs spelt alike but for their accents, with two tables, both get
    // the two numbers (pécher, pêcher; assener, asséner), so that one word offers both.
    for (const auto& [verbe, n] : numeroDuVerbe) plan.tables[verbe].premiere = n;
    plan.tableDuVerbe = numeroDuVerbe;
    std::map<std::string, std::vector<std::string>> graphies;
    for (const auto& [verbe, n] : numeroDuVerbe) {
        if (verbe.size() > caracteres::kMaxCaracteres) continue;
        char cle[caracteres::kTailleTampon] = {};
        caracteres::RetireAccent(verbe.c_str(), cle);
        graphies[cle].push_back(verbe);
    }
    for (const auto& [cle, verbes] : graphies) {
        if (verbes.size() != 2) continue;
        const std::string& a = verbes[0];
        const std::string& b = verbes[1];
        const int na = numeroDuVerbe[a], nb = numeroDuVerbe[b];
        if (na == nb) continue;
        if (std::min(na, nb) == 11 && std::max(na, nb) == 12) {
            // assener and asséner: the e spelling's table (11) first, as the library expects.
            plan.tables[a] = {11, 12};
            plan.tables[b] = {11, 12};
        } else {
            plan.tables[a] = {na, nb};
            plan.tables[b] = {nb, na};
        }
    }
    for (const auto& [infinitif, n] : proprietaires)
        if (!plan.tables.count(infinitif)) plan.tables[infinitif] = {n, 0};
    std::vector<std::pair<std::string, TablesVerbe>> alias;
    for (const auto& [verbe, t] : plan.tables) {
        const std::string sans = SansTraitsNiApostrophes(verbe);
        if (sans != verbe && !plan.tables.count(sans)) alias.emplace_back(sans, t);
    }
    for (auto& [verbe, t] : alias) plan.tables.emplace(verbe, t);
    return plan;
}

}  // namespace

std::optional<ResultatConjugaisons> ConstruitConjugaisons(const std::string& dossierVerbiste, std::string& erreur) {
    const std::optional<Verbiste> v = LitVerbiste(dossierVerbiste, erreur);
    if (!v) return std::nullopt;
    const std::optional<Plan> plan = Planifie(*v, erreur);
    if (!plan) return std::nullopt;
    ResultatConjugaisons r;
    r.fiches.resize(kNbTablesConjugaison);
    for (int n = 1; n <= kNbTablesConjugaison; ++n) {
        FicheConjugaison f;
        if (!RemplitFiche(plan->contenus[n - 1], f, erreur)) return std::nullopt;
        std::copy(f.Octets().begin(), f.Octets().end(), r.fiches[n - 1].begin());
    }
    r.tables = plan->tables;
    return r;
}

std::optional<std::map<std::string, std::array<uint8_t, 1944>>> FichesDesVerbes(const std::string& dossierVerbiste,
                                                                                 std::string& erreur) {
    const std::optional<Verbiste> v = LitVerbiste(dossierVerbiste, erreur);
    if (!v) return std::nullopt;
    const std::optional<Plan> plan = Planifie(*v, erreur);
    if (!plan) return std::nullopt;
    std::map<std::string, std::array<uint8_t, 1944>> fiches;
    for (const auto& [verbe, n] : plan->tableDuVerbe) {
        const Contenu& table = plan->contenus[n - 1];
        Contenu c;
        if (table.infinitif == verbe || table.reciproque || SansTraitsNiApostrophes(verbe) == table.infinitif) {
            c = table;
        } else {
            c.infinitif = verbe;
            c.formes = Conjugue(v->gabarits.at(v->gabaritDuVerbe.at(verbe)), verbe);
            c.terminaison = table.terminaison;
        }
        FicheConjugaison f;
        if (!RemplitFiche(c, f, erreur)) return std::nullopt;
        std::copy(f.Octets().begin(), f.Octets().end(), fiches[verbe].begin());
    }
    return fiches;
}

bool EcritRazuvir005(const std::string& chemin, const ResultatConjugaisons& r, std::string& erreur) {
    if (r.fiches.size() != static_cast<size_t>(kNbTablesConjugaison)) {
        erreur = "Le fichier des conjugaisons doit compter " + std::to_string(kNbTablesConjugaison) +
                 " tableaux, pas " + std::to_string(r.fiches.size()) + ".";
        return false;
    }
    std::vector<uint8_t> octets;
    octets.reserve(r.fiches.size() * conjugaison::kTailleFiche);
    for (size_t i = 0; i < r.fiches.size(); ++i) {
        FicheConjugaison f;
        std::copy(r.fiches[i].begin(), r.fiches[i].end(), f.Octets().begin());
        const std::array<uint8_t, conjugaison::kTailleFiche> stockee = conjugaison::EncodeFiche(f, static_cast<uint32_t>(i));
        octets.insert(octets.end(), stockee.begin(), stockee.end());
    }
    const size_t barre = chemin.find_last_of('/');
    if (barre != std::string::npos && barre > 0 && !plateforme::CreeDossiers(chemin.substr(0, barre))) {
        erreur = "Impossible de créer le dossier de " + chemin + ".";
        return false;
    }
    if (!plateforme::EcritFichierAtomique(chemin, std::span<const uint8_t>(octets))) {
        erreur = "Impossible d'écrire le fichier des conjugaisons " + chemin + ".";
        return false;
    }
    return true;
}

}  // namespace donnees
