# cmake --install: the program with its BIN folder, a command on the PATH, the desktop entry
# and the MIME type of the ".fvs" script.
include(GNUInstallDirs)

# The program finds BIN beside its executable, so both live in one folder of their own and
# the command in bin/ is a link to it (the executable path resolves the link).
set(fv_pasta_programa ${CMAKE_INSTALL_LIBEXECDIR}/folhavista)
install(TARGETS folhavista RUNTIME DESTINATION ${fv_pasta_programa})
install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/BIN DESTINATION ${fv_pasta_programa})

file(RELATIVE_PATH fv_alvo_link /prefixo/${CMAKE_INSTALL_BINDIR}
     /prefixo/${fv_pasta_programa}/folhavista)
install(CODE "
    set(fv_bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    message(STATUS \"Installing: \${fv_bin}/folhavista\")
    file(MAKE_DIRECTORY \"\${fv_bin}\")
    file(CREATE_LINK \"${fv_alvo_link}\" \"\${fv_bin}/folhavista\" SYMBOLIC)
")

install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/instalacao/folhavista.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/instalacao/folhavista.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

# A staged install (DESTDIR, packaging) leaves the cache updates to the package's scripts.
install(CODE "
    if(\"\$ENV{DESTDIR}\" STREQUAL \"\")
        find_program(fv_update_mime update-mime-database)
        if(fv_update_mime)
            execute_process(COMMAND \${fv_update_mime} \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/mime\")
        endif()
        find_program(fv_update_desktop update-desktop-database)
        if(fv_update_desktop)
            execute_process(COMMAND \${fv_update_desktop} \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
        endif()
    endif()
")
