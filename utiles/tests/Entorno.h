/*
 * Changes one process environment variable and, on destruction, puts back the value found or
 * removes a variable that was not set before.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace QZUtiles::prueba {

// Sets (or removes) an environment setting for the life of the guard.
class VariableEntorno {
 public:
  VariableEntorno(const char* nombre, const std::optional<std::string>& valor) : nombre_(nombre) {
    // Copied before the change, because setenv may invalidate getenv's pointer. An unset variable
    // leaves anterior_ empty.
    if (const char* antes = std::getenv(nombre)) anterior_ = antes;
    if (valor) {
      ::setenv(nombre, valor->c_str(), 1);
    } else {
      ::unsetenv(nombre);
    }
  }
  ~VariableEntorno() {
    if (anterior_) {
      ::setenv(nombre_.c_str(), anterior_->c_str(), 1);
    } else {
      ::unsetenv(nombre_.c_str());
    }
  }
  VariableEntorno(const VariableEntorno&) = delete;
  VariableEntorno& operator=(const VariableEntorno&) = delete;

 private:
  std::string nombre_;
  std::optional<std::string> anterior_;
};

}  // namespace QZUtiles::prueba
