# One interface target carries the language level, the warnings, the Qt
# strictness defines and the sanitizer flags for every target of the project.
add_library(qinghe_options INTERFACE)
target_compile_features(qinghe_options INTERFACE cxx_std_20)
target_compile_options(qinghe_options INTERFACE -Wall -Wextra -Wpedantic)
# Strings cross into Qt explicitly (QStringLiteral, FromGbk), never by an
# implicit conversion from a byte string.
target_compile_definitions(qinghe_options INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT QT_NO_KEYWORDS)

if(QINGHE_SANITIZE STREQUAL "address")
    set(_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
elseif(QINGHE_SANITIZE STREQUAL "thread")
    set(_san -fsanitize=thread -fno-omit-frame-pointer)
elseif(NOT QINGHE_SANITIZE STREQUAL "")
    message(FATAL_ERROR "QINGHE_SANITIZE must be empty, 'address' or 'thread'")
endif()
if(_san)
    target_compile_options(qinghe_options INTERFACE ${_san})
    target_link_options(qinghe_options INTERFACE ${_san})
endif()
