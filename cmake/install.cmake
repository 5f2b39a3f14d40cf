# The installed program: its files in lib/morphalux/ (the program's read-only folder, marked as
# an install so that users design in a folder of their own), bin/morphalux, and what the desktop
# reads: entries, the type package of the program's picture types, icons, AppStream metadata and
# the manual page. `cpack` makes a Debian package of the same.

set(MORPHALUX_INSTALL_DIR lib/morphalux)
set(MORPHALUX_DESKTOP_SOURCE ${PROJECT_SOURCE_DIR}/resources/desktop)

# The launcher, the program's command, and the program without its debugging information
# (soft3.dat, which the launcher becomes; the album's player is the same file).
install(PROGRAMS ${MORPHALUX_PROGRAM_DIR}/morphalux ${MORPHALUX_PROGRAM_DIR}/soft3.dat
        DESTINATION ${MORPHALUX_INSTALL_DIR})
# The module of the picture libraries, in "lib" beside the program, where its run path finds it.
install(TARGETS morphalux_pictures LIBRARY DESTINATION ${MORPHALUX_INSTALL_DIR}/lib)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/program/ DESTINATION ${MORPHALUX_INSTALL_DIR})
install(FILES ${MORPHALUX_DESKTOP_SOURCE}/installed-mark DESTINATION ${MORPHALUX_INSTALL_DIR}
        RENAME .morphalux-installed)
# The generated files are drawn anew into the install, so that no file a run of the build's
# program folder made (its design, its settings) is installed with them.
install(CODE "
  set(folder \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${MORPHALUX_INSTALL_DIR}\")
  execute_process(COMMAND \"$<TARGET_FILE:make_resources>\" \"\${folder}\" COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND \"$<TARGET_FILE:make_resources>\" --desktop-icons
                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share\" COMMAND_ERROR_IS_FATAL ANY)
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(CREATE_LINK ../${MORPHALUX_INSTALL_DIR}/morphalux \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/morphalux\" SYMBOLIC)
")

install(FILES ${MORPHALUX_DESKTOP_SOURCE}/morphalux.desktop ${MORPHALUX_DESKTOP_SOURCE}/morphalux-viewer.desktop
        DESTINATION share/applications)
install(FILES ${MORPHALUX_DESKTOP_SOURCE}/morphalux-mime.xml DESTINATION share/mime/packages RENAME morphalux.xml)
install(FILES ${MORPHALUX_DESKTOP_SOURCE}/net.quellmark.morphalux.metainfo.xml DESTINATION share/metainfo)
install(FILES ${MORPHALUX_DESKTOP_SOURCE}/morphalux.1 DESTINATION share/man/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morphalux)
set(CPACK_PACKAGE_VENDOR Quellmark)
set(CPACK_PACKAGE_CONTACT "Morphalux <morphalux@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "designer and player of skinned photo albums, and a picture viewer")
set(CPACK_PACKAGE_INSTALL_DIRECTORY morphalux)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# The libraries the program and its picture module link come from dpkg-shlibdeps (libheif1,
# libjxl0.7 and libopenjp2-7 the module's); the rest is what it loads or runs:
# the toolkit's X11 platform and picture readers (SVG among them), its Chinese texts, a CJK font,
# the media framework's players, and the desktop tools the file association runs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-image-formats-plugins, libqt6svg6, qt6-translations-l10n, fonts-wqy-zenhei | fonts-noto-cjk, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, shared-mime-info, desktop-file-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, gstreamer1.0-plugins-bad, timgm6mb-soundfont, xdg-utils, x11-xserver-utils, libglib2.0-bin")
include(CPack)
