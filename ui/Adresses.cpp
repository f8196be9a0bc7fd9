/*
 * Builds the link addresses from build macros; pageDuSite adds a slash only if the site lacks one:
 * "aires" ends in "/aires.php".
 */
#include "ui/Adresses.h"

namespace pof::adresse {

std::string mail() {
    return "mailto:" CONTACT_MAIL "?subject=QPV_2025";
}

std::string site() {
    return SITE_URL;
}

std::string pageX() {
    return X_URL;
}

std::string pageBluesky() {
    return BLUESKY_URL;
}

std::string pageDuSite(const std::string& nom) {
    return site() + (site().ends_with('/') ? "" : "/") + nom + ".php";
}

} // namespace pof::adresse
