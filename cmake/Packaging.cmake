# The Debian package, made with "cpack -G DEB" in the build folder: the installed tree under
# /usr, depending on the libraries the program links (found by dpkg-shlibdeps), on the print
# service's library it loads for a print job, and on the font its drawings are measured in.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dorvelle)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${DORVELLE_SUMMARY})
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Multiplying rods are paper rulers with which a number of many digits is\n"
    "multiplied by one digit, the product read off the rods without adding partial\n"
    "products. The program draws the ten digit rods and the index rod at the sizes\n"
    "chosen, prints the set on one page to be cut into strips, saves it as a PNG,\n"
    "an SVG or a PDF, and lays out the rods for a multiplication of the user's own.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "The developers of Dorvelle's Multiplying Rods <rods@dorvelle.invalid>")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The print service's library is loaded on the first print job, so dpkg-shlibdeps does not see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, libcups2")

include(CPack)
