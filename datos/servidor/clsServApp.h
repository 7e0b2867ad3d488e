#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "datos/Exporta.h"
#include "plataforma/Collection.h"
#include "plataforma/Objeto.h"

namespace QZBase {
class clsColPropiedades;
}

namespace QZDatos::interno {
class clsCacheObjetos;
namespace CargaDefiniciones {
struct SubDefinicion;
}
}  // namespace QZDatos::interno

namespace QZDATOS_API QZDatos {

class clsConexionBD;
class clsDefAccesoBD;
class clsDefPantalla;
class clsDefRegistro;
class clsListaValores;
class clsTiposLista;
class clstablaValores;

// The application server: one per run, created by the host with
// std::make_shared. It owns the connection to the application database
// (objAppBD), the type catalogue, the languages and currencies with the
// current one of each, and the bounded cache of the definitions it builds
// from the metadata tables. Abrir and the definition loaders show their
// failures in a box titled "[ServApp]: " and the operation, record them
// (lngErrNum, strErrDes, strErrOrigen) and answer null; the message,
// language and currency members fail silently.
class clsServApp : public plataforma::Objeto, public std::enable_shared_from_this<clsServApp> {
 public:
  clsServApp();
  ~clsServApp() override;
  clsServApp(const clsServApp&) = delete;
  clsServApp& operator=(const clsServApp&) = delete;

  const std::shared_ptr<clsConexionBD>& objAppBD() const { return objAppBD_; }
  void objAppBD(std::shared_ptr<clsConexionBD> p_objAppBD) { objAppBD_ = std::move(p_objAppBD); }
  // The cache limit; 100 while unset.
  int32_t lngMaxNumObjetosCache() const;
  void lngMaxNumObjetosCache(const int32_t& p_lngMax);
  // Empties the cache, loads the type catalogue, the languages and the
  // currencies from objAppBD (opened by the host) and makes the first
  // language and currency current. A first language whose code is not made
  // of letters is refused (error 5 in the box) and not made current.
  void Abrir();
  // The record definition of that name, from the cache or the table; null
  // when the table has no rows for it. With p_booCargaRecursiva the record
  // definitions of its REG and LREG fields are cached too.
  std::shared_ptr<clsDefRegistro> objGetDefRegistro(
      const std::string& p_strNombre, bool p_booCargaRecursiva = false,
      const std::string& p_strDefRegTabla = "DefRegistros");
  // The access definition of that name; empty (and cached) when the table
  // has no rows for it.
  std::shared_ptr<clsDefAccesoBD> objGetDefAccesoBD(
      const std::string& p_strNombre, const std::string& p_strDefBDTabla = "DefAccesoBD");
  // The screen of that name with the column definitions of its grids, edit
  // grids and list views attached; empty when the table has no rows for it.
  std::shared_ptr<clsDefPantalla> objGetDefPantalla(
      const std::string& p_strNombre, const std::string& p_strDefPanTabla = "DefPantallas");
  // Column definitions: keyed collections of clsDefGridItem in row order;
  // empty when the table has no rows for the name.
  std::shared_ptr<plataforma::Collection> objGetDefGrid(
      const std::string& p_strNombre, const std::string& p_strDefGridTabla = "DefGrids");
  std::shared_ptr<plataforma::Collection> objGetDefEGrid(
      const std::string& p_strNombre, const std::string& p_strDefEGridTabla = "DefEGrids");
  std::shared_ptr<plataforma::Collection> objGetDefListView(
      const std::string& p_strNombre, const std::string& p_strDefGridTabla = "DefGrids");
  // The menus of that name (a keyed collection of keyed collections of
  // clsDefMenuItem); null when the table has no rows for it.
  std::shared_ptr<plataforma::Collection> objGetDefMenu(
      const std::string& p_strNombre, const std::string& p_strDefMenuTabla = "DefMenus");
  // The value list of that name in the current language; null when it has
  // no rows. Raises its failures to the caller.
  std::shared_ptr<clsListaValores> objGetListaValores(
      const std::string& p_strNombre, const std::string& p_strListasValoresTabla = "ListasValores",
      const bool& p_booCache = true);
  // A new code table of that name, bound to this server. Never fails.
  std::shared_ptr<clstablaValores> objTablaValores(const std::string& p_strNombre) noexcept;
  // The text of a message in the given language (the current one when
  // empty); "" when there is none or on any failure.
  std::string strMensaje(const std::string& p_strBloque, const std::string& p_strCodigo,
                         const std::string& p_strIdioma = "",
                         const std::string& p_strMensajeTabla = "Mensajes");
  // The texts of a block in the current language keyed by code, in code
  // order; null when none or on any failure.
  std::shared_ptr<plataforma::Collection> colMensajes(const std::string& p_strBloque);
  const std::shared_ptr<plataforma::Collection>& colMonedas() const { return colMonedas_; }
  // The current currency code; raises 91 before Abrir.
  std::string strMoneda() const;
  // Makes another currency current and gives its digits to the catalogue; a
  // code that is not loaded changes nothing.
  void strMoneda(const std::string& p_strMoneda);
  const std::shared_ptr<plataforma::Collection>& colIdiomas() const { return colIdiomas_; }
  const std::shared_ptr<QZBase::clsColPropiedades>& objIdioma() const { return objIdioma_; }
  // The current language code; raises 91 before Abrir.
  std::string strIdioma() const;
  // Makes another language current and clears the cache; the current code,
  // a code that is not loaded or one that is not made of letters changes
  // nothing.
  void strIdioma(const std::string& p_strIdioma);
  // Clears the cache, empties the catalogue and closes objAppBD.
  void Cerrar();
  int32_t lngErrNum() const { return lngErrNum_; }
  const std::string& strErrDes() const { return strErrDes_; }
  const std::string& strErrOrigen() const { return strErrOrigen_; }
  void ResetErr();

 private:
  template <class T>
  std::shared_ptr<T> objObjetoCache(const std::string& p_strClave) const;
  template <class T, class Leer, class Completar>
  std::shared_ptr<T> objDefinicion(std::initializer_list<std::string_view> p_clave,
                                   int32_t p_lngTipo,
                                   std::initializer_list<std::string_view> p_origen,
                                   const Leer& p_leer, const Completar& p_completar);
  std::shared_ptr<plataforma::Collection> Vista(const std::string& p_strSQL) const;
  void TratarError(const std::string& p_strOrigen);
  void CargarTipos();
  static std::shared_ptr<plataforma::Collection> Cargar(const plataforma::Collection& p_colFilas,
                                                        const char* p_strColumnaClave);
  std::shared_ptr<clsDefRegistro> LeerDefRegistro(const std::string& p_strNombre,
                                                  const std::string& p_strDefRegTabla);
  void CargarSubDefiniciones(const clsDefRegistro& p_objDefRegistro, const std::string& p_strNombre,
                             const std::string& p_strDefRegTabla);
  QZDATOS_INTERNO std::vector<interno::CargaDefiniciones::SubDefinicion> SubDefinicionesNuevas(
      const interno::CargaDefiniciones::SubDefinicion& p_sub);
  std::shared_ptr<clsListaValores> ListaDeTipo(const std::string& p_strNombre);
  void CerrarCatalogo();

  std::shared_ptr<clsConexionBD> objAppBD_;
  std::shared_ptr<clsTiposLista> objTiposLista_;
  std::unique_ptr<interno::clsCacheObjetos> objCache_;
  std::shared_ptr<plataforma::Collection> colIdiomas_;
  std::shared_ptr<QZBase::clsColPropiedades> objIdioma_;
  std::shared_ptr<plataforma::Collection> filaIdioma_;
  std::shared_ptr<plataforma::Collection> colMonedas_;
  std::shared_ptr<QZBase::clsColPropiedades> objMoneda_;
  std::shared_ptr<plataforma::Collection> filaMoneda_;
  int32_t lngErrNum_ = 0;
  std::string strErrDes_;
  std::string strErrOrigen_;
};

}  // namespace QZDatos
