#pragma once

#include <string>

// Where the link buttons lead. The four addresses are settings of the build: see cmake/Settings.cmake.
namespace pof::adresse {

std::string mail();
std::string site();
std::string pageX();
std::string pageBluesky();
/// The page of that name on the maker's site.
std::string pageDuSite(const std::string& nom);

} // namespace pof::adresse
