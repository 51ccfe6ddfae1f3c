# Every test has a time limit of its own, so that one that hangs fails by itself rather than
# holding the whole run: MARAVEL_TEST_TIMEOUT seconds unless it sets its own. The sanitized builds
# run some tests tens of times slower than the plain one, and their limit is five times as long.
set(MARAVEL_TEST_TIMEOUT_FACTOR 1)
if(MARAVEL_SANITIZE OR MARAVEL_TSAN)
    set(MARAVEL_TEST_TIMEOUT_FACTOR 5)
endif()
math(EXPR MARAVEL_TEST_TIMEOUT "120 * ${MARAVEL_TEST_TIMEOUT_FACTOR}")

# Gives each test of the calling directory without a TIMEOUT of its own the default one, once
# the directory has added them all.
function(maravel_test_timeouts)
    cmake_language(DEFER CALL maravel_default_test_timeouts)
endfunction()

function(maravel_default_test_timeouts)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test IN LISTS tests)
        get_test_property(${test} TIMEOUT timeout)
        if(NOT timeout)
            set_tests_properties(${test} PROPERTIES TIMEOUT ${MARAVEL_TEST_TIMEOUT})
        endif()
    endforeach()
endfunction()
