# libFuzzer targets (clang only): `cmake --preset fuzz && cmake --build --preset fuzz`. They
# compile the few sources they reach, with ASan and UBSan, apart from the main libraries.
set(TALVERO_FUZZ_SOURCES
  src/platform/core/Log.cpp
  src/platform/io/Files.cpp
  src/platform/io/Settings.cpp
  src/platform/io/StoredPreferences.cpp
  src/platform/net/HttpRequest.cpp
  src/platform/net/Json.cpp
  src/platform/render/Image.cpp
  src/platform/render/ImageDecode.cpp
  src/platform/render/JpegDecode.cpp
  src/platform/render/PngDecode.cpp
  src/platform/render/RowShrinker.cpp
  src/services/Multipart.cpp)
list(TRANSFORM TALVERO_FUZZ_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/)
set(TALVERO_FUZZ_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all
  -fno-omit-frame-pointer)
add_library(talvero_fuzz_parts STATIC ${TALVERO_FUZZ_SOURCES})
target_include_directories(talvero_fuzz_parts PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_compile_options(talvero_fuzz_parts PUBLIC ${TALVERO_FUZZ_FLAGS} -fsanitize=fuzzer-no-link)
target_link_options(talvero_fuzz_parts PUBLIC ${TALVERO_FUZZ_FLAGS})
target_link_libraries(talvero_fuzz_parts PUBLIC nlohmann_json::nlohmann_json fmt::fmt
  simdjson::simdjson PNG::PNG JPEG::JPEG ZLIB::ZLIB Threads::Threads)

add_custom_target(fuzzers)
file(GLOB FUZZ_TARGETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_*.cpp)
foreach(src ${FUZZ_TARGETS})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_link_libraries(${name} PRIVATE talvero_fuzz_parts)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzzers ${name})
endforeach()
