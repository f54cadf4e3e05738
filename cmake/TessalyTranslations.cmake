# Compiles the Qt Linguist catalogues (ID-based .ts files) with lrelease and embeds the .qm files
# in the target as the resources ":/i18n/<name>.qm".
# Usage: tessaly_add_translations(<target> TS_FILES <files...>)
# lrelease comes from Debian's qt6-l10n-tools; without qt6-tools-dev there is no
# Qt6LinguistTools package, hence the plain custom command.
find_program(TESSALY_LRELEASE NAMES lrelease lrelease-qt6
    HINTS /usr/lib/qt6/bin /usr/lib/qt6/libexec "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}"
    DOC "Qt's lrelease, which compiles the translation catalogues")
if(NOT TESSALY_LRELEASE)
    message(FATAL_ERROR "lrelease not found: install qt6-l10n-tools (scripts/install-deps.sh) "
                        "or set TESSALY_LRELEASE")
endif()

function(tessaly_add_translations target)
    cmake_parse_arguments(arg "" "" "TS_FILES" ${ARGN})
    set(qm_dir "${CMAKE_CURRENT_BINARY_DIR}/i18n")
    file(MAKE_DIRECTORY "${qm_dir}")
    set(qm_files)
    foreach(ts IN LISTS arg_TS_FILES)
        get_filename_component(name "${ts}" NAME_WE)
        set(qm "${qm_dir}/${name}.qm")
        add_custom_command(OUTPUT "${qm}"
            COMMAND "${TESSALY_LRELEASE}" -idbased -silent "${ts}" -qm "${qm}"
            DEPENDS "${ts}"
            COMMENT "Compiling the catalogue ${name}.ts"
            VERBATIM)
        list(APPEND qm_files "${qm}")
    endforeach()
    qt_add_resources(${target} "translations" PREFIX "/i18n" BASE "${qm_dir}" FILES ${qm_files})
endfunction()
