# conjer-cli.exe writes a conjugation table as a PDF under Wine, and the PDF's text (read with
# poppler's pdftotext on the build machine) has the forms: the fonts were found.
#   cmake -DWINDOWS_CLI=... -DWINE=... -DWORK=... -P pdf_windows.cmake
foreach(variable WINDOWS_CLI WORK)
    if(NOT ${variable})
        message(FATAL_ERROR "${variable} is not set")
    endif()
endforeach()
find_program(PDFTOTEXT pdftotext REQUIRED)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(ENV{WINEDEBUG} "-all")
execute_process(COMMAND ${WINE} "${WINDOWS_CLI}" tableau aimer --pdf aimer.pdf
    WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE status
    ERROR_VARIABLE errors
    TIMEOUT 120)
if(NOT status STREQUAL "0" OR NOT EXISTS "${WORK}/aimer.pdf")
    message(FATAL_ERROR "conjer-cli.exe tableau aimer --pdf: status ${status}\n${errors}")
endif()
execute_process(COMMAND ${PDFTOTEXT} -enc UTF-8 "${WORK}/aimer.pdf" -
    OUTPUT_VARIABLE texte
    RESULT_VARIABLE status
    TIMEOUT 60)
foreach(attendu "aimer" "j'aime" "nous aimons" "ils aimèrent")
    string(FIND "${texte}" "${attendu}" position)
    if(status OR position EQUAL -1)
        message(FATAL_ERROR "The PDF's text lacks \"${attendu}\":\n${texte}")
    endif()
endforeach()
