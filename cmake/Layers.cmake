# The folders of src/ by layer. A new folder under src/ must be named here (the configure
# fails otherwise), so that no source escapes its layer.
set(TALVERO_SCREEN_FOLDERS services shell accounts pictures customise content legacy)
set(TALVERO_FRONTEND_FOLDERS app)

# Makes ${CMAKE_BINARY_DIR}/layers/<name>/ holding a link to each listed folder of src/ that
# exists, and sets <var> to it.
function(talvero_layer_root var name)
  set(root ${CMAKE_BINARY_DIR}/layers/${name})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(folder ${ARGN})
    if(EXISTS ${CMAKE_SOURCE_DIR}/src/${folder})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endforeach()
  set(${var} ${root} PARENT_SCOPE)
endfunction()

function(talvero_check_layer_folders)
  file(GLOB entries RELATIVE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/src/*)
  foreach(entry ${entries})
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/src/${entry} AND NOT entry STREQUAL "platform"
       AND NOT entry IN_LIST TALVERO_SCREEN_FOLDERS AND NOT entry IN_LIST TALVERO_FRONTEND_FOLDERS)
      message(FATAL_ERROR "src/${entry} belongs to no layer: add it to cmake/Layers.cmake")
    endif()
  endforeach()
endfunction()
