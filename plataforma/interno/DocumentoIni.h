#pragma once

#include <optional>
#include <string>
#include <vector>

namespace plataforma::interno {

// The lines of an INI file, kept as the bytes read (Windows-1252), with what
// each line is: a section header, a key line or anything else. Names and
// values are UTF-8 here; sections and keys are found without regard to case,
// the first one of a name winning. Edits touch only the lines they concern.
class DocumentoIni {
 public:
  explicit DocumentoIni(const std::string& bytes);

  // Names in file order, each name once.
  std::vector<std::string> Secciones() const;
  std::vector<std::string> Claves(const std::string& seccion) const;
  // The value trimmed of spaces and tabs and of one pair of quotes around it.
  std::optional<std::string> Valor(const std::string& seccion, const std::string& clave) const;

  // Each returns whether the text changed.
  bool Escribir(const std::string& seccion, const std::string& clave, const std::string& valor);
  bool BorrarClave(const std::string& seccion, const std::string& clave);
  bool BorrarSeccion(const std::string& seccion);

  std::string Bytes() const;

 private:
  enum class Tipo { Otra, Seccion, Clave };
  struct Linea {
    std::string bytes;  // with its line end, if it had one
    Tipo tipo = Tipo::Otra;
    std::string nombre;   // section or key, UTF-8, trimmed
    size_t finClave = 0;  // key lines: position after the "="
  };

  static Linea Analizar(std::string bytes);
  size_t BuscarSeccion(const std::string& seccion) const;
  size_t FinSeccion(size_t cabecera) const;
  size_t BuscarClave(size_t cabecera, const std::string& clave) const;
  void TerminarLinea(size_t indice);

  std::vector<Linea> lineas_;
};

}  // namespace plataforma::interno
