// Fontconfig keeps its caches until the process ends, outside our code:
// the leak checker of the test programs that draw text ignores them.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
