#pragma once
// The Qt pages of the printouts: the printer (a system printer, or a PDF file when the platform
// layer names one) and the preview, which keeps each page as a QPicture. Font sizes are turned
// into pixel sizes of the device's resolution, so a page looks the same on paper and on screen.
#include <QFont>
#include <QPainter>
#include <QPicture>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arbitrage/impression/page.h"
#include "plateforme/qt/impression.h"

namespace impression {

// The family a printout's font is drawn with. The layouts are made for Arial and Courier New;
// where those are missing, Liberation Sans and Liberation Mono (Debian's fonts-liberation2) have
// the same metrics, where the system's own substitute is wider and makes columns overlap.
// Without either, the name goes to the system's substitution.
QString FamilleImprimee(const std::string& famille);

class PagePeintre : public Page {
public:
    void ChoisitPolice(const Police& police) override;
    const Police& PoliceCourante() const override { return police_; }
    int LargeurTexte(std::string_view texte) override;
    void Texte(int x, int y, std::string_view texte) override;
    void Stylo(int epaisseur, Trait trait) override;
    void Ligne(int x1, int y1, int x2, int y2) override;
    void Remplit(int x1, int y1, int x2, int y2, uint32_t couleur) override;
    void Dessine(int x, int y, int largeur, int hauteur, const Image& image) override;

protected:
    QFont Qt() const;
    virtual QPaintDevice* Support() const = 0;
    QPainter* peintre_ = nullptr;
    Police police_;
    QPen stylo_;
};

// The printer. Before Commence the page serves the fitting (size, resolution, text widths).
class PageImprimante : public PagePeintre {
public:
    explicit PageImprimante(plateforme::qt::TravailImpression& travail) : travail_(travail) {}
    void FixePaysage(bool paysage) override;
    bool Paysage() const override;
    int Largeur() const override;
    int Hauteur() const override;
    int PointsParPouceX() const override { return travail_.Imprimante().logicalDpiX(); }
    int PointsParPouceY() const override { return travail_.Imprimante().logicalDpiY(); }
    void NouvellePage() override { travail_.Imprimante().newPage(); }
    void Commence(QPainter& peintre);
    plateforme::qt::TravailImpression& Travail() { return travail_; }

private:
    QPaintDevice* Support() const override { return &travail_.Imprimante(); }
    plateforme::qt::TravailImpression& travail_;
};

// The preview: pages of a given size and resolution, each kept as a picture.
class PageApercu : public PagePeintre {
public:
    PageApercu(int largeurPortrait, int hauteurPortrait, int ppp);
    ~PageApercu() override;
    void FixePaysage(bool paysage) override { paysage_ = paysage; }
    bool Paysage() const override { return paysage_; }
    int Largeur() const override { return paysage_ ? hauteur_ : largeur_; }
    int Hauteur() const override { return paysage_ ? largeur_ : hauteur_; }
    int PointsParPouceX() const override { return ppp_; }
    int PointsParPouceY() const override { return ppp_; }
    void NouvellePage() override;
    void Commence();
    void Termine();
    const std::vector<std::shared_ptr<QPicture>>& Pages() const { return pages_; }

private:
    QPaintDevice* Support() const override { return pages_.empty() ? nullptr : pages_.back().get(); }
    int largeur_, hauteur_, ppp_;
    bool paysage_ = false;
    std::vector<std::shared_ptr<QPicture>> pages_;
    QPainter peintre_local_;
};

// One document for the printer, or the PDF that the platform layer names. Its page serves the
// fitting before the job starts (same printer, same metrics); Imprime runs the job and returns
// the French message of a job that could not start or finish, or nothing.
class DocumentImprime {
public:
    explicit DocumentImprime(const std::string& titre);
    ~DocumentImprime();
    PageImprimante& PageDocument() { return *page_; }
    std::optional<std::string> Imprime(const std::function<void(Page&)>& dessine);

private:
    std::unique_ptr<plateforme::qt::TravailImpression> travail_;
    std::unique_ptr<PageImprimante> page_;
};

}  // namespace impression
