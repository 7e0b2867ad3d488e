#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "plataforma/Collection.h"
#include "plataforma/Objeto.h"
#include "tramites/Exporta.h"

namespace QZTRAMITES_API QZTramites {

class clsConexion;
class clsMemoria;

// The access definitions of the procedures, read from DEF_ACCESOS and
// DEF_ACCESO_CAMPOS when bound to the connection: each maps the columns of
// one table to fields of one entity's memory record, with its key columns.
// The statements it builds are clsSentencia objects whose values come from
// the record; table and column names come only from the definitions. An
// unknown definition, a memory without the entity's record or a field the
// entity lacks raises.
class clsAccesos : public plataforma::Objeto {
 public:
  struct Item {
    std::string strColumna;
    std::string strCampo;
    bool booClave = false;
  };
  struct Definicion {
    std::string strNombre;
    std::string strEntidad;
    std::string strTabla;
    std::vector<Item> colItems;
  };

  // Reads the definitions through the connection; True when it read some.
  bool booConectar(std::shared_ptr<clsConexion>& p_objConexion);
  // Each puts the statement of the part at item 1 of p_colSentencias:
  // SELECT of every column by key, INSERT of every column, UPDATE of the
  // columns that are not key by key. True when built.
  bool booSQLSelect(const std::string& p_strDefinicion, plataforma::Collection& p_colMemoria,
                    const clsMemoria& p_objMemoria, plataforma::Collection& p_colSentencias) const;
  bool booSQLInsert(const std::string& p_strDefinicion, plataforma::Collection& p_colMemoria,
                    const clsMemoria& p_objMemoria, plataforma::Collection& p_colSentencias) const;
  bool booSQLUpdate(const std::string& p_strDefinicion, plataforma::Collection& p_colMemoria,
                    const clsMemoria& p_objMemoria, plataforma::Collection& p_colSentencias) const;
  // Copies a row of the part's SELECT (item n is column n) into the record.
  void CargarFila(const std::string& p_strDefinicion, const plataforma::Collection& p_colFila,
                  plataforma::Collection& p_colMemoria, const clsMemoria& p_objMemoria) const;
  const Definicion& DefAcceso(const std::string& p_strDefinicion) const;

 private:
  std::map<std::string, Definicion> definiciones_;  // keyed by the upper-cased name
};

}  // namespace QZTramites
