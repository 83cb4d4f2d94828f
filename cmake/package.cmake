# A Debian package of the install (`cpack -G DEB` in the build tree, or tools/make-package): the files of
# `cmake --install` under /usr, with the dependencies dpkg-shlibdeps reads off the libraries the program links
# (Debian: dpkg-dev), and the fonts it draws its text in.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mathgames)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Maths Games makers")
set(CPACK_PACKAGE_CONTACT "The Maths Games makers <mathgames@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "maths games for primary-school children")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Eight short maths games for children of five to ten, played with the mouse or a touch
screen: fractions, multiplication, place value, skip counting, division with remainder,
tessellation, naming creatures and measuring length.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.example.org/mathgames)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts are found through the font configuration at run time, so no library dependency names them; the
# hicolor theme's index is what lets a desktop find the menu icons (a minimal system may lack it). The sound
# mixer is loaded at run time too, so the program's own list of libraries does not name it either.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-sil-andika | fonts-dejavu-core, hicolor-icon-theme, libsdl2-mixer-2.0-0")
# The debugging information stays in the build tree; the package carries the program alone.
set(CPACK_STRIP_FILES ON)
include(CPack)
