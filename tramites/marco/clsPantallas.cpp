/*
 * Loads the screen definitions from two tables and applies them to live forms. booConectar must
 * run first: it fills the two collections, and until then Pantalla raises for whatever name it is
 * given. The other methods go through Pantalla to a definition and from there to a control of the
 * form, found by its name and index. PrepararPantalla walks a whole screen, while EnfocarCampo and
 * FijarCampo act on the one control that ObtenerControl finds for a field. No form is kept between
 * calls; the caller passes it in each time.
 */
#include "tramites/marco/clsPantallas.h"

#include <algorithm>
#include <map>

#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/dao/Database.h"
#include "plataforma/formas/Control.h"
#include "plataforma/formas/Form.h"
#include "tramites/marco/clsConexion.h"
#include "tramites/marco/clsMemoria.h"
#include "tramites/marco/clsPantalla.h"
#include "tramites/marco/iCajaCampo.h"

namespace QZTramites {

namespace {

using plataforma::TextoSinNulo;

}  // namespace

bool clsPantallas::booConectar(std::shared_ptr<clsConexion>& p_objConexion) {
  // Checked before the dereference below, so a null connection raises and leaves the collections
  // as they were.
  if (!p_objConexion) plataforma::Raise(plataforma::vbErrObjeto, "clsPantallas");
  auto& db = p_objConexion->BaseDatos();
  // The map finds a screen by upper-cased name while control rows are read; the vector keeps the
  // query's order, which the map would lose for names in mixed case.
  std::map<std::string, std::shared_ptr<clsPantalla>> pantallas;
  std::vector<std::shared_ptr<clsPantalla>> enOrden;
  auto rs = db.OpenRecordset(
      "SELECT PANTALLA, ENTIDAD, TITULOCAS, TITULOEUS FROM DEF_PANTALLAS ORDER BY PANTALLA");
  for (; !rs->Eof(); rs->MoveNext()) {
    auto p = std::make_shared<clsPantalla>(
        TextoSinNulo(rs->Fields(0)->Value()), TextoSinNulo(rs->Fields(1)->Value()),
        TextoSinNulo(rs->Fields(2)->Value()), TextoSinNulo(rs->Fields(3)->Value()));
    pantallas[plataforma::UCase(p->strPantalla())] = p;
    enOrden.push_back(p);
  }
  rs->Close();
  auto controles = db.OpenRecordset(
      "SELECT PANTALLA, CONTROL, INDICE, TIPO, CAMPO, CAPTIONCAS, CAPTIONEUS FROM "
      "DEF_PANTALLA_CONTROLES "
      "ORDER BY PANTALLA, ORDEN");
  for (; !controles->Eof(); controles->MoveNext()) {
    auto p = pantallas.find(plataforma::UCase(TextoSinNulo(controles->Fields(0)->Value())));
    // A control row that names no screen of DEF_PANTALLAS is passed over without an error.
    if (p == pantallas.end()) continue;
    // The values fill clsPantalla::Control by position, so this list, the SELECT and the struct's
    // fields must keep the same order. The type is upper-cased here, so "tbx" in the table is held
    // as "TBX".
    p->second->AnadirControl({TextoSinNulo(controles->Fields(1)->Value()),
                              plataforma::CLng(controles->Fields(2)->Value()),
                              plataforma::UCase(TextoSinNulo(controles->Fields(3)->Value())),
                              TextoSinNulo(controles->Fields(4)->Value()),
                              TextoSinNulo(controles->Fields(5)->Value()),
                              TextoSinNulo(controles->Fields(6)->Value())});
  }
  controles->Close();
  // Both tables have been read by now. An error while reading them leaves the definitions of an
  // earlier call in place, since the collections are emptied only here.
  colPantallas_ = plataforma::Collection();
  colTraspasos_ = plataforma::Collection();
  for (const auto& p : enOrden) {
    colPantallas_.Add(plataforma::Variant(p), plataforma::Variant(p->strPantalla()));
    colTraspasos_.Add(plataforma::Variant(p), plataforma::Variant(p->strPantalla()));
  }
  // Only screens count: one screen row without a single control still gives True.
  return !enOrden.empty();
}

std::shared_ptr<clsPantalla> clsPantallas::Pantalla(const std::string& p_strPantalla) const {
  if (!colPantallas_.Contiene(p_strPantalla)) {
    plataforma::Raise(plataforma::vbErrLlamadaNoValida, "clsPantallas",
                      "No existe la pantalla " + p_strPantalla);
  }
  return colPantallas_.Item(plataforma::Variant(p_strPantalla)).Objeto_<clsPantalla>();
}

// The entity is left unnamed because the search uses only the screen and the field.
plataforma::formas::Control& clsPantallas::ObtenerControl(plataforma::formas::Form& p_frmPantalla,
                                                          const std::string& p_strPantalla,
                                                          const std::string&,
                                                          const std::string& p_strCampo) const {
  // The pointer returned by Pantalla ends with this statement. The reference stays valid because
  // colPantallas_ still holds the definition, so it must not outlive a new booConectar.
  const clsPantalla::Control& c = Pantalla(p_strPantalla)->ControlDeCampo(p_strCampo);
  return p_frmPantalla.Control_(c.strControl, static_cast<int16_t>(c.intIndice));
}

void clsPantallas::PrepararPantalla(plataforma::formas::Form& p_frmPantalla,
                                    const std::shared_ptr<clsMemoria>& p_objMemoria,
                                    const std::string& p_strPantalla,
                                    const std::string& /*p_strIdioma*/) const {
  auto pantalla = Pantalla(p_strPantalla);
  for (const clsPantalla::Control& c : pantalla->Controles()) {
    // Fetched before the tests below, so a defined control that the form lacks raises even when it
    // has no field or there is no memory.
    auto& control = p_frmPantalla.Control_(c.strControl, static_cast<int16_t>(c.intIndice));
    auto* caja = dynamic_cast<iCajaCampo*>(&control);
    // Labels, frames and unbound boxes stop here. With a null memory every control does, and the
    // form is left unformatted.
    if (caja == nullptr || c.strCampo.empty() || !p_objMemoria) continue;
    const clsMemoria::Campo& campo = p_objMemoria->DefCampo(pantalla->strEntidad(), c.strCampo);
    if (campo.strTipo == "ENTERO") {
      caja->strFormato("NUMERO");
      caja->lngNumeroMaximoDigitos(campo.lngLongitud);
    } else if (campo.strTipo == "IMPORTE") {
      // A length of 15 is passed on as 15 digits, while a length of 20 is cut to 16: 14 before the
      // comma and 2 after it.
      caja->strFormato("IMPORTE");
      caja->lngDecimales(2);
      // The field's length counts the decimals too (13 integer digits for
      // a length of 15), and never more than an amount holds: 14 integer
      // digits always fit below its limit of 922,337,203,685,477.
      caja->lngNumeroMaximoDigitos(std::min<int32_t>(campo.lngLongitud, 16));
    } else {
      // Every type other than ENTERO and IMPORTE lands here and gets no digit limit, only the
      // length set below.
      caja->strFormato("TEXTO");
    }
    caja->lngMaxLength(campo.lngLongitud);
  }
}

void clsPantallas::EnfocarCampo(const std::string& p_strEntidad, const std::string& p_strCampo,
                                plataforma::formas::Form& p_frmPantalla,
                                const std::string& p_strPantalla) const {
  // ObtenerControl takes the screen first, whereas this method takes entity and field first. All
  // are strings, so the compiler won't notice a swap.
  plataforma::formas::Control& control =
      ObtenerControl(p_frmPantalla, p_strPantalla, p_strEntidad, p_strCampo);
  if (control.PuedeRecibirFoco()) control.SetFocus();
}

void clsPantallas::FijarCampo(const std::string& p_strEntidad, const std::string& p_strCampo,
                              plataforma::formas::Form& p_frmPantalla,
                              const std::string& p_strPantalla) const {
  auto* caja = dynamic_cast<iCajaCampo*>(
      &ObtenerControl(p_frmPantalla, p_strPantalla, p_strEntidad, p_strCampo));
  if (caja == nullptr) return;
  caja->CajaTexto().SelStart(0);
  caja->CajaTexto().SelLength(0);
  // The tip is taken from the box as it stands now, so call this after the value has been put in;
  // a later change of text needs another call.
  caja->strToolTipText(caja->Text());
}

}  // namespace QZTramites
