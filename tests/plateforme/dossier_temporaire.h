/*
 * Fixture base that gives each test its own folder through SetUp, helpers taking names relative to
 * it, and cleanup in TearDown. A derived class that overrides SetUp must call this one before
 * using them.
 */
#pragma once
// A fresh folder per test, removed afterwards, so that tests run side by side.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

class DossierTemporaire : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in place, so the string must be modifiable.
        std::string modele = (std::filesystem::temp_directory_path() / "kb-plateforme-XXXXXX").string();
        ASSERT_NE(::mkdtemp(modele.data()), nullptr);
        dossier_ = modele;
    }
    void TearDown() override {
        std::error_code ec;
        // A test may have removed its own rights on the folder, which would block the deletion.
        std::filesystem::permissions(dossier_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(dossier_, ec);
    }

    std::string Chemin(const std::string& nom) const { return dossier_ + "/" + nom; }

    void Ecrit(const std::string& nom, const std::string& contenu) const {
        std::ofstream f(Chemin(nom), std::ios::binary);
        f << contenu;
    }

    // A missing file reads as an empty string.
    std::string Lit(const std::string& nom) const {
        std::ifstream f(Chemin(nom), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

    std::string dossier_;
};
