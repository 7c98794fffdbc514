# The desktop window in a virtual X display: a click, the app's own capture and a screenshot.
add_test(NAME desktop_window_matches_capture
         COMMAND ${CMAKE_SOURCE_DIR}/tests/desktop/desktop_test.sh $<TARGET_FILE:talvero>)
set_tests_properties(desktop_window_matches_capture PROPERTIES LABELS desktop TIMEOUT 120)
