#pragma once
// Tests that need the installed data (KB_REP_INSTALL: word lists, definitions, sounds) skip
// when a developer has not built it, but fail loudly under CI (CI set to anything but "false"
// or "0"), where the set-up builds it: data gone missing there is a fault, not a reason to
// pass quietly. Use it where a test finds its data absent:
//
//   if (liste.empty()) KB_SANS_DONNEES_INSTALLEES("liste par défaut absente");
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace essais {

inline bool SousCi() {
    const char* ci = std::getenv("CI");
    if (ci == nullptr) return false;
    const std::string_view v(ci);
    return !v.empty() && v != "false" && v != "0";
}

}  // namespace essais

#define KB_SANS_DONNEES_INSTALLEES(raison)                                                              \
    GTEST_AMBIGUOUS_ELSE_BLOCKER_                                                                       \
    if (::essais::SousCi()) GTEST_FAIL() << "données installées absentes sous CI (KB_REP_INSTALL) : " << raison; \
    else GTEST_SKIP() << raison
