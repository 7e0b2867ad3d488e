// The process's Qt application lives until the process ends, on purpose, so
// the font configuration it loaded is still held at exit; the leak checker
// would report it as lost.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
