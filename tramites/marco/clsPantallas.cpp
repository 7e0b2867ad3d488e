#include "tramites/marco/clsPantallas.h"

#include <map>

#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/dao/Database.h"
#include "tramites/marco/clsConexion.h"
#include "tramites/marco/clsPantalla.h"

namespace QZTramites {

namespace {

std::string TextoDe(const plataforma::Variant& v) { return v.IsNull() ? std::string() : plataforma::CStr(v); }

}  // namespace

bool clsPantallas::booConectar(std::shared_ptr<clsConexion>& p_objConexion) {
  if (!p_objConexion) plataforma::Raise(plataforma::vbErrObjeto, "clsPantallas");
  auto& db = p_objConexion->BaseDatos();
  std::map<std::string, std::shared_ptr<clsPantalla>> pantallas;
  std::vector<std::shared_ptr<clsPantalla>> enOrden;
  auto rs = db.OpenRecordset("SELECT PANTALLA, ENTIDAD, TITULOCAS, TITULOEUS FROM DEF_PANTALLAS ORDER BY PANTALLA");
  for (; !rs->Eof(); rs->MoveNext()) {
    auto p = std::make_shared<clsPantalla>(TextoDe(rs->Fields(0)->Value()), TextoDe(rs->Fields(1)->Value()),
                                           TextoDe(rs->Fields(2)->Value()), TextoDe(rs->Fields(3)->Value()));
    pantallas[plataforma::UCase(p->strPantalla())] = p;
    enOrden.push_back(p);
  }
  rs->Close();
  auto controles = db.OpenRecordset(
      "SELECT PANTALLA, CONTROL, INDICE, TIPO, CAMPO, CAPTIONCAS, CAPTIONEUS FROM DEF_PANTALLA_CONTROLES "
      "ORDER BY PANTALLA, ORDEN");
  for (; !controles->Eof(); controles->MoveNext()) {
    auto p = pantallas.find(plataforma::UCase(TextoDe(controles->Fields(0)->Value())));
    if (p == pantallas.end()) continue;
    p->second->AnadirControl({TextoDe(controles->Fields(1)->Value()), plataforma::CLng(controles->Fields(2)->Value()),
                              plataforma::UCase(TextoDe(controles->Fields(3)->Value())),
                              TextoDe(controles->Fields(4)->Value()), TextoDe(controles->Fields(5)->Value()),
                              TextoDe(controles->Fields(6)->Value())});
  }
  controles->Close();
  colPantallas_ = plataforma::Collection();
  colTraspasos_ = plataforma::Collection();
  for (const auto& p : enOrden) {
    colPantallas_.Add(plataforma::Variant(p), plataforma::Variant(p->strPantalla()));
    colTraspasos_.Add(plataforma::Variant(p), plataforma::Variant(p->strPantalla()));
  }
  return !enOrden.empty();
}

}  // namespace QZTramites
