# tessaly_add_test(<name> SOURCES <files...> [LIBS <targets...>] [LABELS <labels...>])
# Adds one Qt Test executable, linked with the shared test support library, and registers it
# with CTest. Every test runs on the offscreen platform, so that none needs a display.
function(tessaly_add_test name)
    cmake_parse_arguments(arg "" "" "SOURCES;LIBS;LABELS" ${ARGN})
    qt_add_executable(${name} ${arg_SOURCES})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE tessaly_config tessaly_test_support Qt6::Test ${arg_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8" TIMEOUT 120)
    if(arg_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${arg_LABELS}")
    endif()
endfunction()
