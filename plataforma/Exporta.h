#pragma once

// plataforma is built with its symbols hidden; this macro, on the namespaces of its
// public headers, exports what they declare. Its internal parts (interno) stay
// inside the library.
// Written as a standard attribute, which both GCC and clang take on a
// namespace.
#define PLATAFORMA_API [[gnu::visibility("default")]]

// On a member of an exported class whose signature names an internal type:
// keeps it inside the library.
#define PLATAFORMA_INTERNO __attribute__((visibility("hidden")))
