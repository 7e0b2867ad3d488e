/*
 * Keeps texts in a collection keyed by language code, which the first Add creates. strTexto checks
 * that the code is present before it asks for the item, so an unknown language gives "" without an
 * error being raised.
 */
#include "base/clsTextoIdioma.h"

#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"

namespace QZBase {

namespace {
constexpr const char* kClase = "clsTextoIdioma";
}

void clsTextoIdioma::Add(const std::string& p_strIdioma, const std::string& p_strTexto) {
  plataforma::Ejecutar(kClase, "Add", [&] {
    if (!colTextos_) colTextos_ = std::make_shared<plataforma::Collection>();
    if (colTextos_->Contiene(p_strIdioma)) return;
    // The text is the item and the code its key; the code is stored untrimmed.
    colTextos_->Add(plataforma::Variant(plataforma::Trim(p_strTexto)),
                    plataforma::Variant(p_strIdioma));
  });
}

int16_t clsTextoIdioma::intCount() const {
  return colTextos_ ? static_cast<int16_t>(colTextos_->Count()) : int16_t{0};
}

std::string clsTextoIdioma::strTexto(const std::string& p_strIdioma) const {
  return plataforma::Atrapar(kClase, "strTexto", std::string(), [&]() -> std::string {
    if (!colTextos_ || !colTextos_->Contiene(p_strIdioma)) return "";
    return colTextos_->Item(plataforma::Variant(p_strIdioma)).Texto();
  });
}

}  // namespace QZBase
