# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DSOURCE_DIR=<dir> -DVERSION=<version> -DOUTPUT=<file.tar.xz> -P SourceTarball.cmake
# The source tarball: the files git tracks at the last commit, as git
# archive packs them (in git's order, owned by root, with the commit's time),
# and release.env, which carries the version, the commit and its time for
# builds outside git. The same commit always gives the same bytes.
find_program(GIT git)
if(NOT GIT)
    message(FATAL_ERROR "The source tarball is made with git, which is missing")
endif()
execute_process(
    COMMAND ${GIT} -C ${SOURCE_DIR} log -1 --format=%H%n%ct
    OUTPUT_VARIABLE commit
    OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${SOURCE_DIR} is not a git work tree with a commit")
endif()
string(REPLACE "\n" ";" commit "${commit}")
list(GET commit 0 hash)
list(GET commit 1 epoch)

get_filename_component(folder ${OUTPUT} DIRECTORY)
set(releaseFile ${folder}/release.env)
file(WRITE ${releaseFile} "SLOVOPLET_VERSION=${VERSION}\nSLOVOPLET_COMMIT=${hash}\nSOURCE_DATE_EPOCH=${epoch}\n")
execute_process(
    COMMAND ${GIT} -C ${SOURCE_DIR} -c "tar.tar.xz.command=xz -c -T1"
            archive --format=tar.xz --prefix=slovoplet-${VERSION}/
            --add-file=${releaseFile} --output=${OUTPUT} HEAD
    RESULT_VARIABLE result)
file(REMOVE ${releaseFile})
if(NOT result EQUAL 0)
    message(FATAL_ERROR "git archive could not make ${OUTPUT}")
endif()
message(STATUS "Made ${OUTPUT} from commit ${hash}")
