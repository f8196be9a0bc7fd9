# The installed program finds its question files from its own place, so any prefix will do.
set_target_properties(pile-ou-face PROPERTIES INSTALL_RPATH_USE_LINK_PATH ON)
install(TARGETS pile-ou-face)
install(DIRECTORY data DESTINATION ${CMAKE_INSTALL_DATADIR}/pile-ou-face)

set(doc_folder ${CMAKE_INSTALL_DATADIR}/doc/pile-ou-face)
install(FILES README.md DESTINATION ${doc_folder})
install(DIRECTORY docs DESTINATION ${doc_folder})
# Whose the program is, and the typeface that it embeds and the library that it links to, with their licences.
configure_file(packaging/copyright.in copyright @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/copyright DESTINATION ${doc_folder})

if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
    return()
endif()

# What each version brought, and the manual page, compressed as Debian wants them: at most, with no name or date
# inside, so that the same sources give the same bytes.
configure_file(packaging/changelog.in changelog @ONLY)
file(STRINGS ${PROJECT_BINARY_DIR}/changelog latest LIMIT_COUNT 1)
string(REPLACE "." "\\." version_pattern ${PROJECT_VERSION})
if(NOT latest MATCHES "^pile-ou-face \\(${version_pattern}\\) ")
    message(FATAL_ERROR "packaging/changelog.in must begin with the entry of version ${PROJECT_VERSION}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS packaging/pile-ou-face.1)
foreach(file ${PROJECT_BINARY_DIR}/changelog ${PROJECT_SOURCE_DIR}/packaging/pile-ou-face.1)
    cmake_path(GET file FILENAME name)
    execute_process(COMMAND gzip -9n --stdout ${file} OUTPUT_FILE ${PROJECT_BINARY_DIR}/${name}.gz
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${doc_folder})
install(FILES ${PROJECT_BINARY_DIR}/pile-ou-face.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# As in Debian's own packages: every symbol is bound at start-up, so that the tables can then be made read-only,
# and a stripped program drops the compiler's version too.
target_link_options(pile-ou-face PRIVATE LINKER:-z,now)
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/pile-ou-face\" COMMAND_ERROR_IS_FATAL ANY)
    endif()
")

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
