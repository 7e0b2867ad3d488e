#pragma once

#include <string>

#include "plataforma/Collection.h"
#include "plataforma/Objeto.h"
#include "tramites/Exporta.h"

namespace QZTRAMITES_API QZTramites {

// The validation rules of the three procedures. Each rule reads the memory
// record through the context's memory object, and when the data fail it
// appends one error item (COD, OBJ, CMP1, CMP2, TIP) to the caller's list,
// names the failing field in p_strProp and answers False. A rule that hits
// a run-time failure shows it in an information box under its own title,
// appends its item all the same and answers False. Holds no state.
class clsValidaciones : public plataforma::Objeto {
 public:
  bool booCamposObligatorios(const std::string& p_strObjeto, std::string& p_strProp,
                             const std::string& p_strForm, plataforma::Collection& p_colDatos,
                             plataforma::Collection& p_colErrores);
  bool booCampoObligatorio(const std::string& p_strObjeto, std::string& p_strProp,
                           plataforma::Collection& p_colDatos,
                           plataforma::Collection& p_colErrores);
  bool booNIF_Correcto(const std::string& p_strObjeto, std::string& p_strProp,
                       plataforma::Collection& p_colDatos, plataforma::Collection& p_colErrores,
                       bool p_booContribuyente);
  bool booDatosBancarios_Correctos(const std::string& p_strObjeto, std::string& p_strProp,
                                   plataforma::Collection& p_colDatos,
                                   plataforma::Collection& p_colErrores);
  bool booAlegDocRellenas(const std::string& p_strObjeto, std::string& p_strProp,
                          plataforma::Collection& p_colDatos, plataforma::Collection& p_colErrores);
  bool booDatosRepresentanteCorrectos(const std::string& p_strObjeto, std::string& p_strProp,
                                      plataforma::Collection& p_colDatos,
                                      plataforma::Collection& p_colErrores);
  bool booActoRecurrido(std::string& p_strProp, plataforma::Collection& p_colDatos,
                        plataforma::Collection& p_colErrores);
  bool booGarantia(std::string& p_strProp, plataforma::Collection& p_colDatos,
                   plataforma::Collection& p_colErrores);

 private:
  void AnadirError(int32_t p_lngCodigo, const std::string& p_strObjeto,
                   const std::string& p_strTipo, plataforma::Collection& p_colErrores,
                   const std::string& p_strCampo1 = "", const std::string& p_strCampo2 = "");
  bool booCampoRepresentanteVacio(const std::string& p_strCampo, const std::string& p_strObjeto,
                                  plataforma::Collection& p_colDatos,
                                  plataforma::Collection& p_colErrores);
  bool booExisteDatoRepresentante(const std::string& p_strObjeto, const std::string& p_strPrefijo,
                                  plataforma::Collection& p_colDatos);
};

}  // namespace QZTramites
