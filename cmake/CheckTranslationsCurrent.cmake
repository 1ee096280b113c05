# Fails when the sources have a text that a translation lacks: lupdate, run over the sources into
# copies of the translations, would add it as unfinished.
# Usage: cmake -DLUPDATE=... -DSOURCE_DIR=... -DWORK_DIR=... -DTS_FILES="a.ts;b.ts" -P CheckTranslationsCurrent.cmake
separate_arguments(files NATIVE_COMMAND "${TS_FILES}")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(copies "")
foreach(file ${files})
  get_filename_component(name "${file}" NAME)
  file(COPY_FILE "${file}" "${WORK_DIR}/${name}")
  list(APPEND copies "${WORK_DIR}/${name}")
endforeach()
execute_process(COMMAND "${LUPDATE}" -silent -no-obsolete -locations none "${SOURCE_DIR}/src/core" "${SOURCE_DIR}/src/ui"
                        -ts ${copies} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "lupdate failed")
endif()
list(JOIN copies " " TS_FILES)
include("${CMAKE_CURRENT_LIST_DIR}/CheckTranslations.cmake")
