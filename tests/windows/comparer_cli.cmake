# Runs the same commands with the Windows conjer-cli (under Wine) and the Linux one, and checks
# that both write the same bytes: standard output, status and the files written.
#   cmake -DWINDOWS_CLI=... -DLINUX_CLI=... -DWINE=... -DWORK=... -P comparer_cli.cmake
foreach(variable WINDOWS_CLI LINUX_CLI WORK)
    if(NOT ${variable})
        message(FATAL_ERROR "${variable} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/linux" "${WORK}/windows")
# The same language for both; the Linux program gets a home of its own (Wine keeps its own).
set(ENV{LC_ALL} "C.UTF-8")
set(ENV{LANGUAGE} "")
set(ENV{WINEDEBUG} "-all")
set(linux_environment HOME=${WORK}/home XDG_DATA_HOME=${WORK}/home/data)

# name|argument|argument...
set(cases
    "formes|formes|aimer|être|jeter|appeler|manger|s'en aller"
    "formes_groupes|formes|finir|prendre|venir|asseoir|résoudre"
    "tableau|tableau|aimer"
    "tableau_passif|tableau|jeter|--voix|passif|--genre|féminin|--temps|composés"
    "tableau_negatif|tableau|se lever|--voix|pronominal|--forme|interrogative-négative"
    "tableau_groupe3|tableau|prendre"
    "exercices|exercices|25|--graine|42|--questions|questions.txt|--reponses|réponses.txt"
    "exercices_groupes|exercices|25|--graine|7|--verbes|groupe2,groupe3|--voix|actif,passif|--questions|q2.txt|--reponses|r2.txt"
    "exercices_sortie|exercices|5|--graine|3|--questions|-|--reponses|r3.txt")

set(failures 0)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" arguments "${case}")
    list(POP_FRONT arguments name)
    foreach(system linux windows)
        if(system STREQUAL "linux")
            set(program ${CMAKE_COMMAND} -E env ${linux_environment} "${LINUX_CLI}")
        else()
            set(program ${WINE} "${WINDOWS_CLI}")
        endif()
        execute_process(COMMAND ${program} ${arguments}
            WORKING_DIRECTORY "${WORK}/${system}"
            OUTPUT_FILE "${WORK}/${system}/${name}.out"
            ERROR_VARIABLE errors_${system}
            RESULT_VARIABLE status_${system}
            TIMEOUT 60)
    endforeach()
    # Wine's own messages about the build machine's folders are not the program's.
    string(REGEX REPLACE "(^|\n)wine: [^\n]*(\n  *[^\n]*)*" "" errors_windows "${errors_windows}")
    string(REGEX REPLACE "^\n+" "" errors_windows "${errors_windows}")
    if(NOT status_linux STREQUAL "0")
        message(SEND_ERROR "${name}: status ${status_linux} on Linux\n${errors_linux}")
        math(EXPR failures "${failures} + 1")
    endif()
    if(NOT status_linux STREQUAL status_windows)
        message(SEND_ERROR "${name}: status ${status_windows} on Windows, ${status_linux} on Linux\n"
                           "${errors_windows}")
        math(EXPR failures "${failures} + 1")
    endif()
    if(NOT errors_linux STREQUAL errors_windows)
        message(SEND_ERROR "${name}: standard error differs\nWindows: ${errors_windows}\n"
                           "Linux: ${errors_linux}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()

# Every file either wrote, byte for byte.
file(GLOB written RELATIVE "${WORK}/linux" "${WORK}/linux/*")
list(LENGTH written count)
foreach(name IN LISTS written)
    if(NOT EXISTS "${WORK}/windows/${name}")
        message(SEND_ERROR "${name}: not written on Windows")
        math(EXPR failures "${failures} + 1")
        continue()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
        "${WORK}/linux/${name}" "${WORK}/windows/${name}" RESULT_VARIABLE different)
    if(different)
        message(SEND_ERROR "${name}: the Windows build wrote other bytes (diff ${WORK}/linux/${name} ${WORK}/windows/${name})")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} differences")
endif()
message(STATUS "${count} files identical")
