#pragma once

// QZCopias is built with its symbols hidden; this macro, on the namespaces of its
// public headers, exports what they declare. Its internal parts (interno) stay
// inside the library.
#define QZCOPIAS_API [[gnu::visibility("default")]]

// On a private member of an exported class whose signature names internal
// types: it stays inside the library like them.
#define QZCOPIAS_INTERNO __attribute__((visibility("hidden")))
