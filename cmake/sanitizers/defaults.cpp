// Linked into every program of a sanitizer build, so that each reports the same way however it
// is started (by ctest, by the build, by hand): leaks reported, the first report ends the
// program with a failure, and the leaks of third-party libraries suppressed.
//
// strndup is not checked: the X keyboard library copies names with it from buffers that hold no
// terminating zero, as strndup allows, which the strict string checks take for an overflow.

extern "C" const char* __asan_default_options()
{
    return "detect_leaks=1:abort_on_error=0:halt_on_error=1:strict_string_checks=1:intercept_strndup=0:"
           "detect_stack_use_after_return=1:check_initialization_order=1";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0:suppressions=" MORPHALUX_LSAN_SUPPRESSIONS;
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}
