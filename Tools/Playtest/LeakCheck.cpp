// Keeps the leak checker's mind on our own code.
#ifdef __SANITIZE_ADDRESS__

// The graphics driver keeps some memory in its globals for good. Once the driver is unloaded, the checker
// sees that memory without an owner and cannot name the culprit; so nothing is unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

// SDL's attempt to reach a desktop bus that is not there leaves its error text behind.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus";
}

#endif
