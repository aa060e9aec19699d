# The Debian package, made by CPack's DEB generator from the install rules (./package.sh): its
# dependencies come from the libraries the executable links (dpkg-shlibdeps) plus the text font; the
# window-decoration plugin SDL uses on Wayland is recommended.
set(HARVEST_PACKAGE_MAINTAINER "Harvest developers <maintainers@harvest.example.org>" CACHE STRING
    "The package's maintainer, as Debian writes it")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME harvest)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${HARVEST_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small bright 3D action-farming game")
set(CPACK_PACKAGE_DESCRIPTION [=[
Harvest is a small single-player 3D action-farming game for portrait
screens. Steer a farmer with a floating joystick: the sickle swings by
itself and cuts wheat, tomato, eggplant and corn, whose produce flies home
to you. Sell produce for gold, open new land, level up for tool upgrades
and keep the slimes at bay. Progress is saved as you play.
.
It needs OpenGL 3.3, which Mesa's software renderer provides everywhere.]=])
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${HARVEST_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libdecor-0-plugin-1-cairo | libdecor-0-plugin-1")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/deb)
include(CPack)
