/*
 * Reads the field definitions of every entity into one map and then builds, reads, writes and
 * prints records by them. The records belong to the callers and are passed in on each call; the
 * object itself holds nothing but the definitions. Reads find the stored value through Valor, and
 * writes pass through Convertir, so what EscribirCampo stores has the type the definition gives.
 * booConectar has to run first: until it has filled the map, every entity lookup raises.
 */
#include "tramites/marco/clsMemoria.h"

#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Numeros.h"
#include "plataforma/dao/Database.h"
#include "tramites/marco/clsConexion.h"

namespace QZTramites {

namespace {

constexpr const char* kOrigen = "clsMemoria";

using plataforma::TextoSinNulo;

// Every line break (CR LF, a lone CR or a lone LF) becomes CR LF.
std::string SaltosCRLF(const std::string& texto) {
  std::string r;
  r.reserve(texto.size());
  for (size_t i = 0; i < texto.size(); ++i) {
    char c = texto[i];
    if (c == '\r') {
      r += "\r\n";
      // The LF of a CR LF pair is skipped here, or the pair would become two breaks. "a\r\nb"
      // comes out unchanged, so converting a text twice does no harm, while "a\n\rb" counts as two
      // breaks.
      if (i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      r += "\r\n";
    } else {
      r += c;
    }
  }
  return r;
}

// A numeric 0 is not blank here; booCampoVacio tests for it apart.
bool EsBlanco(const plataforma::Variant& v) {
  return v.IsNull() || v.IsEmpty() || (v.EsTexto() && plataforma::Trim(v.Texto()).empty());
}

// A text that must be a number, read as the user typed it: blank is 0,
// anything that is not exactly a number is a type mismatch.
plataforma::Variant Numero(const plataforma::Variant& v) {
  if (EsBlanco(v)) return plataforma::Variant(int32_t{0});
  // A value that is already numeric goes back untouched, and the caller's CLng or CCur gives it
  // its final type.
  if (!v.EsTexto()) return v;
  const auto numero = plataforma::LeerNumeroTecleado(v.Texto());
  if (!numero) plataforma::Raise(plataforma::vbErrTipos, kOrigen);
  return plataforma::Variant(numero->curValor());
}

// An amount as the regional settings write it, with two decimals.
std::string ImporteImpreso(plataforma::Currency c) { return plataforma::EscribirImporte(c, 2); }

}  // namespace

// A null connection raises before the map is cleared, so the definitions already loaded stay.
// Otherwise a second call starts again from nothing, and the references that Campos and DefCampo
// returned earlier no longer hold.
bool clsMemoria::booConectar(std::shared_ptr<clsConexion>& p_objConexion) {
  if (!p_objConexion) plataforma::Raise(plataforma::vbErrObjeto, kOrigen);
  entidades_.clear();
  // The loop reads columns by position, from 0 for ENTIDAD to 8 for CLAVEIMPRESION, so a change to
  // this list must be made there too. ORDEN sets the order of each entity's vector, which new
  // records and the list of mandatory fields follow.
  auto rs = p_objConexion->BaseDatos().OpenRecordset(
      "SELECT ENTIDAD, CAMPO, TIPO, LONGITUD, OBLIGATORIO, PANTALLA, ETIQUETACAS, ETIQUETAEUS, "
      "CLAVEIMPRESION FROM DEF_CAMPOS ORDER BY ENTIDAD, ORDEN");
  for (; !rs->Eof(); rs->MoveNext()) {
    Campo c;
    c.strNombre = TextoSinNulo(rs->Fields(1)->Value());
    // Upper-cased because the type is compared further on with upper-case literals.
    c.strTipo = plataforma::UCase(TextoSinNulo(rs->Fields(2)->Value()));
    c.lngLongitud = plataforma::CLng(rs->Fields(3)->Value());
    // "S" or "s" makes the field mandatory; anything else, a null included, leaves it optional.
    c.booObligatorio = plataforma::UCase(TextoSinNulo(rs->Fields(4)->Value())) == "S";
    c.strPantalla = TextoSinNulo(rs->Fields(5)->Value());
    c.strEtiquetaCAS = TextoSinNulo(rs->Fields(6)->Value());
    c.strEtiquetaEUS = TextoSinNulo(rs->Fields(7)->Value());
    c.lngClaveImpresion = plataforma::CLng(rs->Fields(8)->Value());
    // The first row of an entity creates its vector. Campos upper-cases the name it is given to
    // match this key.
    entidades_[plataforma::UCase(TextoSinNulo(rs->Fields(0)->Value()))].push_back(std::move(c));
  }
  rs->Close();
  return !entidades_.empty();
}

// Returns the map's own vector, not a copy, which holds only until booConectar runs again.
const std::vector<clsMemoria::Campo>& clsMemoria::Campos(const std::string& p_strEntidad) const {
  auto e = entidades_.find(plataforma::UCase(plataforma::Trim(p_strEntidad)));
  if (e == entidades_.end()) {
    plataforma::Raise(plataforma::vbErrLlamadaNoValida, kOrigen,
                      "No existe la entidad " + p_strEntidad);
  }
  return e->second;
}

// Searches in definition order, ignoring case and the spaces around the name asked for; the first
// match wins. Callers then use the name as the definition spells it for the record's key.
const clsMemoria::Campo& clsMemoria::DefCampo(const std::string& p_strEntidad,
                                              const std::string& p_strCampo) const {
  for (const Campo& c : Campos(p_strEntidad)) {
    if (plataforma::IgualesSinCaso(c.strNombre, plataforma::Trim(p_strCampo))) return c;
  }
  plataforma::Raise(plataforma::vbErrLlamadaNoValida, kOrigen,
                    "No existe el campo " + p_strCampo + " de " + p_strEntidad);
}

// The type rule for all that enters a record. A blank becomes 0 in an ENTERO or IMPORTE field, and
// a type other than those two is kept as text. A text such as "12a" raises in a numeric field.
plataforma::Variant clsMemoria::Convertir(const Campo& campo,
                                          const plataforma::Variant& valor) const {
  if (campo.strTipo == "ENTERO") return plataforma::Variant(plataforma::CLng(Numero(valor)));
  if (campo.strTipo == "IMPORTE") return plataforma::Variant(plataforma::CCur(Numero(valor)));
  return plataforma::Variant(SaltosCRLF(TextoSinNulo(valor)));
}

// Raises for a field the entity lacks and also for one it has but the record does not, as when the
// record was not filled by NuevoRegistro. The result is a reference, so the record must outlive
// its use.
const plataforma::Variant& clsMemoria::Valor(const std::string& entidad, const std::string& campo,
                                             const plataforma::Collection& registro) const {
  const Campo& c = DefCampo(entidad, campo);
  if (!registro.Contiene(c.strNombre)) {
    plataforma::Raise(plataforma::vbErrLlamadaNoValida, kOrigen,
                      "El registro no tiene el campo " + c.strNombre);
  }
  return registro.Item(plataforma::Variant(c.strNombre));
}

void clsMemoria::NuevoRegistro(const std::string& p_strEntidad,
                               plataforma::Collection& p_colRegistro) const {
  // Looked up before the record is emptied, so that an unknown entity raises and leaves the
  // caller's record as it was.
  const auto& campos = Campos(p_strEntidad);
  while (p_colRegistro.Count() > 0) p_colRegistro.Remove(plataforma::Variant(int32_t{1}));
  // Converting an empty value gives each field the blank of its own type, so later reads find a
  // number in a numeric field and not an empty value.
  for (const Campo& c : campos) {
    p_colRegistro.Add(Convertir(c, plataforma::Variant()), plataforma::Variant(c.strNombre));
  }
}

void clsMemoria::LeerCampo(const std::string& p_strEntidad, const std::string& p_strCampo,
                           std::string& p_strValor,
                           const plataforma::Collection& p_colRegistro) const {
  p_strValor = TextoSinNulo(Valor(p_strEntidad, p_strCampo, p_colRegistro));
}

void clsMemoria::LeerCampo(const std::string& p_strEntidad, const std::string& p_strCampo,
                           int32_t& p_lngValor, const plataforma::Collection& p_colRegistro) const {
  const plataforma::Variant& v = Valor(p_strEntidad, p_strCampo, p_colRegistro);
  // A text (a postcode) reads as its leading number, 0 when it has none.
  if (v.EsTexto()) {
    // Val stops where the number ends and does not raise: "01005" reads as 1005 and "48001-A" as
    // 48001.
    p_lngValor =
        plataforma::CLng(plataforma::Variant(plataforma::Val(plataforma::Trim(v.Texto()))));
  } else {
    p_lngValor = plataforma::CLng(v);
  }
}

void clsMemoria::LeerCampo(const std::string& p_strEntidad, const std::string& p_strCampo,
                           plataforma::Currency& p_curValor,
                           const plataforma::Collection& p_colRegistro) const {
  // Stricter than the integer reading: a text that is not wholly a number raises, and a blank one
  // gives 0.
  p_curValor = plataforma::CCur(Numero(Valor(p_strEntidad, p_strCampo, p_colRegistro)));
}

void clsMemoria::LeerCampo(const std::string& p_strEntidad, const std::string& p_strCampo,
                           plataforma::Variant& p_varValor,
                           const plataforma::Collection& p_colRegistro) const {
  p_varValor = Valor(p_strEntidad, p_strCampo, p_colRegistro);
}

void clsMemoria::EscribirCampo(const std::string& p_strEntidad, const std::string& p_strCampo,
                               const plataforma::Variant& p_varValor,
                               plataforma::Collection& p_colRegistro) const {
  const Campo& c = DefCampo(p_strEntidad, p_strCampo);
  // Converted before the record is touched, so a value that raises leaves the old one in place.
  plataforma::Variant nuevo = Convertir(c, p_varValor);
  if (p_colRegistro.Contiene(c.strNombre)) {
    p_colRegistro.Item(plataforma::Variant(c.strNombre)) = nuevo;
  } else {
    p_colRegistro.Add(nuevo, plataforma::Variant(c.strNombre));
  }
}

bool clsMemoria::booCampoVacio(const std::string& p_strEntidad, const std::string& p_strCampo,
                               const plataforma::Collection& p_colRegistro) const {
  const plataforma::Variant& v = Valor(p_strEntidad, p_strCampo, p_colRegistro);
  if (EsBlanco(v)) return true;
  // Any text that is not blank counts as filled, even "0"; only a field held as a number is empty
  // at 0.
  if (v.EsTexto()) return false;
  return plataforma::CDbl(v) == 0.0;
}

void clsMemoria::ListaCamposObligatorios(const std::string& p_strEntidad,
                                         plataforma::Collection& p_colNombres) const {
  for (const Campo& c : Campos(p_strEntidad)) {
    // Added without a key, so the lists of several entities can be gathered in one collection even
    // when they share field names.
    if (c.booObligatorio) p_colNombres.Add(plataforma::Variant(c.strNombre));
  }
}

std::string clsMemoria::strPantallaCampo(const std::string& p_strEntidad,
                                         const std::string& p_strCampo) const {
  return DefCampo(p_strEntidad, p_strCampo).strPantalla;
}

std::string clsMemoria::strTipoCampo(const std::string& p_strEntidad,
                                     const std::string& p_strCampo) const {
  return DefCampo(p_strEntidad, p_strCampo).strTipo;
}

std::string clsMemoria::strEtiquetaCampo(const std::string& p_strEntidad,
                                         const std::string& p_strCampo,
                                         const std::string& p_strIdioma) const {
  const Campo& c = DefCampo(p_strEntidad, p_strCampo);
  // The comparison is exact: a lower-case "e" gets the Spanish label.
  return p_strIdioma == "E" ? c.strEtiquetaEUS : c.strEtiquetaCAS;
}

void clsMemoria::CargarValoresImpresion(const plataforma::Collection& p_colRegistro,
                                        const std::string& p_strEntidad,
                                        plataforma::Collection& p_colValores, bool) const {
  for (const Campo& c : Campos(p_strEntidad)) {
    // A print number of 0 or less marks a field that is not printed.
    if (c.lngClaveImpresion <= 0) continue;
    const plataforma::Variant& v = Valor(p_strEntidad, c.strNombre, p_colRegistro);
    std::string texto;
    if (c.strTipo == "TEXTO") {
      // A text goes out as stored, even when it is only spaces.
      texto = TextoSinNulo(v);
    } else if (!booCampoVacio(p_strEntidad, c.strNombre, p_colRegistro)) {
      // A 0 skips this and leaves the text "", but its key is still added below, so the printout
      // finds a blank value and not a missing one. An amount of 12.5 gives "12,50" where the
      // decimal separator is a comma.
      texto = c.strTipo == "IMPORTE" ? ImporteImpreso(plataforma::CCur(v)) : TextoSinNulo(v);
    }
    std::string clave = "K_" + std::to_string(c.lngClaveImpresion);
    // A key can be held only once, so the old value is removed before the new one is added. When
    // two printed fields share a number, say 7, the later one stays under "K_7", also across calls
    // for different entities.
    if (p_colValores.Contiene(clave)) p_colValores.Remove(plataforma::Variant(clave));
    p_colValores.Add(plataforma::Variant(texto), plataforma::Variant(clave));
  }
}

}  // namespace QZTramites
