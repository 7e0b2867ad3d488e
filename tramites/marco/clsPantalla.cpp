#include "tramites/marco/clsPantalla.h"

#include "plataforma/Cadenas.h"
#include "plataforma/Despacho.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/Control.h"
#include "plataforma/formas/Form.h"

namespace QZTramites {

namespace {

constexpr const char* kOrigen = "clsPantalla";

}  // namespace

clsPantalla::clsPantalla(std::string p_strPantalla, std::string p_strEntidad, std::string p_strTituloCAS,
                         std::string p_strTituloEUS)
    : strPantalla_(std::move(p_strPantalla)),
      strEntidad_(std::move(p_strEntidad)),
      strTituloCAS_(std::move(p_strTituloCAS)),
      strTituloEUS_(std::move(p_strTituloEUS)) {}

std::string clsPantalla::strTitulo(const std::string& p_strIdioma) const {
  return p_strIdioma == "E" ? strTituloEUS_ : strTituloCAS_;
}

const clsPantalla::Control& clsPantalla::DefControl(const std::string& p_strControl, int32_t p_intIndice) const {
  for (const Control& c : controles_) {
    if (c.intIndice == p_intIndice && plataforma::IgualesSinCaso(c.strControl, p_strControl)) return c;
  }
  plataforma::Raise(plataforma::vbErrLlamadaNoValida, kOrigen,
                    "La pantalla " + strPantalla_ + " no tiene el control " + p_strControl + "(" +
                        std::to_string(p_intIndice) + ")");
}

std::string clsPantalla::strCaption(const std::string& p_strControl, int32_t p_intIndice,
                                    const std::string& p_strIdioma) const {
  const Control& c = DefControl(p_strControl, p_intIndice);
  return p_strIdioma == "E" ? c.strCaptionEUS : c.strCaptionCAS;
}

const clsPantalla::Control& clsPantalla::ControlDeCampo(const std::string& p_strCampo) const {
  for (const Control& c : controles_) {
    if (!c.strCampo.empty() && plataforma::IgualesSinCaso(c.strCampo, plataforma::Trim(p_strCampo))) return c;
  }
  plataforma::Raise(plataforma::vbErrLlamadaNoValida, kOrigen,
                    "La pantalla " + strPantalla_ + " no muestra el campo " + p_strCampo);
}

void clsPantalla::AnadirControl(Control p_objControl) { controles_.push_back(std::move(p_objControl)); }

bool clsPantalla::booInicializarPantalla(plataforma::formas::Form& p_frmPantalla, const std::string& p_strIdioma,
                                         bool p_booCaptions) const {
  p_frmPantalla.Caption(strTitulo(p_strIdioma));
  if (!p_booCaptions) return true;
  for (const Control& c : controles_) {
    const std::string caption = p_strIdioma == "E" ? c.strCaptionEUS : c.strCaptionCAS;
    if (caption.empty()) continue;
    plataforma::Argumentos sinArgumentos;
    p_frmPantalla.Control_(c.strControl, static_cast<int16_t>(c.intIndice))
        .Invocar("Caption", plataforma::Invocacion::Let, sinArgumentos, plataforma::Variant(caption));
  }
  return true;
}

}  // namespace QZTramites
