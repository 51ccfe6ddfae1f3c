# Each edition compiles the shared engine sources into its own targets; a generated header
# tells the code which edition it is, so differences are `if constexpr` on kEdition.
function(maravel_edition_header target edition)
    set(dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_generated")
    set(MARAVEL_EDITION "${edition}")
    configure_file("${PROJECT_SOURCE_DIR}/cmake/edition_value.h.in" "${dir}/edition_value.h" @ONLY)
    target_include_directories(${target} PUBLIC "${dir}")
endfunction()
