# With SLOVOPLET_SANITIZE every target of the project is built and linked with
# AddressSanitizer (leak checking included) and UndefinedBehaviorSanitizer.
if(SLOVOPLET_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()
