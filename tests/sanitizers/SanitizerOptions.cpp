// Run-time options of the sanitizers, built into every test program of the
// checked build so that a test behaves the same whether CTest runs it or a
// developer starts it by hand. The sanitizer runtime asks for these
// functions at start-up; the environment variables ASAN_OPTIONS,
// LSAN_OPTIONS and UBSAN_OPTIONS still override them.

extern "C" const char* __lsan_default_options()
{
    return "suppressions=" ZODOZE_LSAN_SUPPRESSIONS;
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}
