# cmake -DSOURCE=<resources/ of the source tree> -DLANGUAGE=<a language file>
#       -DRESGEN=<vellix-resgen> -DOUT=<folder> -P AddLanguage.cmake
#
# The game's resource tree with one more language, added as a maintainer
# adds one: its file beside the others and its code at the end of the
# declaration, nothing else; then the generator makes every picture and
# sound, lettering each language's title and help pages from its file, as
# the build does. The generator's checks (a font for every language, every
# letter in it, words that fit their pictures) must accept the language.
file(REMOVE_RECURSE ${OUT})
file(COPY ${SOURCE}/ DESTINATION ${OUT} FILES_MATCHING PATTERN "*.json")
file(COPY ${LANGUAGE} DESTINATION ${OUT}/Languages)
get_filename_component(code ${LANGUAGE} NAME_WE)
file(READ ${OUT}/Languages/Languages.json declaration)
string(JSON count LENGTH "${declaration}" languages)
string(JSON declaration SET "${declaration}" languages ${count} "\"${code}\"")
file(WRITE ${OUT}/Languages/Languages.json "${declaration}\n")
execute_process(COMMAND ${RESGEN} ${OUT} ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the generator did not letter the pictures of ${code}")
endif()
