# The sanitizer build: every target of the project compiled and linked with AddressSanitizer
# (LeakSanitizer included) and UndefinedBehaviorSanitizer, through the options every target links.
# Undefined behaviour halts the program like a memory error does, so any report fails its test.
set(TESSERA_SANITIZERS address,undefined,float-cast-overflow)
target_compile_options(tessera_options INTERFACE
    -fsanitize=${TESSERA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
target_link_options(tessera_options INTERFACE -fsanitize=${TESSERA_SANITIZERS})
# Bounds checks in the standard library's containers and strings, which ASan cannot see inside
# their capacity.
target_compile_definitions(tessera_options INTERFACE _GLIBCXX_ASSERTIONS)

# Every program of the build carries its sanitizer settings, so the tests, the fuzz targets and a
# program started by hand all halt alike and read the same reviewed suppressions.
set(TESSERA_LSAN_SUPPRESSIONS "${CMAKE_CURRENT_LIST_DIR}/lsan.supp")
configure_file("${CMAKE_CURRENT_LIST_DIR}/sanitizer_options.cpp.in"
               "${CMAKE_BINARY_DIR}/sanitizer_options.cpp" @ONLY)
target_sources(tessera_options INTERFACE
    "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_BINARY_DIR}/sanitizer_options.cpp>")
