# Compiles one source with the given flags; WANT is "success" or "failure".
# A failure must name EXPECT (a regular expression) in its errors, so that a
# source that fails for another reason does not pass.
execute_process(COMMAND ${COMPILER} ${FLAGS} -fsyntax-only ${SOURCE}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(WANT STREQUAL "success" AND NOT result EQUAL 0)
    message(FATAL_ERROR "expected to compile:\n${err}")
endif()
if(WANT STREQUAL "failure")
    if(result EQUAL 0)
        message(FATAL_ERROR "compiled, but it must not")
    endif()
    if(NOT err MATCHES "${EXPECT}")
        message(FATAL_ERROR "failed for another reason than '${EXPECT}':\n${err}")
    endif()
endif()
