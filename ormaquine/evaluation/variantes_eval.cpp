// The variant criteria (VAR). A variant with plain letters is decided on the tested word: its
// forms are built and looked up (second block). A variant whose text is a pattern cannot list its
// forms, so it is decided from the other end: while the loop walks every word X of the list, the
// first block files, for each piece of X that the pattern matches at an allowed place, a link from
// the shorter word (or a replacement key) to X; after the loop the second pass reads what was
// filed under each candidate.
//
// Notation: 0-based positions; W[a, b) is a stretch of W. Positions and counts from the query
// are 1-based, negative ones count from the end.
#include <algorithm>
#include <array>

#include "ormaquine/evaluation/execution.h"

namespace ormaquine {

namespace {

std::string_view Debut(std::string_view w, int64_t n) {
    return w.substr(0, static_cast<size_t>(std::clamp<int64_t>(n, 0, static_cast<int64_t>(w.size()))));
}
std::string_view Depuis(std::string_view w, int64_t a) {
    return a >= static_cast<int64_t>(w.size()) ? std::string_view() : w.substr(static_cast<size_t>(std::max<int64_t>(a, 0)));
}

// Piece lengths worth trying for a pattern: its fixed bounds when it has them.
void BornesPieces(const Motif& m, size_t reste, size_t& mini, size_t& maxi) {
    mini = std::max<size_t>(1, static_cast<size_t>(std::max(0, m.LongueurMin())));
    maxi = reste;
    if (m.LongueurMax() >= 0) maxi = std::min(maxi, static_cast<size_t>(m.LongueurMax()));
}

bool AFormeDe(std::string_view x, std::string_view avant, std::string_view apres) {
    return x.size() > avant.size() + apres.size() && x.substr(0, avant.size()) == avant &&
           x.substr(x.size() - apres.size()) == apres;
}

}  // namespace

// --- Second block: variants with plain letters, decided on the word itself.

bool Execution::SecondBloc(int32_t i, std::string_view mot) {
    const int64_t l = static_cast<int64_t>(mot.size());
    // A position beyond the word rejects it whatever the variant's sign or kind.
    for (const VarianteCompilee& v : variantes_) {
        if (v.forme != FormeVariante::PosCh && v.forme != FormeVariante::PosLgCh && v.forme != FormeVariante::PosLg)
            continue;
        if (v.pos < 0 && l < -static_cast<int64_t>(v.pos) - 1) return false;
        if (v.pos > 0 && l < v.pos) return false;
    }
    for (const VarianteCompilee& v : variantes_)
        if (!v.motif && !VarianteLitterale(v, i, mot)) return false;
    return true;
}

bool Execution::VarianteLitterale(const VarianteCompilee& v, int32_t i, std::string_view w) {
    const int64_t l = static_cast<int64_t>(w.size());
    int32_t index = 0;
    // One form: listed or not as the sign asks; a positive variant records it.
    auto uneForme = [&](bool compareAuMot) {
        if (compareAuMot && forme_ == w) return false;
        const bool trouve = Trouve(forme_, index);
        if (trouve != v.positive) return false;
        if (v.positive) liensVariantes_.Ajoute(i, v.numero, index);
        return true;
    };
    switch (v.genre) {
        case GenreVariante::Prefixe:
            forme_.assign(v.ch1).append(w);
            return uneForme(false);
        case GenreVariante::Suffixe:
            forme_.assign(w).append(v.ch1);
            return uneForme(false);
        case GenreVariante::Inserer:
            if (v.forme == FormeVariante::PosCh) {
                // POS 0 puts the text in front, as POS 1 does.
                const int64_t p = v.pos == 0 ? 1 : v.pos;
                const int64_t avant = p > 0 ? p - 1 : l + p + 1;
                forme_.assign(Debut(w, avant)).append(v.ch1).append(Depuis(w, avant));
                return uneForme(false);
            }
            if (v.forme == FormeVariante::Ch) {
                bool trouve = false;
                for (int64_t k = 0; k <= l && !trouve; ++k) {
                    forme_.assign(Debut(w, k)).append(v.ch1).append(Depuis(w, k));
                    trouve = Trouve(forme_, index);
                }
                if (trouve != v.positive) return false;
                if (trouve) liensVariantes_.Ajoute(i, v.numero, index);
                return true;
            }
            return true;
        case GenreVariante::Remplacer:
            if (v.forme == FormeVariante::NCh) {
                if (v.n == 0) return false;  // replaces nothing: cannot apply
                if (v.n > 0)
                    forme_.assign(v.ch1).append(Depuis(w, v.n));
                else
                    forme_.assign(Debut(w, l + v.n)).append(v.ch1);
                return uneForme(true);
            }
            if (v.forme == FormeVariante::PosLgCh) {
                if (v.pos == 0) return false;
                const int64_t debut = v.pos > 0 ? v.pos - 1 : l + v.pos;
                forme_.assign(Debut(w, debut)).append(v.ch1).append(Depuis(w, debut + v.lg));
                return uneForme(true);
            }
            if (v.forme == FormeVariante::Ch1Ch2) {
                if (!v.motifCh1) return Occurrences(v, i, w, true);
                if (!v.ch1Libre.Cherche(w)) return false;
                bool trouve = false;
                for (size_t a = 0; a < w.size(); ++a)
                    for (size_t b = a + 1; b <= w.size(); ++b) {
                        if (!v.ch1Ancre.Correspond(w.substr(a, b - a))) continue;
                        forme_.assign(w.substr(0, a)).append(v.ch2).append(w.substr(b));
                        if (forme_ == w || !Trouve(forme_, index)) continue;
                        if (!v.positive) return false;
                        trouve = true;
                        liensVariantes_.Ajoute(i, v.numero, index);
                    }
                return v.positive ? trouve : true;
            }
            return true;
        case GenreVariante::Supprimer:
            if (v.forme == FormeVariante::N) {
                if (v.n >= 0)
                    forme_.assign(Depuis(w, v.n));
                else
                    forme_.assign(Debut(w, l + v.n));
                return uneForme(false);
            }
            if (v.forme == FormeVariante::PosLg) {
                if (v.pos == 0) return false;
                const int64_t debut = v.pos > 0 ? v.pos - 1 : std::max<int64_t>(0, l + v.pos);
                forme_.assign(Debut(w, debut)).append(Depuis(w, debut + v.lg));
                return uneForme(false);
            }
            if (v.forme == FormeVariante::Ch) return Occurrences(v, i, w, false);
            return true;
        case GenreVariante::Autre:
            return true;
    }
    return true;
}

// REMPLACER "CH1,CH2" with plain CH1 and SUPPRIMER "CH": one form per occurrence, overlapping
// occurrences included. A word without any occurrence fails, whatever the sign.
bool Execution::Occurrences(const VarianteCompilee& v, int32_t i, std::string_view w, bool remplace) {
    const std::string& s = v.ch1;
    if (s.empty()) return false;
    bool occurrence = false, trouve = false;
    int32_t index = 0;
    for (size_t p = w.find(s); p != std::string_view::npos; p = w.find(s, p + 1)) {
        occurrence = true;
        forme_.assign(w.substr(0, p));
        if (remplace) forme_.append(v.ch2);
        forme_.append(w.substr(p + s.size()));
        if (remplace && forme_ == w) continue;
        if (!Trouve(forme_, index)) continue;
        if (!v.positive) return false;
        trouve = true;
        liensVariantes_.Ajoute(i, v.numero, index);
    }
    if (!occurrence) return false;
    return v.positive ? trouve : true;
}

// --- First block: every listed word X files what its pattern pieces give.

void Execution::PremierBloc(int32_t i, std::string_view x) {
    const size_t m = x.size();
    int32_t index = 0;
    for (size_t k = 0; k < variantes_.size(); ++k) {
        VarianteCompilee& v = variantes_[k];
        if (!v.motif) continue;
        ResultatMotif& res = resultatsVariantes_[k];
        // The piece matches the pattern as a whole (groups kept when the pattern flags some).
        auto correspond = [&](std::string_view piece) {
            return v.groupes ? v.ancre.Correspond(piece, res) : v.ancre.Correspond(piece);
        };
        // The rest of X without the piece [a, a+n), when listed and its groups pass.
        auto resteListe = [&](size_t a, size_t n) {
            forme_.assign(x.substr(0, a)).append(x.substr(a + n));
            return !forme_.empty() && Trouve(forme_, index) && (!v.groupes || VerifieGroupes(v.drapeaux, res));
        };
        size_t mini = 1, maxi = 0;
        switch (v.genre) {
            case GenreVariante::Prefixe:
                for (size_t j = 1; j + 2 <= m; ++j)
                    if (correspond(x.substr(0, j)) && resteListe(0, j)) liensVariantes_.Ajoute(index, v.numero, i);
                break;
            case GenreVariante::Suffixe:
                for (size_t t = m; t >= 3; --t)  // the suffix is X[t-1, m), one letter first
                    if (correspond(x.substr(t - 1)) && resteListe(t - 1, m - t + 1))
                        liensVariantes_.Ajoute(index, v.numero, i);
                break;
            case GenreVariante::Inserer:
                if (v.forme == FormeVariante::PosCh) {
                    const int64_t p = v.pos == 0 ? 1 : v.pos;
                    if (p > 0 && p <= static_cast<int64_t>(m)) {
                        const size_t a = static_cast<size_t>(p - 1);
                        BornesPieces(v.ancre, m - a, mini, maxi);
                        for (size_t n = mini; n <= maxi; ++n)
                            if (correspond(x.substr(a, n)) && resteListe(a, n)) liensVariantes_.Ajoute(index, v.numero, i);
                    } else if (p < 0 && -p <= static_cast<int64_t>(m)) {
                        const size_t e = static_cast<size_t>(static_cast<int64_t>(m) + p + 1);  // end, exclusive
                        for (size_t s = 0; s < e; ++s)
                            if (correspond(x.substr(s, e - s)) && resteListe(s, e - s))
                                liensVariantes_.Ajoute(index, v.numero, i);
                    }
                } else if (v.forme == FormeVariante::Ch) {
                    for (size_t s = 0; s < m; ++s) {
                        BornesPieces(v.ancre, m - s, mini, maxi);
                        for (size_t n = mini; n <= maxi; ++n)
                            if (correspond(x.substr(s, n)) && resteListe(s, n)) liensVariantes_.Ajoute(index, v.numero, i);
                    }
                }
                break;
            case GenreVariante::Remplacer:
                if (v.forme == FormeVariante::Ch1Ch2 || (v.forme == FormeVariante::PosLgCh && v.pos < 0)) {
                    if (!v.libre.Cherche(x)) break;
                    LiensParCle& table = v.forme == FormeVariante::Ch1Ch2 ? liensRemplacer_ : liensRemplacerPosition_;
                    for (size_t s = 0; s < m; ++s) {
                        BornesPieces(v.ancre, m - s, mini, maxi);
                        for (size_t n = mini; n <= maxi; ++n)
                            if (v.ancre.Correspond(x.substr(s, n)))
                                table.Ajoute(HacheCle(x.substr(0, s), true, x.substr(s + n)), v.numero, i);
                    }
                } else if (v.forme == FormeVariante::PosLgCh && v.pos > 0) {
                    if (static_cast<int64_t>(m) < static_cast<int64_t>(v.pos) + v.lg - 1 || !v.libre.Cherche(x)) break;
                    const size_t a = static_cast<size_t>(v.pos - 1);
                    if (a >= m) break;
                    BornesPieces(v.ancre, m - a, mini, maxi);
                    for (size_t n = mini; n <= maxi; ++n)
                        if (v.ancre.Correspond(x.substr(a, n)))
                            liensRemplacerPosition_.Ajoute(HacheCle(x.substr(0, a), true, x.substr(a + n)), v.numero, i);
                } else if (v.forme == FormeVariante::NCh) {
                    if (v.n > 0 && v.n <= static_cast<int64_t>(m)) {
                        for (size_t n = 1; n <= m; ++n)
                            if (v.ancre.Correspond(x.substr(0, n)))
                                liensRemplacer_.Ajoute(HacheCle(x.substr(n), false, {}), v.numero, i);
                    } else if (v.n < 0 && -static_cast<int64_t>(v.n) <= static_cast<int64_t>(m)) {
                        for (size_t t = m - 1; t >= 1; --t)  // keeps X[0, t), at least one letter
                            if (v.ancre.Correspond(x.substr(t)))
                                liensRemplacer_.Ajoute(HacheCle(x.substr(0, t), false, {}), v.numero, i);
                    }
                }
                break;
            case GenreVariante::Supprimer:
                if (v.forme != FormeVariante::Ch || !v.libre.Cherche(x)) break;
                for (size_t s = 0; s < m; ++s) {
                    BornesPieces(v.ancre, m - s, mini, maxi);
                    for (size_t n = mini; n <= maxi; ++n)
                        if (correspond(x.substr(s, n)) && resteListe(s, n)) liensVariantes_.Ajoute(i, v.numero, index);
                }
                break;
            case GenreVariante::Autre:
                break;
        }
    }
}

// --- Second pass: the pattern variants of every candidate, from what the first block filed.

void Execution::SecondePasse() {
    const size_t nbMots = mots_->size();
    liensVariantes_.Range(nbMots);
    liensRemplacer_.Range();
    liensRemplacerPosition_.Range();

    std::array<bool, kMaxVariantes> generique{};
    bool aGenerique = false;
    std::vector<size_t> remplacer;  // "N,CH", then "POS,LG,CH", then "CH1,CH2"
    for (FormeVariante f : {FormeVariante::NCh, FormeVariante::PosLgCh, FormeVariante::Ch1Ch2})
        for (size_t k = 0; k < variantes_.size(); ++k)
            if (variantes_[k].motif && variantes_[k].genre == GenreVariante::Remplacer && variantes_[k].forme == f)
                remplacer.push_back(k);
    for (size_t k = 0; k < variantes_.size(); ++k)
        if (variantes_[k].motif && std::find(remplacer.begin(), remplacer.end(), k) == remplacer.end()) {
            generique[k] = true;
            aGenerique = true;
        }

    std::vector<int32_t>& mots = r_.motsAcceptes_;
    std::vector<uint16_t>& definitions = r_.definitionsAcceptees_;
    std::vector<uint32_t>& jokers = r_.jokersAcceptes_;
    const size_t total = mots.size();
    const size_t pas = std::max<size_t>(1, total / 100);
    r_.nbReponsesPasse2_ = 0;
    ajoutsPasse2_.clear();
    size_t garde = 0;
    for (size_t c = 0; c < total; ++c) {
        if ((c + 1) % pas == 0) {
            suivi_.Avance(r_, static_cast<int32_t>(c + 1), static_cast<int32_t>(total));
            if (r_.rechercheAnnulee_) return;  // the run ends there, without rows
        }
        const int32_t a = mots[c];
        indexCourant_ = a;
        const std::string_view mot = Mot(a);
        std::array<bool, kMaxVariantes> tient{};
        for (size_t k = 0; k < variantes_.size(); ++k) tient[k] = !variantes_[k].motif;
        bool echec = false;
        if (aGenerique) {
            for (const Lien& lien : liensVariantes_.Sous(a)) {
                const int32_t k = lien.variante - 1;
                if (k < 0 || k >= static_cast<int32_t>(variantes_.size()) || !generique[static_cast<size_t>(k)]) continue;
                if (!variantes_[static_cast<size_t>(k)].positive) {
                    echec = true;
                    break;
                }
                tient[static_cast<size_t>(k)] = true;
            }
            for (size_t k = 0; k < variantes_.size() && !echec; ++k) {
                if (!generique[k]) continue;
                if (!variantes_[k].positive) tient[k] = true;
                if (!tient[k]) echec = true;
            }
        }
        for (size_t k : remplacer) {
            if (echec) break;
            if (!DecideRemplacer(variantes_[k], a, mot)) echec = true;
        }
        indexCourant_ = -1;
        if (echec) continue;
        mots[garde] = a;
        definitions[garde] = definitions[c];
        jokers[garde] = jokers[c];
        ++garde;
        ++r_.nbReponsesPasse2_;
    }
    mots.resize(garde);
    definitions.resize(garde);
    jokers.resize(garde);
    for (const Lien& l : ajoutsPasse2_) liensVariantes_.Ajoute(l.cle, l.variante, l.index);
}

// One REMPLACER pattern variant for the candidate A (index a): true when it holds.
bool Execution::DecideRemplacer(const VarianteCompilee& v, int32_t a, std::string_view w) {
    const size_t l = w.size();
    // Entries of this variant under one key whose word has the key's shape.
    auto entrees = [&](const LiensParCle& table, std::string_view avant, bool etoile, std::string_view apres,
                       auto&& action) {
        for (const EntreeCle& e : table.Sous(HacheCle(avant, etoile, apres))) {
            if (e.variante != v.numero) continue;
            const std::string_view x = Mot(e.index);
            const bool forme = etoile ? AFormeDe(x, avant, apres)
                                      : (x.size() > avant.size() &&
                                         (v.n > 0 ? x.substr(x.size() - avant.size()) == avant : x.substr(0, avant.size()) == avant));
            if (forme && !action(e)) return false;
        }
        return true;
    };
    // "N,CH" and "POS,LG,CH": one key. The entries filed by A itself are no variant of A, negated
    // or not (A's own keys always hold A). A negated variant fails on any other entry of its own;
    // a positive one holds with the first entry other than A, which it records.
    auto uneCle = [&](const LiensParCle& table, std::string_view avant, bool etoile, std::string_view apres) {
        bool tient = !v.positive;
        entrees(table, avant, etoile, apres, [&](const EntreeCle& e) {
            if (e.index == a) return true;
            if (!v.positive) {
                tient = false;
                return false;
            }
            ajoutsPasse2_.push_back({a, v.numero, e.index});
            tient = true;
            return false;
        });
        return tient;
    };
    switch (v.forme) {
        case FormeVariante::NCh:
            if (v.n == 0) return false;  // cannot apply, as for plain letters
            if (v.n > 0) {
                if (l < static_cast<size_t>(v.n)) return !v.positive;
                return uneCle(liensRemplacer_, w.substr(static_cast<size_t>(v.n)), false, {});
            }
            if (l < static_cast<size_t>(-static_cast<int64_t>(v.n))) return !v.positive;
            return uneCle(liensRemplacer_, w.substr(0, l - static_cast<size_t>(-static_cast<int64_t>(v.n))), false, {});
        case FormeVariante::PosLgCh: {
            if (v.pos == 0) return false;
            int64_t debut;
            if (v.pos > 0) {
                debut = v.pos - 1;
            } else {
                if (static_cast<int64_t>(l) < -static_cast<int64_t>(v.pos)) return !v.positive;
                debut = static_cast<int64_t>(l) + v.pos;
            }
            return uneCle(liensRemplacerPosition_, Debut(w, debut), true, Depuis(w, debut + v.lg));
        }
        case FormeVariante::Ch1Ch2: {
            // Every piece of A that stands for CH1 gives a key. Without any such piece the variant
            // cannot apply: it fails, negated or not, as it does for plain letters.
            bool candidat = false, trouve = false;
            for (size_t s = 0; s < l; ++s)
                for (size_t n = 1; n <= l - s; ++n) {
                    const std::string_view piece = w.substr(s, n);
                    if (v.motifCh1 ? !v.ch1Ancre.Correspond(piece) : piece != v.ch1) continue;
                    candidat = true;
                    const bool suite = entrees(liensRemplacer_, w.substr(0, s), true, w.substr(s + n), [&](const EntreeCle& e) {
                        if (e.index == a) return true;
                        if (!v.positive) return false;
                        ajoutsPasse2_.push_back({a, v.numero, e.index});
                        trouve = true;
                        return true;
                    });
                    if (!suite) return false;  // a negated variant met another word
                }
            if (!candidat) return false;
            return v.positive ? trouve : true;
        }
        default:
            return true;
    }
}

}  // namespace ormaquine
