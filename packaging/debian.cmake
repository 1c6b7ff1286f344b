# The Debian package that cpack makes: dependencies from dpkg-shlibdeps,
# stripped programs, gzipped man pages, the copyright and changelog Debian
# wants, in /usr/share/doc/vorlboot.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorlboot)
set(CPACK_PACKAGE_CONTACT "Vorl Boot developers <developers@vorlboot.org>")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://vorlboot.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugin at run time, so no library names it: X11's is
# needed even without recommends, Wayland's native one is welcome.
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The window's designed face is Liberation Sans-metric.
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_RECOMMENDS "qt6-wayland, fonts-liberation2")
# The synopsis is the project's description; this is the extended one.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Vorl Boot opens one small window at login that lists the configurations
named in the profile VORL.INI, highlights the default one and counts down.
At zero, or on a double click, it starts the chosen configuration's
programs in order (optionally minimised), sets the mouse buttons as the
configuration says, starts the Common configuration and exits.

vorlcheck tells what the chooser would do with a profile, without
starting anything.")

# Two packages: the chooser, and its GNOME Shell extension, which alone
# brings in the Shell and is made for its major versions only.
set(CPACK_DEB_COMPONENT_INSTALL ON)
# What is installed without a component of its own is the chooser's.
set(CPACK_COMPONENTS_ALL Unspecified gnome_shell)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_NAME vorlboot)
set(CPACK_DEBIAN_GNOME_SHELL_PACKAGE_NAME vorlboot-gnome-shell)
set(CPACK_DEBIAN_GNOME_SHELL_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_GNOME_SHELL_PACKAGE_SHLIBDEPS OFF)
list(GET VORL_GNOME_SHELL_VERSIONS 0 oldest_shell)
list(GET VORL_GNOME_SHELL_VERSIONS -1 newest_shell)
math(EXPR past_shell "${newest_shell} + 1")
set(CPACK_DEBIAN_GNOME_SHELL_PACKAGE_DEPENDS
    "gnome-shell (>= ${oldest_shell}), gnome-shell (<< ${past_shell}), vorlboot (= ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})")
# (The synopsis is the project's, as cpack gives one for all.)
set(CPACK_COMPONENT_GNOME_SHELL_DESCRIPTION "This package holds Vorl Boot's GNOME Shell extension. On GNOME, the
chooser starts programs minimised or on their workspace through it,
native Wayland programs as well as X11 ones. It places only programs the
chooser itself starts.
.
Turn it on with: gnome-extensions enable ${VORL_GNOME_EXTENSION_UUID}")
set(CPACK_STRIP_FILES ON)
# Directories as Debian wants them, whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The autostart entry goes to /etc, outside the prefix: the install runs
# with the prefix /usr into a staging DESTDIR.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
file(WRITE ${CMAKE_BINARY_DIR}/debian-control/conffiles "/etc/xdg/autostart/vorlboot.desktop\n")
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/debian-control/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Man pages and the Debian changelog, compressed as Debian wants them.
set(gzipped)
foreach(page docs/vorlboot.1 docs/vorlcheck.1 docs/vorlboot-settings.1 docs/VORL.INI.5 packaging/changelog.Debian)
  get_filename_component(name ${page} NAME)
  set(out ${CMAKE_BINARY_DIR}/gz/${name}.gz)
  add_custom_command(OUTPUT ${out}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/gz
                     COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/${page} > ${out}
                     DEPENDS ${PROJECT_SOURCE_DIR}/${page} VERBATIM)
  list(APPEND gzipped ${out})
endforeach()
add_custom_target(vorl_gzipped_docs ALL DEPENDS ${gzipped})
install(FILES ${CMAKE_BINARY_DIR}/gz/vorlboot.1.gz ${CMAKE_BINARY_DIR}/gz/vorlcheck.1.gz ${CMAKE_BINARY_DIR}/gz/vorlboot-settings.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/gz/VORL.INI.5.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man5)
install(FILES ${CMAKE_BINARY_DIR}/gz/changelog.Debian.gz ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${VORL_DOCDIR})

install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME vorlboot)
# Every package has its own copyright and changelog, and the same first upload.
install(FILES ${CMAKE_BINARY_DIR}/gz/changelog.Debian.gz ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vorlboot-gnome-shell COMPONENT gnome_shell)
file(WRITE ${CMAKE_BINARY_DIR}/debian-control/gnome-shell-overrides
     "vorlboot-gnome-shell: initial-upload-closes-no-bugs\n")
install(FILES ${CMAKE_BINARY_DIR}/debian-control/gnome-shell-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME vorlboot-gnome-shell COMPONENT gnome_shell)

include(CPack)
