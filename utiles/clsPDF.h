#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"
#include "utiles/Exporta.h"

namespace QZUtiles::interno {
class CodificadorPdf417;
struct RegistroObjeto;
}  // namespace QZUtiles::interno

namespace QZUTILES_API QZUtiles {

class clsCompresorPkware;

// Turns one file into barcode images: the file is compressed (PKWARE implode)
// into a private temporary file and its bytes encoded as PDF417 symbols, a
// Macro PDF417 sequence when it needs more than one, each written as a 1-bit
// BMP file into a new temporary file. Owns its encoder and the files it
// makes; releasing it after a successful run deletes them. Failures keep a
// code in intError; only unexpected run-time errors show a box.
class clsPDF : public plataforma::Objeto {
 public:
  static constexpr const char* CLSID = "{BA36BE92-162A-4DC7-BBB8-39222C6DD23A}";
  static constexpr const char* IID = "{F460D673-5F4A-4B8C-A720-3576BAAF37C3}";

  clsPDF();
  ~clsPDF() override;
  clsPDF(const clsPDF&) = delete;
  clsPDF& operator=(const clsPDF&) = delete;

  bool booBorrarBMPsCreados() const { return booBorrarBMPsCreados_; }
  void booBorrarBMPsCreados(bool valor) { booBorrarBMPsCreados_ = valor; }
  int16_t intFormato() const { return intFormato_; }
  void intFormato(int16_t valor) { intFormato_ = valor; }
  int16_t intNum_Maximo_Bloques() const { return intNum_Maximo_Bloques_; }
  int16_t intNum_Bloques() const { return intNum_Bloques_; }
  int16_t intError() const { return intError_; }
  int16_t intContador() const { return intContador_; }
  bool booGenerado() const { return booGenerado_; }
  bool booIniciado() const { return booIniciado_; }
  void intNum_Maximo_Bloques(int16_t valor) { intNum_Maximo_Bloques_ = valor; }
  void intContador(int16_t valor) { intContador_ = valor; }
  // Compresses the source and writes one image file per symbol; True when
  // every symbol's image was written. Needs a source set first.
  bool booGenerar();
  // Deletes the compressed copy and, when booBorrarBMPsCreados, the image
  // files of the last run; the source stays set.
  void Borrar();
  // The image file of block p_intInd (from 1), or Empty outside 1 to
  // intNum_Bloques.
  plataforma::Variant strNF_Bloque(int16_t p_intInd) const;
  std::string strNF_Origen() const { return strNF_Origen_; }
  // Sets the file to encode (trimmed); a non-blank one deletes the files of
  // the previous run and takes a new temporary file for the compressed copy.
  void strNF_Origen(const std::string& valor);

 private:
  bool booConfigurarSimbolo();
  bool booCodificarBloques();
  QZUTILES_INTERNO bool booCodificarCadaBloque(interno::RegistroObjeto& origen,
                                               interno::RegistroObjeto& destino, int16_t bloques,
                                               int16_t& ultimoResultado);
  void Reiniciar();
  void BorrarComprimido();
  std::string strNuevoComprimido();

  bool booBorrarBMPsCreados_ = true;
  int16_t intFormato_ = 58;
  int16_t intNum_Maximo_Bloques_ = 1;
  int16_t intNum_Bloques_ = 0;
  int16_t intError_ = 0;
  int16_t intContador_ = 0;
  bool booGenerado_ = false;
  bool booIniciado_ = false;
  std::string strNF_Origen_;
  std::string strNF_Comprimido_;
  // The compressed copy was deleted, so the next run takes a new file
  // instead of writing under a name that anyone could have taken since.
  bool booComprimidoBorrado_ = false;
  std::vector<std::string> bloques_;
  std::shared_ptr<clsCompresorPkware> compresor_;
  std::unique_ptr<interno::CodificadorPdf417> codificador_;
};

}  // namespace QZUtiles
