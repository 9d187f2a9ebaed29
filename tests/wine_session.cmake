# The tests share one Wine session (cmake/wine-session): its virtual display
# and one wineserver. The session starts before the first test and ends a few
# seconds after the last program, also when tests fail or the run is cut
# short; the stop fixture only ends it sooner. Test runs started side by side
# in one build folder share it.
set(wine_session_script ${PROJECT_SOURCE_DIR}/cmake/wine-session)
add_test(NAME wine_session_start COMMAND ${wine_session_script} start ${WINE_SESSION_DIR})
add_test(NAME wine_session_stop COMMAND ${wine_session_script} stop ${WINE_SESSION_DIR})
set_tests_properties(wine_session_start PROPERTIES FIXTURES_SETUP wine_session)
set_tests_properties(wine_session_stop PROPERTIES FIXTURES_CLEANUP wine_session)

# The session itself, in a session of its own, so that it can be ended under
# a program without touching the tests' session.
add_test(NAME wine_session_test
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/wine_session_test.sh ${wine_session_script}
          ${CMAKE_CURRENT_BINARY_DIR}/wine-session-test)

# Every other test of this folder is a GoogleTest program that needs the
# session, wherever it is added; so this runs once the folder's CMakeLists.txt
# is done. A test passes only when GoogleTest reported its end: a program that
# was cut off may end with exit code 0 all the same. And it fails on any test
# failure, or when the session reports that the program failed or outlived it.
function(require_wine_session)
  get_directory_property(tests TESTS)
  list(REMOVE_ITEM tests wine_session_start wine_session_stop wine_session_test)
  set_tests_properties(${tests} PROPERTIES
    FIXTURES_REQUIRED wine_session
    PASS_REGULAR_EXPRESSION "\\[  PASSED  \\] [0-9]+ tests?\\."
    FAIL_REGULAR_EXPRESSION "\\[  FAILED  \\];wine-session: ")
endfunction()
cmake_language(DEFER CALL require_wine_session)
