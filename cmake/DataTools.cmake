# What mapmaker and mvfgen make is the same whichever build runs them, so a build that need not
# check them may take them from another build of these sources instead of compiling them.
set(MARAVEL_DATA_TOOLS "" CACHE PATH
    "Folder of the mapmaker and mvfgen programs that make the sample map and the font file")

# Answers in `variable` the program `name` to run at build time: this build's target, or the
# program of that name in MARAVEL_DATA_TOOLS when given.
function(maravel_data_tool variable name)
    if(MARAVEL_DATA_TOOLS)
        set(${variable} "${MARAVEL_DATA_TOOLS}/${name}" PARENT_SCOPE)
    else()
        set(${variable} ${name} PARENT_SCOPE)
    endif()
endfunction()
