# The installed program: its files in lib/morphalux/ (the program's read-only folder, marked as
# an install so that users design in a folder of their own), bin/morphalux, and what the desktop
# reads: entries, the type package of the program's picture types, icons, AppStream metadata and
# the manual page, with the package's copyright and changelog. `cpack` makes a Debian package of
# the same.

set(MORPHALUX_INSTALL_DIR lib/morphalux)
set(MORPHALUX_DESKTOP_SOURCE ${PROJECT_SOURCE_DIR}/resources/desktop)
set(MORPHALUX_PACKAGE_SOURCE ${PROJECT_SOURCE_DIR}/resources/package)
set(MORPHALUX_MAINTAINER "Quellmark Morphalux <morphalux@quellmark.net>")
configure_file(${MORPHALUX_PACKAGE_SOURCE}/changelog.in ${CMAKE_BINARY_DIR}/package/changelog @ONLY)

# The launcher, the program's command, and the program (soft3.dat, which the launcher becomes;
# the album's player is the same file). Both go without their symbol tables, which
# CPACK_STRIP_FILES leaves to files installed as targets.
install(PROGRAMS ${MORPHALUX_PROGRAM_DIR}/morphalux ${MORPHALUX_PROGRAM_DIR}/soft3.dat
        DESTINATION ${MORPHALUX_INSTALL_DIR})
# The module of the picture libraries, in "lib" beside the program, where its run path finds it.
install(TARGETS morphalux_pictures LIBRARY DESTINATION ${MORPHALUX_INSTALL_DIR}/lib)
install(CODE "
  foreach(program morphalux soft3.dat lib/libmorphalux-pictures.so)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${MORPHALUX_INSTALL_DIR}/\${program}\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
")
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
install(FILES ${MORPHALUX_PACKAGE_SOURCE}/copyright DESTINATION share/doc/morphalux)
# The manual page and the changelog go compressed, without a name or time in the compression.
install(CODE "
  set(share \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share\")
  file(MAKE_DIRECTORY \"\${share}/man/man1\" \"\${share}/doc/morphalux\")
  execute_process(COMMAND gzip -9n -c \"${MORPHALUX_DESKTOP_SOURCE}/morphalux.1\"
                  OUTPUT_FILE \"\${share}/man/man1/morphalux.1.gz\" COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND gzip -9n -c \"${CMAKE_BINARY_DIR}/package/changelog\"
                  OUTPUT_FILE \"\${share}/doc/morphalux/changelog.gz\" COMMAND_ERROR_IS_FATAL ANY)
  file(CHMOD \"\${share}/man/man1/morphalux.1.gz\" \"\${share}/doc/morphalux/changelog.gz\"
       PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morphalux)
set(CPACK_PACKAGE_VENDOR Quellmark)
set(CPACK_PACKAGE_CONTACT "${MORPHALUX_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "designer and player of skinned photo albums, and a picture viewer")
set(CPACK_PACKAGE_DESCRIPTION
    "Morphalux lays out a skinned single-window program, such as an electronic
photo album or a disc start menu, from buttons, pictures and titles; gives
them pages, links, sounds and text; and builds an album folder that plays it
on its own, with a player and a desktop entry.

Started with a picture file it is a full-screen picture viewer with
slideshow transitions, a picture manager, its own PTT and PST picture
formats, background music and lyrics.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY morphalux)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# The libraries the program and its picture module link come from dpkg-shlibdeps (libheif1,
# libjxl0.7 and libopenjp2-7 the module's); the rest is what it loads or runs: the toolkit's X11
# platform, picture readers and SVG icons, librsvg for drawings, its Chinese texts, a CJK font,
# the media framework's players, and the desktop tools the file association runs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-image-formats-plugins, libqt6svg6, librsvg2-2 (>= 2.52), qt6-translations-l10n, fonts-wqy-zenhei | fonts-noto-cjk, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, shared-mime-info, desktop-file-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, gstreamer1.0-plugins-bad, timgm6mb-soundfont, xdg-utils, x11-xserver-utils, libglib2.0-bin")
include(CPack)
