#pragma once

#include <string>

namespace QZUtiles::interno {

// The text of a zip password that the chosen encryption cannot take.
extern const char* const kContrasenaNoAdmitida;

// The bytes a zip password is used as. A password is never weakened: one
// that Windows-1252 can write is used in that code page, as in every
// archive the system made; any other is used as UTF-8 with AES and refused
// (false) with the traditional PKWARE encryption.
bool BytesContrasena(const std::string& contrasena, bool aes, std::string& bytes);

}  // namespace QZUtiles::interno
