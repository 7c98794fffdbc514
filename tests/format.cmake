# The format check of CI refuses a misformatted file.
add_test(NAME format_check_refuses_misformatted_file
         COMMAND ${CMAKE_SOURCE_DIR}/tests/tools/check_format_test.sh ${CMAKE_SOURCE_DIR})
