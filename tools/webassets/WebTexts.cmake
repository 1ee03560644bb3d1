# Writes OUT, the list of every text the web build's font must draw: the
# game's own (vellix-texts over the resource tree RESOURCES), then the page's
# (page-texts.py over PAGE), which the page shows in the game's font too.
# Run as `cmake -DTEXTS=... -DRESOURCES=... -DPAGE_TEXTS=... -DPAGE=... -DOUT=... -P WebTexts.cmake`.
execute_process(COMMAND ${TEXTS} ${RESOURCES} OUTPUT_VARIABLE gameTexts RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "vellix-texts could not list the game's texts in ${RESOURCES} (${failed})")
endif()
execute_process(COMMAND /usr/bin/python3 ${PAGE_TEXTS} ${PAGE} OUTPUT_VARIABLE pageTexts RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "page-texts.py could not list the texts of ${PAGE} (${failed})")
endif()
file(WRITE ${OUT} "${gameTexts}${pageTexts}")
