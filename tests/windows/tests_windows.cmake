# The core tests on Windows, included by tests/CMakeLists.txt once core_tests is declared.

# The tests of the files, folders, profiles and programs that need a POSIX system (modes,
# owners, links, pipes, signals, /bin/sh); their Windows counterparts in systeme_windows_test.
get_target_property(core_test_sources core_tests SOURCES)
list(REMOVE_ITEM core_test_sources
    core/text/catalogue_test.cpp core/data/donneesdemarrage_test.cpp
    core/drill/fichiersexercice_cibles_test.cpp core/writing/ecrituredocument_test.cpp
    core/writing/remplacement_test.cpp core/writing/fichiers_speciaux.cpp
    core/data/limites_test.cpp core/learning/familles_test.cpp core/learning/grille_test.cpp
    core/learning/etat_test.cpp core/learning/enregistrement_test.cpp
    core/learning/lecture_test.cpp core/learning/nomprofil_test.cpp
    core/learning/progression_test.cpp core/learning/revision_test.cpp
    core/learning/parcours_test.cpp core/diagnosis/homophone_test.cpp
    core/platform/programme_test.cpp core/speech/synthese_test.cpp)
list(APPEND core_test_sources core/platform/systeme_windows_test.cpp)
set_target_properties(core_tests PROPERTIES SOURCES "${core_test_sources}")

# The program that the tests of platform::RunProgram start.
add_executable(programme_aide windows/programme_aide.cpp)
target_link_libraries(programme_aide PRIVATE conjcore)
target_compile_definitions(core_tests PRIVATE CONJER_PROGRAMME_AIDE="$<TARGET_FILE:programme_aide>")
add_dependencies(core_tests programme_aide)

# Under Wine, each start of a program costs: each test program is one test, where
# gtest_discover_tests would start it once per case.
function(gtest_discover_tests target)
    add_test(NAME ${target} COMMAND ${target})
endfunction()

# conjer-cli.exe writes a PDF whose text can be read: the fonts of the system were found.
if(TARGET conjer-pdf)
    add_test(NAME cli_pdf COMMAND ${CMAKE_COMMAND}
        -DWINDOWS_CLI=$<TARGET_FILE:conjer-cli> -DWINE=${CMAKE_CROSSCOMPILING_EMULATOR}
        -DWORK=${CMAKE_CURRENT_BINARY_DIR}/cli_pdf
        -P ${CMAKE_CURRENT_SOURCE_DIR}/windows/pdf_windows.cmake)
endif()

# conjer-cli.exe writes what the Linux build's conjer-cli writes.
set(CONJER_REFERENCE_CLI "" CACHE FILEPATH "The Linux build's conjer-cli, to compare with")
if(CONJER_REFERENCE_CLI)
    add_test(NAME cli_comme_linux COMMAND ${CMAKE_COMMAND}
        -DWINDOWS_CLI=$<TARGET_FILE:conjer-cli> -DLINUX_CLI=${CONJER_REFERENCE_CLI}
        -DWINE=${CMAKE_CROSSCOMPILING_EMULATOR} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/cli_comme_linux
        -P ${CMAKE_CURRENT_SOURCE_DIR}/windows/comparer_cli.cmake)
endif()
