# The tests share one Wine session (cmake/wine-session): its virtual display
# and one wineserver, started before the first test and stopped after the
# last, also when tests fail.
set(wine_session_script ${PROJECT_SOURCE_DIR}/cmake/wine-session)
add_test(NAME wine_session_start COMMAND ${wine_session_script} start ${WINE_SESSION_DIR})
add_test(NAME wine_session_stop COMMAND ${wine_session_script} stop ${WINE_SESSION_DIR})
set_tests_properties(wine_session_start PROPERTIES FIXTURES_SETUP wine_session)
set_tests_properties(wine_session_stop PROPERTIES FIXTURES_CLEANUP wine_session)

# Every other test of this folder needs the session, wherever it is added; so
# this runs once the folder's CMakeLists.txt is done.
function(require_wine_session)
  get_directory_property(tests TESTS)
  list(REMOVE_ITEM tests wine_session_start wine_session_stop)
  set_tests_properties(${tests} PROPERTIES FIXTURES_REQUIRED wine_session)
endfunction()
cmake_language(DEFER CALL require_wine_session)
