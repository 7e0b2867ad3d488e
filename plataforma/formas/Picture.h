#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"
#include "plataforma/formas/Exporta.h"

namespace plataforma::formas::interno {
struct Pixeles;
}  // namespace plataforma::formas::interno

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

// The runtime's pictures of our own drawing that libraries hand out as their
// icon and bitmap resources.
enum class Dibujo {
  Pregunta,       // question: a blue disc with "?"
  Informacion,    // information: a blue disc with "i"
  Aviso,          // warning: a yellow triangle with "!"
  Error,          // error: a red disc with a white cross
  Impresora,      // printer
  BotonLista,     // list button: a downward arrow
  Interrogacion,  // question-mark bitmap of a picker button
  Euro,           // euro notice: "€" on a green plate
  Aplicacion,     // window icon of a library
  Mano,           // hand-shaped pointer of links
  Listado,        // list of records: a sheet with ruled lines
  Fondo,          // the application's plate without its letters, behind titles
};

// A picture (icon or bitmap) as the runtime's Picture object: a size in
// twips and its pixels. Shared; immutable once made.
class Picture : public Objeto {
 public:
  // Draws one of the runtime's pictures at the given size in pixels.
  static std::shared_ptr<Picture> Dibujar(Dibujo dibujo, int32_t pixeles = 32);
  // Reads a picture file (PNG, BMP, ICO, ...); raises 481 when it cannot.
  static std::shared_ptr<Picture> LoadPicture(const std::string& ruta);

  PLATAFORMA_FORMAS_INTERNO explicit Picture(std::unique_ptr<interno::Pixeles> pixeles);
  ~Picture() override;

  int32_t Width() const;   // twips
  int32_t Height() const;  // twips
  int32_t Handle() const;  // an identifier of the picture, never 0

  const interno::Pixeles& pixeles() const { return *pixeles_; }

 private:
  std::unique_ptr<interno::Pixeles> pixeles_;
  int32_t handle_;
};

// The picture a value holds for a Picture property: Nothing gives null; a
// value that is no picture raises 13.
std::shared_ptr<Picture> PictureDe(const Variant& valor, const std::string& origen);

}  // namespace formas
}  // namespace plataforma
