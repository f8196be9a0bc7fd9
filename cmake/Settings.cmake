# The maker's addresses. The defaults lie under a reserved domain, so that they lead to nobody's site.
set(POF_CONTACT_MAIL "contact@example.org" CACHE STRING "The mail address that the About box writes to")
set(POF_SITE_URL "https://www.example.org" CACHE STRING "The maker's site, which also holds the page of each app")
set(POF_X_URL "https://x.example.org" CACHE STRING "The maker's page on X")
set(POF_BLUESKY_URL "https://bluesky.example.org" CACHE STRING "The maker's page on Bluesky")

foreach(setting CONTACT_MAIL SITE_URL X_URL BLUESKY_URL)
    set_property(SOURCE ui/Adresses.cpp APPEND PROPERTY COMPILE_DEFINITIONS ${setting}="${POF_${setting}}")
endforeach()
set_property(SOURCE assets/screens/Vitrine.cpp APPEND PROPERTY COMPILE_DEFINITIONS APP_VERSION="${PROJECT_VERSION}")
