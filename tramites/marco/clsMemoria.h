#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "plataforma/Collection.h"
#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"
#include "tramites/Exporta.h"

namespace QZTRAMITES_API QZTramites {

class clsConexion;

// The memory-record definitions of the procedures, read from DEF_CAMPOS when
// bound to the connection. A record is a keyed collection of the entity's
// fields, each a text (TEXTO), a 32-bit integer (ENTERO) or an amount
// (IMPORTE). An unknown entity or field, or a value that its field's type
// cannot take, raises.
class clsMemoria : public plataforma::Objeto {
 public:
  // The definition of one field.
  struct Campo {
    std::string strNombre;
    std::string strTipo;  // "TEXTO", "ENTERO" or "IMPORTE"
    int32_t lngLongitud = 0;
    bool booObligatorio = false;
    std::string strPantalla;
    std::string strEtiquetaCAS;
    std::string strEtiquetaEUS;
    int32_t lngClaveImpresion = 0;
  };

  // Reads the definitions through the connection; True when it read some.
  bool booConectar(std::shared_ptr<clsConexion>& p_objConexion);
  // Empties the collection and fills it with every field of the entity,
  // blank: "" for a text, 0 for a number or an amount.
  void NuevoRegistro(const std::string& p_strEntidad, plataforma::Collection& p_colRegistro) const;
  // Writes the field's value into the caller's variable, converted to it.
  void LeerCampo(const std::string& p_strEntidad, const std::string& p_strCampo,
                 std::string& p_strValor, const plataforma::Collection& p_colRegistro) const;
  void LeerCampo(const std::string& p_strEntidad, const std::string& p_strCampo,
                 int32_t& p_lngValor, const plataforma::Collection& p_colRegistro) const;
  void LeerCampo(const std::string& p_strEntidad, const std::string& p_strCampo,
                 plataforma::Currency& p_curValor,
                 const plataforma::Collection& p_colRegistro) const;
  void LeerCampo(const std::string& p_strEntidad, const std::string& p_strCampo,
                 plataforma::Variant& p_varValor,
                 const plataforma::Collection& p_colRegistro) const;
  // Stores the value, converted to the field's type. Line breaks of a text
  // are stored as CR LF whatever they came as; a null is a blank value.
  void EscribirCampo(const std::string& p_strEntidad, const std::string& p_strCampo,
                     const plataforma::Variant& p_varValor,
                     plataforma::Collection& p_colRegistro) const;
  // True when the field is blank (a text of spaces) or 0.
  bool booCampoVacio(const std::string& p_strEntidad, const std::string& p_strCampo,
                     const plataforma::Collection& p_colRegistro) const;
  // Appends the names of the entity's mandatory fields, in checking order.
  void ListaCamposObligatorios(const std::string& p_strEntidad,
                               plataforma::Collection& p_colNombres) const;
  std::string strPantallaCampo(const std::string& p_strEntidad,
                               const std::string& p_strCampo) const;
  // "TEXTO", "ENTERO" or "IMPORTE".
  std::string strTipoCampo(const std::string& p_strEntidad, const std::string& p_strCampo) const;
  // The field's label in the language ("E" Basque, anything else Spanish).
  std::string strEtiquetaCampo(const std::string& p_strEntidad, const std::string& p_strCampo,
                               const std::string& p_strIdioma) const;
  // Adds to p_colValores the print value of every printed field under
  // "K_" + its number, replacing one already there: texts as they are,
  // numbers as digits ("" for 0), amounts with two decimals.
  void CargarValoresImpresion(const plataforma::Collection& p_colRegistro,
                              const std::string& p_strEntidad, plataforma::Collection& p_colValores,
                              bool p_booMarcas) const;
  // The entity's fields in order (for the access definitions and screens).
  const std::vector<Campo>& Campos(const std::string& p_strEntidad) const;
  const Campo& DefCampo(const std::string& p_strEntidad, const std::string& p_strCampo) const;

 private:
  plataforma::Variant Convertir(const Campo& campo, const plataforma::Variant& valor) const;
  const plataforma::Variant& Valor(const std::string& entidad, const std::string& campo,
                                   const plataforma::Collection& registro) const;
  std::map<std::string, std::vector<Campo>> entidades_;  // keyed by the upper-cased entity
};

}  // namespace QZTramites
