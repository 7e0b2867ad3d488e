#pragma once

#include <string>
#include <unordered_map>

namespace QZDatos::interno {

// The fill-in of a statement template: each place marker + name + marker
// ("~C^" or "~V^") that was given a literal is replaced, its first
// occurrence only, in one left-to-right reading of the template. A literal
// is never read again, so a value that holds a marker or a quote cannot
// change the statement.
class RellenoSQL {
 public:
  explicit RellenoSQL(std::string plantilla) : plantilla_(std::move(plantilla)) {}

  // Gives the literal of the place marca + nombre + marca; the first literal
  // given for a place is kept.
  void Poner(const std::string& marca, const std::string& nombre, std::string literal);
  // Returns the template with every place that was given a literal filled.
  std::string Resultado() const;

 private:
  std::string plantilla_;
  std::unordered_map<std::string, std::string> literales_;
};

}  // namespace QZDatos::interno
