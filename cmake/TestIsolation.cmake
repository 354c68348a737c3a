# The tests leave the machine as they found it. They print through a print service of their
# own, one per build folder (tests/support/print_service.sh), reached through CUPS_SERVER, and Qt
# keeps its configuration (the file dialog's history) in a folder of the build's. Every test is
# added with dorvelle_test(), which gives it that environment and both fixtures; at the end of
# the configuration a test added otherwise stops it. A check before and after all tests compares
# the system's print service and the user's files.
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
    XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-config
    # The texts as the program writes them, whatever the machine's language; a test of another
    # language sets its own.
    LC_ALL=C.UTF-8 LANGUAGE=)
set(test_support ${PROJECT_SOURCE_DIR}/tests/support)

# dorvelle_test(NAME name COMMAND command [argument...] [ENVIRONMENT variable=value...])
#     a test that runs the command
# dorvelle_test(name SOURCES source... [LIBS library...] [ENVIRONMENT variable=value...])
#     a Qt Test program of that name built from the sources with the tests' support headers,
#     run on the offscreen platform
# The isolating environment is the test's ENVIRONMENT_MODIFICATION, so that a folder may still
# set the test's own ENVIRONMENT afterwards.
function(dorvelle_test)
    cmake_parse_arguments(ARG "" "NAME" "COMMAND;SOURCES;LIBS;ENVIRONMENT" ${ARGN})
    if(NOT ARG_NAME)
        list(POP_FRONT ARG_UNPARSED_ARGUMENTS ARG_NAME)
        add_executable(${ARG_NAME} ${ARG_SOURCES})
        target_include_directories(${ARG_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
        target_link_libraries(${ARG_NAME} PRIVATE Qt6::Test ${ARG_LIBS} dorvelle_warnings)
        set(ARG_COMMAND ${ARG_NAME})
        list(PREPEND ARG_ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    endif()
    if(ARG_UNPARSED_ARGUMENTS OR NOT ARG_COMMAND)
        message(FATAL_ERROR "dorvelle_test(${ARGV}): see cmake/TestIsolation.cmake for its forms")
    endif()
    add_test(NAME ${ARG_NAME} COMMAND ${ARG_COMMAND})
    if(ARG_ENVIRONMENT)
        set_tests_properties(${ARG_NAME} PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
    endif()
    set(isolation ${DORVELLE_TEST_ENVIRONMENT})
    list(TRANSFORM isolation REPLACE "^([^=]*)=" "\\1=set:")
    set_property(TEST ${ARG_NAME} APPEND PROPERTY ENVIRONMENT_MODIFICATION ${isolation})
    set_property(TEST ${ARG_NAME} APPEND PROPERTY FIXTURES_REQUIRED print_service machine_state)
    set_property(GLOBAL APPEND PROPERTY DORVELLE_ISOLATED_TESTS ${ARG_NAME})
endfunction()

# Stops the configuration at a test of `directory` or below that dorvelle_test() did not add.
function(dorvelle_check_tests directory)
    get_property(isolated GLOBAL PROPERTY DORVELLE_ISOLATED_TESTS)
    get_property(tests DIRECTORY ${directory} PROPERTY TESTS)
    list(REMOVE_ITEM tests ${DORVELLE_TEST_FIXTURES})
    foreach(test IN LISTS tests)
        if(NOT test IN_LIST isolated)
            message(FATAL_ERROR "The test ${test} (${directory}) is not added with dorvelle_test(), "
                                "so it would run outside the tests' own print service")
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        dorvelle_check_tests(${subdirectory})
    endforeach()
endfunction()

# The fixtures themselves.
add_test(NAME machine_state_before
         COMMAND ${test_support}/machine_state.sh record ${CMAKE_BINARY_DIR}/machine-state.txt)
add_test(NAME machine_state_after
         COMMAND ${test_support}/machine_state.sh compare ${CMAKE_BINARY_DIR}/machine-state.txt)
set_tests_properties(machine_state_before PROPERTIES FIXTURES_SETUP machine_state)
set_tests_properties(machine_state_after PROPERTIES FIXTURES_CLEANUP machine_state)

add_test(NAME print_service_start COMMAND ${test_support}/print_service.sh start
         ${DORVELLE_PRINT_SERVICE_DIR} ${DORVELLE_PRINT_SERVICE_SOCKET})
add_test(NAME print_service_stop COMMAND ${test_support}/print_service.sh stop
         ${DORVELLE_PRINT_SERVICE_DIR})
set_tests_properties(print_service_start PROPERTIES FIXTURES_SETUP print_service
                     FIXTURES_REQUIRED machine_state)
set_tests_properties(print_service_stop PROPERTIES FIXTURES_CLEANUP print_service
                     FIXTURES_REQUIRED machine_state)
set(DORVELLE_TEST_FIXTURES machine_state_before machine_state_after print_service_start
    print_service_stop)
