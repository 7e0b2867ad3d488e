#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace QZUtiles::interno {

// The default key of the marking, kept outside the code: the environment
// setting QZ_CLAVE_MARCA, or else the first line of the file named by
// QZ_CLAVE_MARCA_FICHERO. Nothing when neither gives a non-empty text.
std::optional<std::string> ClavePorDefecto();

// Compares two texts in a time that depends only on their lengths.
bool IgualesTiempoConstante(std::string_view a, std::string_view b);

}  // namespace QZUtiles::interno
