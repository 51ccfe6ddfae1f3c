# Each edition compiles the shared engine sources into its own targets; a generated header
# tells the code which edition it is, so differences are `if constexpr` on kEdition. The target
# is marked with its edition too, for the link rule of the programs (EditionLinkRule.cmake).
function(maravel_edition_header target edition)
    set(dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_generated")
    set(MARAVEL_EDITION "${edition}")
    configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/edition_value.h.in" "${dir}/edition_value.h" @ONLY)
    target_include_directories(${target} PUBLIC "${dir}")
    set_property(TARGET ${target} PROPERTY MARAVEL_EDITION "${edition}")
endfunction()
