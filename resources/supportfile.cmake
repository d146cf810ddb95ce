# SPDX-License-Identifier: GPL-3.0-or-later
# Writes one support-file payload: the bytes "MZ", as the platform's executable images begin,
# then the file's name and id repeated, cut to exactly SIZE bytes. The same arguments always
# give the same bytes.
#   cmake -DNAME=asycfilt.dll -DID=101 -DSIZE=67584 -DOUTPUT=<file> -P supportfile.cmake
foreach(arg NAME ID SIZE OUTPUT)
    if(NOT DEFINED ${arg})
        message(FATAL_ERROR "supportfile.cmake needs -D${arg}=...")
    endif()
endforeach()

set(unit "${NAME} ${ID} qingshu support file\n")
string(LENGTH "${unit}" unitLength)
math(EXPR repeats "${SIZE} / ${unitLength} + 1")
string(REPEAT "${unit}" ${repeats} body)
math(EXPR bodyLength "${SIZE} - 2")
string(SUBSTRING "${body}" 0 ${bodyLength} body)
file(WRITE "${OUTPUT}" "MZ${body}")
