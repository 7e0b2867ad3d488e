#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "declaracion/Exporta.h"
#include "plataforma/Collection.h"
#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"

namespace QZDECLARACION_API QZDeclaracion {

class clsValidacionNota;

// The report of a validation: the notes that the rules objects write, in the
// order written, each with or without a text key (compared without regard
// to case); notes are held by reference. The host creates it and may hand it
// to several rules objects in turn. The keyed collection's errors reach the
// caller: 457 for a key already present, 5 for a missing key, 9 for a
// position out of range. Shows no box.
class clsValidacionInforme : public plataforma::Objeto {
 public:
  // Appends the note itself (not a copy), under the key when it is not
  // empty (a key of blanks is a key).
  void Add(const std::shared_ptr<clsValidacionNota>& p_objNota, const std::string& p_strKey = "");
  // Creates a note with these values and appends it without a key; the tag
  // is kept, untrimmed, only when it holds more than blanks.
  void AddNota(const std::string& p_strEntidad, int16_t p_intRegistro,
               const std::string& p_strCampo, const std::string& p_strBloque,
               const std::string& p_strCodigo, const std::string& p_strTag = "");
  // Returns the note at a 1-based position (number) or under a key (text).
  std::shared_ptr<clsValidacionNota> Item(const plataforma::Variant& p_varIndexKey) const;
  int16_t intCount() const;
  // Removes the note at a position or under a key; later ones move up.
  void Remove(const plataforma::Variant& p_varIndexKey);
  // Returns the notes in order, for a for-each walk.
  std::vector<std::shared_ptr<clsValidacionNota>> NewEnum() const;

 private:
  plataforma::Collection colNotas_;
};

}  // namespace QZDeclaracion
