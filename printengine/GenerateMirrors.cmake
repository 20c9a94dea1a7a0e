# Writes the engine's record mirrors: cmake -DGENPRINT=<quillora-genprint> -DOUTPUT_DIR=...
#   -DSTAMP=... -P GenerateMirrors.cmake
# The tool writes into a fresh folder; OUTPUT_DIR is replaced, and STAMP touched, only when that
# folder differs from it. A change to a library that leaves every mirror as it was then leaves the
# engine's jar and archive as they are.
foreach(var GENPRINT OUTPUT_DIR STAMP)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "GenerateMirrors.cmake: ${var} is not set")
    endif()
endforeach()

set(fresh ${OUTPUT_DIR}.new)
file(REMOVE_RECURSE ${fresh})
execute_process(COMMAND ${GENPRINT} ${fresh} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    file(REMOVE_RECURSE ${fresh})
    message(FATAL_ERROR "quillora-genprint failed (${rc})")
endif()

function(folder_digest dir out)
    set(digest "")
    if(IS_DIRECTORY ${dir})
        file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${dir} ${dir}/*)
        list(SORT files)
        foreach(name IN LISTS files)
            file(SHA256 ${dir}/${name} hash)
            string(APPEND digest "${name} ${hash}\n")
        endforeach()
    endif()
    set(${out} "${digest}" PARENT_SCOPE)
endfunction()

folder_digest(${fresh} fresh_digest)
folder_digest(${OUTPUT_DIR} current_digest)
if(fresh_digest STREQUAL current_digest AND EXISTS ${STAMP})
    file(REMOVE_RECURSE ${fresh})
    return()
endif()
file(REMOVE_RECURSE ${OUTPUT_DIR})
file(RENAME ${fresh} ${OUTPUT_DIR})
file(TOUCH ${STAMP})
