# The pages' designer forms are written from their tables under tools/pages/ by one generator. The
# forms and the printed layout are declared outputs of the tables, so a changed table rewrites its
# form before the build judges the page's object, and the first build compiles the new page.

execute_process(
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/pagegen/generate.py --outputs
    OUTPUT_VARIABLE quillora_page_outputs
    RESULT_VARIABLE quillora_pages_result
    ERROR_VARIABLE quillora_pages_error)
if(NOT quillora_pages_result EQUAL 0)
    message(FATAL_ERROR "tools/pagegen/generate.py --outputs failed:\n${quillora_pages_error}")
endif()
string(STRIP "${quillora_page_outputs}" quillora_page_outputs)
string(REPLACE "\n" ";" quillora_page_outputs "${quillora_page_outputs}")
list(TRANSFORM quillora_page_outputs PREPEND ${PROJECT_SOURCE_DIR}/)
set(QUILLORA_PAGE_FORMS ${quillora_page_outputs} CACHE INTERNAL "The forms the page tables write")

# A table may take rows from the shared helpers beside it; a new table makes CMake list it.
file(GLOB_RECURSE quillora_page_tables CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/pages/*.py)
file(GLOB_RECURSE quillora_page_generator CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/tools/pagegen/*.py)
add_custom_command(OUTPUT ${QUILLORA_PAGE_FORMS}
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/pagegen/generate.py --quiet
    DEPENDS ${quillora_page_tables} ${quillora_page_generator}
    COMMENT "Writing the page forms from their tables"
    VERBATIM)
add_custom_target(quillora_pages DEPENDS ${QUILLORA_PAGE_FORMS})
