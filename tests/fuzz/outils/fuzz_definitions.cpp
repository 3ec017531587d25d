// Definition files (texts Razuvir.002, offsets Razuvir.003, numbers Razuvir.004) as they may be
// found: any contents must read without a fault, the file readers and the in-memory decoder
// must agree on every text, a text read is never longer than its buffer, and every failure names
// its file and cause for the user.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "outils/brouillage.h"
#include "outils/definitions.h"
#include "tests/fuzz/fuzz_commun.h"

namespace {
constexpr int32_t kTextesLus = 300;  // texts read per input
constexpr int32_t kMotsLus = 64;     // word numbers read per input
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    fuzz::Morceaux morceaux(donnees, taille);
    const std::string textes = morceaux.Suivant();
    const std::string offsets = morceaux.Suivant();
    const std::string numeros = morceaux.Suivant();
    const std::string base = fuzz::Dossier("definitions");
    const std::string dossier = base + "/Razuvir";
    auto ecrit = [&](const char* nom, const std::string& s) {
        fuzz::Ecrit(dossier + "/" + nom, reinterpret_cast<const uint8_t*>(s.data()), s.size());
    };
    ecrit(definitions::kFichierTextes, textes);
    ecrit(definitions::kFichierOffsets, offsets);
    ecrit(definitions::kFichierNumerosComplet, numeros);

    const definitions::SourceDefinitions source = definitions::SourceDefinitions::DuDossierInstall(base);
    const int32_t nb = definitions::NombreDefinitions(source);
    // A failure's problem is the result it gives, and one to tell has its file and its words.
    const auto verifie = [](definitions::CodeDefinitions code, const definitions::ProblemeDefinitions& p) {
        if (code == definitions::CodeDefinitions::Ok) return;
        if (p.code != code) std::abort();
        if (definitions::ProblemeADire(p) && (p.raison.empty() || definitions::MessageProbleme(p).empty())) std::abort();
    };
    for (int32_t d = 0; d <= nb + 1 && d <= kTextesLus; ++d) {
        std::string lu, decode;
        definitions::ProblemeDefinitions probleme;
        const definitions::CodeDefinitions code = definitions::LitTexteDefinition(source, d, lu, &probleme);
        verifie(code, probleme);
        const bool enMemoire = definitions::DecodeTexte(
            reinterpret_cast<const uint8_t*>(textes.data()), textes.size(),
            reinterpret_cast<const uint8_t*>(offsets.data()), offsets.size(), d, source.graine, decode);
        if ((code == definitions::CodeDefinitions::Ok) != enMemoire) std::abort();
        if (enMemoire && lu != decode) std::abort();
        if (lu.size() > definitions::kTailleMaxTexte) std::abort();
    }
    for (int32_t mot = -1; mot < kMotsLus; ++mot) {
        std::vector<definitions::LigneDefinition> lignes;
        definitions::ProblemeDefinitions probleme;
        verifie(definitions::LitDefinitionsMot(source, 0, mot, lignes, &probleme), probleme);
        if (lignes.size() > static_cast<size_t>(definitions::kNbCases)) std::abort();
        for (const auto& l : lignes) {
            std::string t;
            if (definitions::LitTexteDefinition(source, l.numero, t) != definitions::CodeDefinitions::Ok || t != l.texte)
                std::abort();
            // The helpers that read a line of the dictionary window.
            char verbe[22] = {};  // its stated size, so that a write past it is a report
            int32_t premier = 0, second = 0;
            definitions::EstLigneVerbe(l.texte.c_str());
            definitions::NumerosTablesConjugaison(l.texte.c_str(), premier, second);
            definitions::VerbeDeLaLigne(l.texte.c_str(), verbe);
            definitions::MotRenvoye(l.texte.c_str());
        }
    }
    return 0;
}
