# Compiles one source with the given flags; WANT is "success" or "failure".
execute_process(COMMAND ${COMPILER} ${FLAGS} -fsyntax-only ${SOURCE}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(WANT STREQUAL "success" AND NOT result EQUAL 0)
    message(FATAL_ERROR "expected to compile:\n${err}")
endif()
if(WANT STREQUAL "failure")
    if(result EQUAL 0)
        message(FATAL_ERROR "compiled, but a wrong control handle must not")
    endif()
    if(NOT err MATCHES "RowOf")
        message(FATAL_ERROR "failed for another reason:\n${err}")
    endif()
endif()
