install(TARGETS kitforge RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The help file lies beside the program: its path is the program's with ".HLP" appended.
install(FILES res/kitforge.HLP DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES res/kitforge.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES res/kitforge.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps)
