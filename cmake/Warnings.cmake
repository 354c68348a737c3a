# The compiler's warnings, for GCC and Clang whose flags these are: an interface target that each
# of our targets links, rather than flags set for every target of the tree. At the end of the
# configuration, a target of ours that does not link it stops the configuration, so none is built
# without them.
add_library(dorvelle_warnings INTERFACE)
target_compile_options(dorvelle_warnings INTERFACE
                       $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic>)

function(dorvelle_check_warnings directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
            get_target_property(libraries ${target} LINK_LIBRARIES)
            if(NOT "dorvelle_warnings" IN_LIST libraries)
                message(FATAL_ERROR "${target} (${directory}) does not link dorvelle_warnings")
            endif()
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        dorvelle_check_warnings(${subdirectory})
    endforeach()
endfunction()
