# Installs a program as a desktop program: the executable into bin/ and its
# freedesktop entry into share/applications. The entry's Exec line names the
# installed executable by its full path, so the menu starts it even when the
# prefix's bin/ is not on the session's PATH. The entry is written at install
# time, straight into its place, because `cmake --install --prefix` may choose
# another prefix than the configured one, and an install run by root must
# leave nothing of root's in the build folder.
function(lvx_install_desktop_program target template)
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(CODE "
        set(LVX_EXECUTABLE \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${target}\")
        set(entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${target}.desktop\")
        message(STATUS \"Installing: \${entry}\")
        configure_file(\"${template}\" \"\${entry}\" @ONLY)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${entry}\")
    ")
endfunction()
