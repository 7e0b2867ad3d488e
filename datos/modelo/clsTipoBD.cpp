#include "datos/modelo/clsTipoBD.h"

#include "base/FuncionesBasicas.h"
#include "datos/modelo/interno/FormaX.h"
#include "datos/modelo/interno/LiteralSQL.h"
#include "plataforma/Cadenas.h"
#include "plataforma/ErrorVB.h"

namespace QZDatos {

std::string clsTipoBD::strXtoSQLValor(const std::string& p_strXValor) const {
  std::string texto = p_strXValor;
  const bool numeroConDecimales = strClave_ == "ND" || strClave_ == "NB";
  if (numeroConDecimales) {
    const size_t coma = texto.find(',');
    if (coma != std::string::npos) texto[coma] = '.';
  }
  if (QZBase::FuncionesBasicas::booStrVacio(texto)) return "NULL";
  if (strClave_ == "TX") return interno::LiteralTexto(texto);
  if (numeroConDecimales || strClave_ == "NE") {
    // Only a number goes into the statement as it stands: anything else
    // would be pasted into the SQL text unquoted.
    std::string numero = plataforma::Trim(texto);
    if (!interno::EsNumeroSQL(numero)) plataforma::Raise(plataforma::vbErrTipos);
    return numero;
  }
  plataforma::Raise(plataforma::vbErrTipos, "", "Error: tipo " + strClave_);
}

}  // namespace QZDatos
