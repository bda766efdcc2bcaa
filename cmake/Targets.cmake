# One folder of src/ as a static library. LINKS names the folders and system libraries it may use.
function(sidedeck_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS")
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
endfunction()

# One folder of tests/ as a doctest program.
#
# Cases outside a bracketed suite run once, in Wine's default set-up. Each of SETUPS is a further
# run, under that Windows version and visual style (see scripts/run-in-wine), of the suites whose
# name holds it in brackets, such as TEST_SUITE("[win98][winxp+luna]").
function(sidedeck_add_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;SETUPS")
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.rc)
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE test_main ${arg_LINKS})

    set(run ${PROJECT_SOURCE_DIR}/scripts/run-in-wine)
    set(program $<TARGET_FILE:${name}_tests>)
    add_test(NAME ${name} COMMAND ${run} ${program} "--test-suite-exclude=*]")
    set(runs ${name})
    foreach(setup IN LISTS arg_SETUPS)
        add_test(NAME ${name}.${setup}
                 COMMAND ${run} --setup ${setup} ${program} "--test-suite=*[${setup}]*")
        list(APPEND runs ${name}.${setup})
    endforeach()

    # Wine can end a crashed program with status 0, and a filter can match nothing, so a run
    # counts only by its summary. All runs share one cursor, one focus and one registry.
    set_tests_properties(${runs} PROPERTIES
        PASS_REGULAR_EXPRESSION "Status: SUCCESS!"
        FAIL_REGULAR_EXPRESSION "test cases: +0 ;Unhandled (exception|page fault)"
        RESOURCE_LOCK wine
        TIMEOUT 600)
endfunction()
