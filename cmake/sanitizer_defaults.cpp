// Linked into every program of a sanitizer build, so that none of them needs anything in its environment.

extern "C" {

// Followed into the thread-local storage that the graphics driver's libraries make as they load, the leak check's
// record of it can hold a stale range that crashes the check as the program exits.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

// A graphics driver that is unloaded takes the pointers to its caches with it, and they would count as leaks.
int dlclose(void*) {
    return 0;
}
}
