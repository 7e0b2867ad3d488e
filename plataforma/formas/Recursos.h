#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "plataforma/formas/Exporta.h"
#include "plataforma/formas/Picture.h"

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

// The resources of each library, as the runtime's resource file: string
// tables (each library keeps Spanish at n and Basque at 100 + n) and the
// pictures of its icons and bitmaps. A library registers its own when it
// starts; a missing entry raises 326.
class Recursos {
 public:
  enum TipoImagen : int16_t { vbResBitmap = 0, vbResIcon = 1, vbResCursor = 2 };

  static void RegistrarCadenas(const std::string& biblioteca,
                               const std::vector<std::pair<int32_t, std::string>>& cadenas);
  static void RegistrarImagen(const std::string& biblioteca, int32_t id, Dibujo dibujo,
                              int32_t pixeles = 32);
  static std::string LoadResString(const std::string& biblioteca, int32_t id);
  static std::shared_ptr<Picture> LoadResPicture(const std::string& biblioteca, int32_t id,
                                                 int16_t tipo = vbResIcon);
};

}  // namespace formas
}  // namespace plataforma
