# These must be the values with which the databases were written. The defaults are for development.
# They reach the code through a generated header, so that no command line or message shows them.
set(VEXA_GENERAL_KEY "development-key-0001" CACHE STRING
    "The 20 characters under which the data key is stored")
set(VEXA_CIPHER_ALPHABET "0123456789ABCDEFGHIJKLMNPQRSTUVWXYZ" CACHE STRING
    "The 35 distinct printable symbols of cipher texts")
set(VEXA_CIPHER_SUBSTITUTION "O0" CACHE STRING
    "A character outside the alphabet, and the symbol as which it is read")
set(VEXA_FALLBACK_LANGUAGE "en" CACHE STRING
    "The language code under which the data key is looked for second")

# Each byte becomes an escape, so that a setting may hold quotes and backslashes.
foreach(setting GENERAL_KEY CIPHER_ALPHABET CIPHER_SUBSTITUTION FALLBACK_LANGUAGE)
  string(HEX "${VEXA_${setting}}" bytes)
  string(REGEX REPLACE "(..)" "\\\\x\\1" ${setting} "${bytes}")
endforeach()
configure_file(src/core/cipher_settings.h.in generated/core/cipher_settings.h @ONLY)
