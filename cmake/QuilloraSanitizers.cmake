# Sanitizer and fuzzing builds. Both are off by default; each instruments every target of the tree
# (libraries, plug-ins, program and tests), so what a test or a fuzzer drives is checked wherever
# it runs.

set(QUILLORA_SANITIZE "" CACHE STRING
    "Sanitizers for every target, as -fsanitize takes them (e.g. address,undefined). The tests that \
start a Java virtual machine (JavaVMEnv*, PdfPrint, PrintEngine, Form_Return_print, \
MainWindowTools, MainWindow_walk) run with ASAN_OPTIONS=detect_leaks=0: the virtual machine keeps its memory until \
the process ends.")
option(QUILLORA_FUZZ
    "Build every target with -fsanitize=fuzzer-no-link,address,undefined (clang only) and the \
libFuzzer targets; ctest runs each target for QUILLORA_FUZZ_SECONDS"
    OFF)
set(QUILLORA_FUZZ_SECONDS 60 CACHE STRING "How long ctest runs each fuzz target, in seconds")

set(quillora_sanitizers ${QUILLORA_SANITIZE})
if(QUILLORA_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES Clang)
        message(FATAL_ERROR "QUILLORA_FUZZ needs clang (libFuzzer): -DCMAKE_CXX_COMPILER=clang++")
    endif()
    set(quillora_sanitizers fuzzer-no-link,address,undefined)
endif()

# Shared libraries are linked with -Wl,--no-undefined, except under the sanitizers: clang links
# their run-time into the programs only, so a library leaves the sanitizer's entry points open.
set(QUILLORA_NO_UNDEFINED -Wl,--no-undefined)
# Programs whose tests start a Java virtual machine; its memory counts as leaked at exit.
set(QUILLORA_NO_LEAK_CHECK_TESTS
    "^(JavaVMEnv.*|PdfPrint|PrintEngine|Form_Return_print|MainWindowTools|MainWindow_walk)_test$")

if(quillora_sanitizers)
    set(QUILLORA_NO_UNDEFINED "")
    add_compile_options(-fsanitize=${quillora_sanitizers} -fno-omit-frame-pointer)
    # Undefined behaviour stops the program, so a test or a fuzzer fails on it instead of
    # printing a line and going on.
    if(quillora_sanitizers MATCHES undefined)
        add_compile_options(-fno-sanitize-recover=undefined)
    endif()
    string(REPLACE "fuzzer-no-link," "" quillora_link_sanitizers "${quillora_sanitizers}")
    add_link_options(-fsanitize=${quillora_link_sanitizers})
endif()

# quillora_add_fuzzer(name SOURCES ... LIBS ... [SEEDS folder] [SEED_FIXTURE fixture]
# [MAX_LEN bytes]): a libFuzzer program and its ctest, which runs it for QUILLORA_FUZZ_SECONDS on
# the committed seeds of SEEDS and the corpus it grew in earlier runs (under <build>/fuzz/<name>).
# SEED_FIXTURE names a test that writes more seeds into <build>/fuzz/<name>/seeds first; MAX_LEN
# lets inputs grow past libFuzzer's default length.
function(quillora_add_fuzzer name)
    cmake_parse_arguments(ARG "" "SEEDS;SEED_FIXTURE;MAX_LEN" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    quillora_setup_target(${name})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    set(work ${CMAKE_BINARY_DIR}/fuzz/${name})
    file(MAKE_DIRECTORY ${work}/corpus ${work}/seeds)
    set(seed_dirs ${work}/seeds)
    if(ARG_SEEDS)
        list(APPEND seed_dirs ${ARG_SEEDS})
    endif()
    set(options)
    if(ARG_MAX_LEN)
        list(APPEND options -max_len=${ARG_MAX_LEN})
    endif()
    add_test(NAME fuzz.${name}
        COMMAND ${name} -max_total_time=${QUILLORA_FUZZ_SECONDS} -print_final_stats=1 ${options}
                -artifact_prefix=${work}/ ${work}/corpus ${seed_dirs}
        WORKING_DIRECTORY ${work})
    math(EXPR timeout "${QUILLORA_FUZZ_SECONDS} + 120")
    set_tests_properties(fuzz.${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${timeout} LABELS fuzz)
    if(ARG_SEED_FIXTURE)
        set_tests_properties(fuzz.${name} PROPERTIES FIXTURES_REQUIRED ${ARG_SEED_FIXTURE})
    endif()
endfunction()
