# The Debian package: `cpack -G DEB` in the build folder (make deb) writes
# kelvarn_VERSION_ARCH.deb there, once kelvarn_package_contents is built; its
# library dependencies found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvarn)
set(CPACK_PACKAGE_VENDOR "The Kelvarn developers")
set(CPACK_PACKAGE_CONTACT "The Kelvarn developers <kelvarn@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "list or copy the textures that game model files use")
set(CPACK_PACKAGE_DESCRIPTION
    "Kelvarn gathers the textures that a tree of game model files (*.ogf) uses. It reads
every model below a folder, picks out the texture names the models refer to,
and either lists them, model by model, or copies the textures from a textures
folder, reporting the ones it could not find. It has a window (kelvarn) and a
command line (kelvarn-cli).")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries dpkg-shlibdeps finds: Qt's own translations, without
# which the window's folder dialog and buttons are English.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
