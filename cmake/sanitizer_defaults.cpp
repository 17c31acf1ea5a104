// Linked into every program of a sanitizer build, so that none of them needs anything in its environment.

extern "C" {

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
