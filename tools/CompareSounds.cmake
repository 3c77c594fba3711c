# Runs the synthesiser into OUT and fails unless every file matches the one of the same name in EXPECTED, and no file
# is missing on either side: cmake -DSYNTH=... -DEXPECTED=... -DOUT=... -P this file.

file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${SYNTH} ${OUT} RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
    message(FATAL_ERROR "the synthesiser failed: ${failed}")
endif()

file(GLOB made RELATIVE ${OUT} ${OUT}/*.wav)
file(GLOB committed RELATIVE ${EXPECTED} ${EXPECTED}/*.wav)
if(NOT made STREQUAL committed)
    message(FATAL_ERROR "the synthesiser writes ${made}, but assets/sounds holds ${committed}")
endif()
foreach(name ${made})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${EXPECTED}/${name} RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "${name} differs from what the synthesiser writes: run build/synth assets/sounds")
    endif()
endforeach()
