# One function per kind of target: C++17, Qt's code generators, warnings and the shared output folder.

include(${CMAKE_CURRENT_LIST_DIR}/QuilloraSanitizers.cmake)

# The program and its libraries build without a warning, and stay so, with GCC and with clang (the
# compilers the build is checked with; others warn of other things).
option(QUILLORA_WARNINGS_AS_ERRORS "Stop the build of the program and its libraries on a warning" ON)
if(QUILLORA_WARNINGS_AS_ERRORS AND CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$")
    set(QUILLORA_PRODUCTION_WERROR -Werror)
else()
    set(QUILLORA_PRODUCTION_WERROR "")
endif()

# The tests, and the modules and programs they build to drive the code, build without a warning
# as well, also under the sanitizers, whose build stands for the clang compile in CI. Not under
# the fuzzer: its instrumented build warns of other things.
option(QUILLORA_TEST_WARNINGS_AS_ERRORS "Stop the build of the tests on a warning" ON)
if(QUILLORA_TEST_WARNINGS_AS_ERRORS AND QUILLORA_PRODUCTION_WERROR AND NOT QUILLORA_FUZZ)
    set(QUILLORA_TEST_WERROR -Werror)
else()
    set(QUILLORA_TEST_WERROR "")
endif()

# The warnings every target of ours is built with; a target of generated sources, which takes none
# of Qt's automatic steps, is given them alone.
function(quillora_warn target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wsuggest-override
                                             -Wno-missing-field-initializers)
endfunction()

function(quillora_setup_target target)
    set_target_properties(${target} PROPERTIES
        AUTOMOC ON
        AUTOUIC ON
        AUTORCC ON
        CXX_VISIBILITY_PRESET default
        VISIBILITY_INLINES_HIDDEN OFF)
    quillora_warn(${target})
    # Run once the directory is read, so that pages added with target_sources count as well.
    # A deferred call reads its arguments when it runs; the target's name is written in now.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL quillora_depend_on_forms [[${target}]])")
endfunction()

# AUTOUIC rewrites a page's ui_ header only after the build has decided what is out of date, so a
# changed form alone left the page's object stale until a second build. The form itself as a
# dependency of its page's object makes the first build recompile it. A form written from a table
# is rewritten in place by the page generator, which the build cannot see, so its ui_ header is
# made by a rule of its own that depends on the form's stamp, the generator's declared output.
function(quillora_depend_on_forms target)
    get_target_property(sources ${target} SOURCES)
    # Named apart from the folder older builds wrote these headers into, where the automatic moc
    # step of an older build still looks for them.
    set(forms_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_pageforms)
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\.ui$")
            continue()
        endif()
        get_filename_component(form "${source}" ABSOLUTE)
        string(REGEX REPLACE "\\.ui$" ".cpp" page_source "${source}")
        if(NOT page_source IN_LIST sources)
            quillora_source_including_form(page_source "${form}" "${sources}")
        endif()
        if(NOT page_source)
            continue()
        endif()
        if(NOT form IN_LIST QUILLORA_PAGE_FORMS)
            set_property(SOURCE "${page_source}" APPEND PROPERTY OBJECT_DEPENDS "${form}")
            continue()
        endif()
        get_filename_component(name "${form}" NAME_WE)
        set(header ${forms_dir}/ui_${name}.h)
        quillora_page_stamp(stamp "${form}")
        # A build folder AUTOUIC once wrote this header into would shadow it: its folder comes
        # first on the include path.
        add_custom_command(OUTPUT ${header}
            COMMAND ${CMAKE_COMMAND} -E rm -f ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include/ui_${name}.h
            COMMAND Qt5::uic -o ${header} ${form}
            DEPENDS ${form} ${stamp} Qt5::uic
            COMMENT "Writing ui_${name}.h"
            VERBATIM)
        set_source_files_properties("${form}" "${page_source}" PROPERTIES SKIP_AUTOUIC ON)
        # uic's output holds no Q_OBJECT. Scanned by the automatic moc step, each changed table
        # would run that step of the whole library again.
        set_source_files_properties("${header}" PROPERTIES SKIP_AUTOGEN ON)
        set_property(SOURCE "${page_source}" APPEND PROPERTY OBJECT_DEPENDS "${header}")
        target_sources(${target} PRIVATE ${header})
        target_include_directories(${target} PRIVATE ${forms_dir})
    endforeach()
endfunction()

# The source among sources that includes the ui_ header of form, for a form named unlike its page.
function(quillora_source_including_form out form sources)
    get_filename_component(name "${form}" NAME_WE)
    foreach(source IN LISTS sources)
        if(source MATCHES "\\.cpp$")
            get_filename_component(path "${source}" ABSOLUTE)
            file(STRINGS "${path}" found REGEX "#include \"ui_${name}\\.h\"")
            if(found)
                set(${out} "${source}" PARENT_SCOPE)
                return()
            endif()
        endif()
    endforeach()
    set(${out} "" PARENT_SCOPE)
endfunction()

# The program, its libraries and its tools, as opposed to the tests. quillora_production builds
# them alone (no tests, no print engine), as the second compiler's check in CI does.
if(NOT TARGET quillora_production)
    add_custom_target(quillora_production)
endif()
function(quillora_setup_production_target target)
    quillora_setup_target(${target})
    target_compile_options(${target} PRIVATE ${QUILLORA_PRODUCTION_WERROR})
    add_dependencies(quillora_production ${target})
endfunction()

# A target the tests build: a test program or what it loads or starts.
function(quillora_setup_test_target target)
    quillora_setup_target(${target})
    target_compile_options(${target} PRIVATE ${QUILLORA_TEST_WERROR})
endfunction()

# quillora_add_library(name SOURCES ... LIBS ...): a shared library in the output folder.
function(quillora_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PUBLIC_LIBS" ${ARGN})
    add_library(${name} SHARED ${ARG_SOURCES})
    quillora_setup_production_target(${name})
    target_link_options(${name} PRIVATE ${QUILLORA_NO_UNDEFINED})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_LIBS})
endfunction()

# Collects the provincial libraries, wherever their folders are added: the print engine's reader
# classes are generated from their forms too, so the generator runs again when one changes.
if(NOT TARGET quillora_provinces)
    add_library(quillora_provinces INTERFACE)
endif()

# quillora_add_province(xx ENTRY file SOURCES ...): libprov<xx>.so, loaded at run time.
function(quillora_add_province code)
    cmake_parse_arguments(ARG "" "ENTRY" "SOURCES;LIBS" ${ARGN})
    # The module is made from an object library that the province's tests link as well. The entry
    # file (the one exported function) goes into the module only, so that a test may link the
    # objects of several provinces.
    add_library(prov${code}_objects OBJECT ${ARG_SOURCES})
    quillora_setup_production_target(prov${code}_objects)
    set_target_properties(prov${code}_objects PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_include_directories(prov${code}_objects PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}
                                                          ${CMAKE_CURRENT_SOURCE_DIR}/pages)
    target_link_libraries(prov${code}_objects PUBLIC fedforms fieldkit ${ARG_LIBS})
    add_library(prov${code} MODULE ${ARG_ENTRY} $<TARGET_OBJECTS:prov${code}_objects>)
    quillora_setup_production_target(prov${code})
    target_include_directories(prov${code} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    set_target_properties(prov${code} PROPERTIES PREFIX "lib")
    target_link_options(prov${code} PRIVATE ${QUILLORA_NO_UNDEFINED})
    target_link_libraries(prov${code} PRIVATE fedforms fieldkit ${ARG_LIBS})
    set_property(TARGET quillora_provinces APPEND PROPERTY QUILLORA_PROVINCE_FILES
                 $<TARGET_FILE:prov${code}>)
endfunction()

# quillora_add_executable(name SOURCES ... LIBS ...)
function(quillora_add_executable name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    quillora_setup_production_target(${name})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
endfunction()

# quillora_add_test(source LIBS ...): one GoogleTest program per test file, each test one ctest entry.
function(quillora_add_test source)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source})
    # A test may come with a designer page of its own: <name>.ui beside <name>.cpp.
    get_filename_component(dir ${source} DIRECTORY)
    if(EXISTS ${dir}/${name}.ui)
        target_sources(${name} PRIVATE ${dir}/${name}.ui)
    endif()
    quillora_setup_test_target(${name})
    target_link_libraries(${name} PRIVATE quillora_testmain ${ARG_LIBS} GTest::gtest GTest::gmock
                                          Qt5::Test)
    # A sanitized build runs each test several times slower, the whole-form sweeps most.
    set(test_timeout 120)
    if(quillora_sanitizers)
        set(test_timeout 600)
    endif()
    set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${test_timeout})
    if(quillora_sanitizers AND name MATCHES "${QUILLORA_NO_LEAK_CHECK_TESTS}")
        list(APPEND properties ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=set:detect_leaks=0")
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES ${properties})
endfunction()
