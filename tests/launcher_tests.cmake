# The launcher's own behaviour, tested through its real window and stand-in
# programs that write down how they were started.

add_executable(record_launch WIN32 fixtures/record_launch.cpp)
target_link_options(record_launch PRIVATE -municode)

add_library(any_module SHARED fixtures/any_module.cpp)
set_target_properties(any_module PROPERTIES PREFIX "")

add_library(launcher_harness STATIC
  installation.cpp running_launcher.cpp drive_letter.cpp start_checks.cpp window_capture.cpp)
target_include_directories(launcher_harness PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(launcher_harness PUBLIC GTest::gtest user32 gdi32)
target_compile_definitions(launcher_harness PUBLIC
  LAUNCHER_EXE="$<TARGET_FILE:launcher>"
  STAND_IN_EXE="$<TARGET_FILE:record_launch>")
add_dependencies(launcher_harness launcher record_launch)

add_executable(command_lines_test command_lines_test.cpp)
target_link_libraries(command_lines_test PRIVATE GTest::gtest_main launcher_core launcher_harness)
target_compile_definitions(command_lines_test PRIVATE
  TEST_EXE="$<TARGET_FILE:command_lines_test>"
  ANY_MODULE_DLL="$<TARGET_FILE:any_module>")
add_dependencies(command_lines_test any_module)
add_test(NAME command_lines_test COMMAND command_lines_test)

add_executable(program_buttons_test program_buttons_test.cpp)
target_link_libraries(program_buttons_test PRIVATE GTest::gtest_main launcher_harness)
add_test(NAME program_buttons_test COMMAND program_buttons_test)

add_executable(folder_and_text_buttons_test folder_and_text_buttons_test.cpp)
target_link_libraries(folder_and_text_buttons_test PRIVATE GTest::gtest_main launcher_harness)
add_test(NAME folder_and_text_buttons_test COMMAND folder_and_text_buttons_test)

add_executable(window_layout_test window_layout_test.cpp)
target_link_libraries(window_layout_test PRIVATE GTest::gtest_main launcher_core launcher_harness)
add_test(NAME window_layout_test COMMAND window_layout_test)

add_executable(window_icon_test window_icon_test.cpp)
target_link_libraries(window_icon_test PRIVATE GTest::gtest_main launcher_harness)
add_test(NAME window_icon_test COMMAND window_icon_test)
