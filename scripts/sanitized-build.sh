# Sourced by scripts/test --sanitize and scripts/fuzz, which share one build in build-sanitize/:
# clang with AddressSanitizer and UndefinedBehaviorSanitizer, the engine instrumented for the
# fuzzer's coverage as well, so that one compile serves both the whole suite and every fuzz
# corpus. Only the fuzz targets link libFuzzer; the tests run as they do anywhere else.
sanitized_build=build-sanitize
sanitized_options=(-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DMARAVEL_WERROR=ON
    -DMARAVEL_SANITIZE=ON -DMARAVEL_FUZZERS=ON -DMARAVEL_BENCHMARKS=OFF)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
