#pragma once

// QZPantallas is built with its symbols hidden; this macro, on the namespaces of its
// public headers, exports what they declare. Its internal parts (interno) stay
// inside the library.
#define QZPANTALLAS_API [[gnu::visibility("default")]]
