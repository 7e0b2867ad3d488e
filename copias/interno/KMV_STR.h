#pragma once

#include <cstdint>
#include <string>

namespace QZCopias::KMV_STR {

// Returns the 1-based position of the last occurrence of the first character
// of p_strCaracter in p_strTexto (case counts); 0 when it does not occur or
// either text is empty. A run-time failure is shown in an information box.
int32_t strBurcarCaracterDesdeElFinal(const std::string& p_strTexto,
                                      const std::string& p_strCaracter);

}  // namespace QZCopias::KMV_STR
