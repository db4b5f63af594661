# `cmake --install build --prefix P` puts the game, the stand-in server, the desktop entry and the icon below P.
# Art, sounds, screens, texts, settings and fonts are compiled into the programs, so they run from anywhere.
include(GNUInstallDirs)

install(TARGETS brimvale brimvale-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/assets/art/brand/icon.svg RENAME brimvale.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The entry names the program by its full path, which is known only once --prefix is.
set(entry ${BRIMVALE_GENERATED}/desktop/brimvale.desktop)
install(CODE "
    set(program \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/brimvale\")
    configure_file(\"${PROJECT_SOURCE_DIR}/assets/desktop/brimvale.desktop.in\" \"${entry}\" @ONLY)
    file(INSTALL \"${entry}\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
")
