# The tests leave the machine as they found it. They print through a print service of their
# own, one per build folder (tests/support/print_service.sh), reached through CUPS_SERVER, and Qt
# keeps its configuration (the file dialog's history) in a folder of the build's. Every test
# added anywhere in the project runs so: add_test is wrapped to give each test that environment
# and both fixtures, once its folder has set its own properties. A check before and after all
# tests compares the system's print service and the user's files.
set(DORVELLE_PRINT_SERVICE_DIR ${CMAKE_BINARY_DIR}/print-service)
set(DORVELLE_PRINT_SERVICE_SOCKET ${DORVELLE_PRINT_SERVICE_DIR}/cups.sock)
string(LENGTH "${DORVELLE_PRINT_SERVICE_SOCKET}" socket_length)
if(socket_length GREATER 100)
    # Longer than a socket's name may be.
    string(MD5 build_hash "${CMAKE_BINARY_DIR}")
    string(SUBSTRING "${build_hash}" 0 16 build_hash)
    set(DORVELLE_PRINT_SERVICE_SOCKET /tmp/dorvelle-print-${build_hash}.sock)
endif()
set(DORVELLE_TEST_ENVIRONMENT
    CUPS_SERVER=${DORVELLE_PRINT_SERVICE_SOCKET}
    DORVELLE_PRINT_OUTPUT=${DORVELLE_PRINT_SERVICE_DIR}/out
    XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-config)
set(test_support ${PROJECT_SOURCE_DIR}/tests/support)

function(dorvelle_isolate_test name)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT ${DORVELLE_TEST_ENVIRONMENT})
    set_property(TEST ${name} APPEND PROPERTY FIXTURES_REQUIRED print_service machine_state)
endfunction()

function(add_test)
    _add_test(${ARGV})
    if(ARGV0 STREQUAL "NAME")
        set(name ${ARGV1})
    else()
        set(name ${ARGV0})
    endif()
    # At the end of the calling folder, after its own set_tests_properties.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL dorvelle_isolate_test [[${name}]])")
endfunction()

# The fixtures themselves, added past the wrapper.
_add_test(NAME machine_state_before
          COMMAND ${test_support}/machine_state.sh record ${CMAKE_BINARY_DIR}/machine-state.txt)
_add_test(NAME machine_state_after
          COMMAND ${test_support}/machine_state.sh compare ${CMAKE_BINARY_DIR}/machine-state.txt)
set_tests_properties(machine_state_before PROPERTIES FIXTURES_SETUP machine_state)
set_tests_properties(machine_state_after PROPERTIES FIXTURES_CLEANUP machine_state)

_add_test(NAME print_service_start COMMAND ${test_support}/print_service.sh start
          ${DORVELLE_PRINT_SERVICE_DIR} ${DORVELLE_PRINT_SERVICE_SOCKET})
_add_test(NAME print_service_stop COMMAND ${test_support}/print_service.sh stop
          ${DORVELLE_PRINT_SERVICE_DIR})
set_tests_properties(print_service_start PROPERTIES FIXTURES_SETUP print_service
                     FIXTURES_REQUIRED machine_state)
set_tests_properties(print_service_stop PROPERTIES FIXTURES_CLEANUP print_service
                     FIXTURES_REQUIRED machine_state)
