# The Linux program in the layout of a Debian system: the program in bin/, its help file with
# its data in share/kitforge/ (where the program looks when none lies beside it), and the
# desktop's entry, software-centre entry and icons.
install(TARGETS kitforge RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES res/kitforge.HLP DESTINATION ${CMAKE_INSTALL_DATADIR}/kitforge)
install(FILES res/kitforge.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES res/example.kitforge.Kitforge.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES res/kitforge.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps)
# The other sizes, drawn by scripts/make-icons.sh.
foreach(size 16 22 24 32 64 128 256)
    install(FILES res/icons/kitforge-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME kitforge.png)
endforeach()
