# The desktop window in a virtual X display: a click, the app's own capture and a screenshot.
# It runs the app with a test scene added, built as its own binary so the product has none.
add_executable(talvero-desktop-test ${CMAKE_SOURCE_DIR}/tests/desktop/main.cpp
  ${CMAKE_SOURCE_DIR}/tests/desktop/DesktopTestScene.cpp)
target_include_directories(talvero-desktop-test PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(talvero-desktop-test PRIVATE talvero_lib)
add_test(NAME desktop_window_matches_capture
         COMMAND ${CMAKE_SOURCE_DIR}/tests/desktop/desktop_test.sh
                 $<TARGET_FILE:talvero-desktop-test>)
set_tests_properties(desktop_window_matches_capture PROPERTIES LABELS desktop TIMEOUT 120)
add_test(NAME desktop_window_signs_in
         COMMAND ${CMAKE_SOURCE_DIR}/tests/desktop/signin_test.sh $<TARGET_FILE:talvero>
                 $<TARGET_FILE:talvero-demo-peer>)
set_tests_properties(desktop_window_signs_in PROPERTIES LABELS desktop TIMEOUT 180)
