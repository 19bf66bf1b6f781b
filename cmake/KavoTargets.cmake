# Helpers shared by every folder of the build.

if(KAVO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Shadowed names and narrowing conversions hide real faults in code that
# moves 16-bit words around; the builds of scripts/test refuse any warning.
add_compile_options(-Wall -Wextra -Wshadow -Wconversion)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # clang's -Wconversion also warns of every signed/unsigned mix, which g++'s
  # does not; both compilers keep to the same set.
  add_compile_options(-Wno-sign-conversion)
endif()
if(KAVO_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()

# The program's own code handles its texts as Shift-JIS bytes: sources stay
# UTF-8 and narrow literals are emitted in code page 932.
function(kavo_shift_jis target)
  target_compile_options(${target} PRIVATE -fexec-charset=CP932)
endfunction()

if(BUILD_TESTING)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

# kavo_unit_test(NAME SOURCES a.cpp ... LIBS lib ... [SHIFT_JIS])
function(kavo_unit_test name)
  cmake_parse_arguments(T "SHIFT_JIS" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  if(T_SHIFT_JIS)
    kavo_shift_jis(${name})
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES LABELS unit ENVIRONMENT "KAVO_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()
