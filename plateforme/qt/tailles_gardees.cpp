/*
 * Encodes a list of sizes into a small binary file and decodes it again, accepting only bytes that
 * match in full. Writing checks the limits, encodes, then replaces the file atomically; reading
 * checks the file's length, loads it, then decodes. Both directions apply the same limits, so
 * whatever is encoded can be decoded with the same fingerprint and key. A failure gives an empty
 * value or false, never part of a list.
 */
#include "plateforme/qt/tailles_gardees.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <charconv>

#include "plateforme/fichiers.h"
#include "plateforme/octets.h"

namespace plateforme::qt {

namespace {

constexpr std::string_view kMagique = "KBTAILL1";
// In bytes, for the fingerprint and the key separately. With 64 sizes the longest encoding is 8 +
// 4 + 256 + 4 + 256 + 4 + 512 = 1044 bytes.
constexpr size_t kTexteMax = 256;
// Far above any file this writes: a larger one is not read.
constexpr size_t kFichierMax = kMagique.size() + 4 + kTexteMax + 4 + kTexteMax + 4 + 8 * kNombreMaxTailles;

bool Admise(int cote) { return cote >= 0 && cote <= kCoteMaxTaille; }

}  // namespace

std::string CheminTaillesGardees(std::string_view nom) {
    const std::optional<std::string> dossier = DossierExecution();
    if (!dossier) return {};
    return *dossier + "/" + std::string(nom) + ".tailles";
}

std::string IdentiteProgramme() {
    std::array<char, 4096> lien{};
    const ssize_t n = ::readlink("/proc/self/exe", lien.data(), lien.size() - 1);
    struct stat st {};
    if (n <= 0 || ::stat("/proc/self/exe", &st) != 0) return {};
    // readlink writes no terminating zero, so the length comes from its return value.
    std::string r(lien.data(), size_t(n));
    // Device, inode, size and modification time join the path, because a rebuilt program usually
    // keeps the same path.
    for (long long v : {(long long)st.st_dev, (long long)st.st_ino, (long long)st.st_size, (long long)st.st_mtim.tv_sec,
                        (long long)st.st_mtim.tv_nsec}) {
        char t[24];
        const auto fin = std::to_chars(t, t + sizeof t, v).ptr;
        r.push_back(' ');
        r.append(t, fin);
    }
    return r;
}

std::string CodeTailles(std::string_view empreinte, std::string_view cle, const std::vector<QSize>& tailles) {
    // An empty result can only mean refusal: even an empty list encodes to the mark, two texts and
    // a zero count.
    if (empreinte.size() > kTexteMax || cle.size() > kTexteMax || tailles.size() > kNombreMaxTailles) return {};
    for (const QSize& t : tailles)
        if (!Admise(t.width()) || !Admise(t.height())) return {};
    std::string o(kMagique);
    Ajoute32(o, uint32_t(empreinte.size()));
    o.append(empreinte);
    Ajoute32(o, uint32_t(cle.size()));
    o.append(cle);
    Ajoute32(o, uint32_t(tailles.size()));
    for (const QSize& t : tailles) {
        Ajoute32(o, uint32_t(t.width()));
        Ajoute32(o, uint32_t(t.height()));
    }
    return o;
}

std::optional<std::vector<QSize>> DecodeTailles(std::string_view octets, std::string_view empreinte,
                                                std::string_view cle) {
    if (octets.size() > kFichierMax || octets.substr(0, kMagique.size()) != kMagique) return std::nullopt;
    std::string_view reste = octets.substr(kMagique.size());
    // Each text: its length, then its bytes, the same as asked for.
    for (std::string_view attendu : {empreinte, cle}) {
        if (reste.size() < 4 || Lit32(reste.data()) != attendu.size()) return std::nullopt;
        reste.remove_prefix(4);
        // substr stops at the end of the data, so a truncated text compares unequal and the prefix
        // removed below is there.
        if (reste.substr(0, attendu.size()) != attendu) return std::nullopt;
        reste.remove_prefix(attendu.size());
    }
    if (reste.size() < 4) return std::nullopt;
    const uint32_t n = Lit32(reste.data());
    reste.remove_prefix(4);
    // The length must be exact: n = 2 needs 16 bytes left, so both a cut file and trailing bytes
    // are refused.
    if (n > kNombreMaxTailles || reste.size() != size_t(n) * 8) return std::nullopt;
    std::vector<QSize> tailles;
    tailles.reserve(n);
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t l = Lit32(reste.data() + 8 * i), h = Lit32(reste.data() + 8 * i + 4);
        // Compared unsigned, before the cast: 0xFFFFFFFF would otherwise become -1 and pass an
        // upper bound.
        if (l > uint32_t(kCoteMaxTaille) || h > uint32_t(kCoteMaxTaille)) return std::nullopt;
        tailles.emplace_back(int(l), int(h));
    }
    return tailles;
}

std::optional<std::vector<QSize>> LitTaillesGardees(const std::string& chemin, std::string_view empreinte,
                                                    std::string_view cle) {
    if (chemin.empty()) return std::nullopt;
    // The length is checked first so that an oversized file is not loaded into memory.
    const std::optional<uint64_t> taille = TailleFichier(chemin);
    if (!taille || *taille > kFichierMax) return std::nullopt;
    const std::optional<std::vector<uint8_t>> octets = LitFichier(chemin);
    if (!octets) return std::nullopt;
    const std::string_view texte(reinterpret_cast<const char*>(octets->data()), octets->size());
    return DecodeTailles(texte, empreinte, cle);
}

bool GardeTailles(const std::string& chemin, std::string_view empreinte, std::string_view cle,
                  const std::vector<QSize>& tailles) {
    const std::string octets = CodeTailles(empreinte, cle, tailles);
    return !chemin.empty() && !octets.empty() && EcritFichierAtomique(chemin, std::string_view(octets));
}

}  // namespace plateforme::qt
