#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plataforma/Variant.h"

namespace plataforma::dao {
class Field;
class Recordset;
}  // namespace plataforma::dao

namespace QZDatos {
class clsAccesoBD;
class clsDefRegistro;
class clsDefRegistroItem;
class clsRegistro;
}  // namespace QZDatos

namespace QZDatos::interno {

// The columns of a record set matched once with the fields of a record
// definition through a query object's items, so that each row is copied
// without looking names up again. Items whose field the definition lacks
// are left out; a column the record set lacks is kept as missing.
class CopiaDeFila {
 public:
  CopiaDeFila(const clsDefRegistro* p_objDefinicion, const clsAccesoBD& p_objAccesoBD,
              const plataforma::dao::Recordset& p_rcsRecordSet);

  // Stores the current row into the record, item after item. A column that
  // is missing or a value that does not fit its field raises 13 with source
  // "[ConexionBD]" and description "Error cargando Campo=" name " Field="
  // column; the later items are then left unloaded.
  void Copiar(clsRegistro& p_objRegistro) const;
  // Does what Copiar does, moving each value that no other item reads out
  // of the record set instead of copying it; for a set that is read once,
  // row after row, and closed after.
  void Trasladar(clsRegistro& p_objRegistro) const;

 private:
  struct Paso {
    plataforma::Variant posicion;
    const clsDefRegistroItem* item;
    std::string campo;
    std::string columna;
    std::shared_ptr<plataforma::dao::Field> field;
    bool unico = false;  // no other item reads the column
  };
  template <class F>
  void Recorrer(clsRegistro& p_objRegistro, F&& copiarPaso) const;
  void CopiarPaso(clsRegistro& p_objRegistro, const Paso& paso) const;
  void TrasladarPaso(clsRegistro& p_objRegistro, const Paso& paso) const;

  const clsDefRegistro* definicion_;
  std::vector<Paso> pasos_;
};

}  // namespace QZDatos::interno
