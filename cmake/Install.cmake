# The installed program finds its question files from its own place, so any prefix will do.
set_target_properties(pile-ou-face PROPERTIES INSTALL_RPATH_USE_LINK_PATH ON)
install(TARGETS pile-ou-face)
install(DIRECTORY data DESTINATION ${CMAKE_INSTALL_DATADIR}/pile-ou-face)

set(doc_folder ${CMAKE_INSTALL_DATADIR}/doc/pile-ou-face)
install(FILES README.md DESTINATION ${doc_folder})
install(DIRECTORY docs DESTINATION ${doc_folder})
# The typeface is embedded in the program, and its licence must go with it.
find_file(ANDIKA_LICENCE NAMES OFL.txt copyright NO_DEFAULT_PATH
    PATHS ${ANDIKA_FOLDER} /usr/share/doc/fonts-sil-andika DOC "The licence of the Andika typeface")
if(ANDIKA_LICENCE)
    install(FILES ${ANDIKA_LICENCE} DESTINATION ${doc_folder} RENAME Andika-licence.txt)
else()
    message(WARNING "Set ANDIKA_LICENCE before you hand the program out: it embeds that typeface.")
endif()

if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
    return()
endif()

add_executable(pile-ou-face-icon packaging/icon.cpp)
target_link_libraries(pile-ou-face-icon PRIVATE assets platform)
add_custom_command(TARGET pile-ou-face-icon POST_BUILD COMMAND pile-ou-face-icon pile-ou-face.png
    BYPRODUCTS pile-ou-face.png)
add_dependencies(pile-ou-face pile-ou-face-icon)
install(FILES ${PROJECT_BINARY_DIR}/pile-ou-face.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
# The menu entry names the program by its full path, which is known only once the prefix is:
# a prefix whose bin/ is not on the PATH, such as ~/.local before the next login, then works too.
# It is quoted, so that a prefix with a blank in it works as well.
install(CODE "
    set(program \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/pile-ou-face\")
    configure_file(${PROJECT_SOURCE_DIR}/packaging/pile-ou-face.desktop.in
        ${PROJECT_BINARY_DIR}/pile-ou-face.desktop @ONLY)
")
install(FILES ${PROJECT_BINARY_DIR}/pile-ou-face.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pile-ou-face)
set(CPACK_PACKAGE_CONTACT "Pile ou Face <${POF_CONTACT_MAIL}>")
set(CPACK_PACKAGE_DESCRIPTION "Fifteen exercises in French, on three levels, with animated dice, wheels,\ncards and urns.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${POF_SITE_URL})
# The libraries are read from the program. The link opener is called at run time, if it is there.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
include(CPack)
