#pragma once

// QZUtiles is built with its symbols hidden; this macro, on the namespaces of its
// public headers, exports what they declare. Its internal parts (interno) stay
// inside the library.
#define QZUTILES_API [[gnu::visibility("default")]]

// The same, on an explicit instantiation (extern template class), where clang
// takes only the GNU attribute form.
#define QZUTILES_API_PLANTILLA __attribute__((visibility("default")))

// On a member of an exported class whose signature names an internal type:
// keeps it inside the library.
#define QZUTILES_INTERNO __attribute__((visibility("hidden")))
