#pragma once

#include <string>

// What the showcase says of the maker's apps. All but the first are placeholders.
namespace pof {

inline constexpr int nbApplications = 28;

struct FicheAppli {
    std::string titre; ///< A box shows a line break; the detail card joins the two lines.
    std::string description;
    std::string page; ///< The name of the app's page on the maker's site, without ".php".
};

/// Entries are numbered from 1, like their boxes ("a1") and their icons ("App1").
const FicheAppli& ficheAppli(int id);

} // namespace pof
