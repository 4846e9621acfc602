// Linked into sanitizer builds only. The graphics driver is unloaded before the leak check runs, and a report from a
// library that is gone has no name for leaks.supp to match.
extern "C" int dlclose(void*) {
    return 0;
}
