# The layer rule as a build error: each target below is compiled with one layer's include
# roots, and the test passes when the compiler cannot find the higher layer's header (and, for
# the control, when the allowed includes compile). The tests build inside this build folder, so
# they take turns.
function(talvero_layer_probe name source library)
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tests/layers/${source})
  target_link_libraries(${name} PRIVATE ${library})
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${name})
  set_tests_properties(${name} PROPERTIES RESOURCE_LOCK build_folder LABELS layers ${ARGN})
endfunction()

talvero_layer_probe(layer_platform_cannot_include_screens PlatformIncludesScreen.cpp
  talvero_platform PASS_REGULAR_EXPRESSION "shell/Statics_NonDestructables.h: No such file")
talvero_layer_probe(layer_screens_cannot_include_front_ends ScreenIncludesFrontEnd.cpp
  talvero_screens PASS_REGULAR_EXPRESSION "app/Scenes.h: No such file")
talvero_layer_probe(layer_screens_include_platform ScreenIncludesPlatform.cpp talvero_screens)
