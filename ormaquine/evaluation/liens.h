#pragma once
// The link tables of the variant criteria, held flat for the length of one run.
//
// LiensParMot (the related words of a word): every key is a word of the list, so it is kept as
// the word's index; entries are appended in run order and grouped by key once the word loop is
// over (a stable counting sort), so the entries under one key keep their insertion order.
//
// LiensParCle (the replacement keys of REMPLACER patterns: a listed word with one run of letters
// cut out, marked by '*', or with its first or last letters taken away): the key is kept as a
// 64-bit hash of its text and entries are grouped by hash once the word loop is over, stably.
// Readers check that the entry's word has the key's shape, so a hash collision cannot pass.
//
// Both count their entries against one shared room: past it, Ajoute throws TropDeLiens and the run
// stops with a message instead of exhausting the memory.
#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "plateforme/tas.h"

namespace ormaquine {

struct TropDeLiens : std::runtime_error {
    TropDeLiens() : std::runtime_error("variant link tables full") {}
};

// Shared room of the link tables of a run.
struct PlaceLiens {
    size_t utilisee = 0;
    size_t maximum = 0;
    void Prend() {
        if (++utilisee > maximum) throw TropDeLiens();
    }
};

struct Lien {
    int32_t cle;       // index of the key word
    int32_t variante;  // 1-based variant number (kVarianteAnacyclique for ANACYCLIQUE)
    int32_t index;     // index of the related word
};

// The memory of a LiensParMot, which a search keeps from one run to the next: a run as large as
// the last one fills its table without asking for (and faulting in) new memory.
struct StockLiens {
    std::vector<Lien> liens, tampon;
    std::vector<uint32_t> debuts, places;
};

class LiensParMot {
public:
    explicit LiensParMot(PlaceLiens& place) : place_(place) {}
    // Takes over the memory of an earlier table (emptied), and gives it back.
    void Reprend(StockLiens&& stock) {
        stock_ = std::move(stock);
        stock_.liens.clear();
        range_ = false;
    }
    StockLiens Rend() { return std::move(stock_); }
    void Ajoute(int32_t cle, int32_t variante, int32_t index) {
        place_.Prend();
        stock_.liens.push_back({cle, variante, index});
        range_ = false;
    }
    bool Vide() const { return stock_.liens.empty(); }
    // Groups the entries by key (keys below nbMots); needed before Sous, again after new entries.
    void Range(size_t nbMots);
    std::span<const Lien> Sous(int32_t cle) const;

private:
    PlaceLiens& place_;
    StockLiens stock_;  // liens: the entries; debuts: after Range, where each key's start
    bool range_ = false;
};

struct EntreeCle {
    uint64_t hache;
    int32_t variante;
    int32_t index;  // the listed word that gave the key
};

class LiensParCle {
public:
    explicit LiensParCle(PlaceLiens& place) : place_(place) {}
    void Ajoute(uint64_t hache, int32_t variante, int32_t index) {
        place_.Prend();
        entrees_.push_back({hache, variante, index});
        range_ = false;
    }
    // Room for about that many entries (bounded by the shared room): a large table grows once.
    void Prevoit(size_t n) {
        entrees_.reserve(std::min(n, place_.maximum));
        plateforme::PrepareReserve(entrees_);
    }
    void Range();
    std::span<const EntreeCle> Sous(uint64_t hache) const;

private:
    PlaceLiens& place_;
    std::vector<EntreeCle> entrees_;
    // After Range: entrees_ sorted by hash (stably), and where each value of the hash's top bits
    // (bits_ of them) starts, so that a look-up reads a few neighbouring entries.
    std::vector<uint32_t> debuts_;
    int bits_ = 0;
    bool range_ = false;
};

// FNV-1a over the text of a key: `avant`, then '*' when `etoile`, then `apres`.
uint64_t HacheCle(std::string_view avant, bool etoile, std::string_view apres);

}  // namespace ormaquine
