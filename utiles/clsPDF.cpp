#include "utiles/clsPDF.h"

#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/Ficheros.h"
#include "utiles/clsCompresorPkware.h"
#include "utiles/clsFicTemporal.h"
#include "utiles/interno/CodificadorPdf417.h"

namespace QZUtiles {

namespace {

constexpr const char* kClase = "clsPDF";

constexpr int16_t kErrorDimension = 10;
constexpr int16_t kErrorFilasColumnas = 20;
constexpr int16_t kErrorCorreccion = 30;
constexpr int16_t kErrorDemasiadosBloques = 30;
constexpr int16_t kErrorSinComprimido = 40;
constexpr int16_t kErrorEjecucion = 200;

// Error-correction percentage and image output of the encoder.
constexpr int16_t kPorcentajeCorreccion = 10;
constexpr int32_t kSalidaDib = 0x00640001;

void BorrarSinErrores(const std::string& ruta) {
  if (ruta.empty()) return;
  plataforma::Ignorar([&] { plataforma::Kill(ruta); });
}

}  // namespace

clsPDF::clsPDF() : bloques_(1), codificador_(std::make_unique<interno::CodificadorPdf417>()) {}

clsPDF::~clsPDF() {
  if (booGenerado_) Borrar();
  // The compressed copy is private to this object: one still on the disk
  // (never used, or left by a failed compression) goes with it.
  if (booIniciado_ && !booComprimidoBorrado_) BorrarComprimido();
  compresor_.reset();
}

bool clsPDF::booGenerar() {
  const auto generar = [&] {
    Reiniciar();
    if (!booIniciado_) return false;
    if (booComprimidoBorrado_ || strNF_Comprimido_.empty()) {
      strNF_Comprimido_ = strNuevoComprimido();
      booComprimidoBorrado_ = false;
    }
    compresor_ = std::make_shared<clsCompresorPkware>();
    if (compresor_->bPKWCompress(strNF_Origen_, strNF_Comprimido_)) {
      if (booConfigurarSimbolo() && booCodificarBloques()) booGenerado_ = true;
      BorrarComprimido();
    }
    compresor_.reset();
    intContador_ = 0;
    return booGenerado_;
  };
  return plataforma::Atrapar(kClase, "booGenerar", false, generar, [&] {
    plataforma::MostrarDescripcionEnCurso("Generar PDF");
    intError_ = kErrorEjecucion;
    compresor_.reset();
  });
}

void clsPDF::Borrar() {
  if (booIniciado_) BorrarComprimido();
  if (booBorrarBMPsCreados_) {
    for (int16_t i = 1; i <= intNum_Bloques_ && i <= static_cast<int16_t>(bloques_.size()); ++i) {
      BorrarSinErrores(bloques_[i - 1]);
      bloques_[i - 1].clear();
    }
  }
  Reiniciar();
}

plataforma::Variant clsPDF::strNF_Bloque(int16_t p_intInd) const {
  if (p_intInd < 1 || p_intInd > intNum_Bloques_) return plataforma::Variant();
  return plataforma::Variant(bloques_[p_intInd - 1]);
}

void clsPDF::strNF_Origen(const std::string& valor) {
  const auto asignar = [&] {
    strNF_Origen_ = plataforma::Trim(valor);
    if (strNF_Origen_.empty()) return;
    Borrar();
    strNF_Comprimido_ = strNuevoComprimido();
    booComprimidoBorrado_ = false;
    booIniciado_ = true;
  };
  plataforma::Ejecutar(kClase, "Let_strNF_Origen", asignar,
                       [] { plataforma::MostrarDescripcionEnCurso("NF_ORIGEN"); });
}

bool clsPDF::booConfigurarSimbolo() {
  return plataforma::Atrapar(kClase, "booConfigurarSimbolo", false, [&] {
    if (codificador_->PDFSetDimType(0) == 0) {
      intError_ = kErrorDimension;
      return false;
    }
    if (codificador_->PDFSetRowCol(intFormato_, 0) == 0) {
      intError_ = kErrorFilasColumnas;
      return false;
    }
    if (codificador_->PDFSetECCPercent(kPorcentajeCorreccion) == 0) {
      intError_ = kErrorCorreccion;
      return false;
    }
    return true;
  });
}

// One counting pass tells how many symbols the file needs; the limit is
// checked before any image is made, then the file is encoded from its start.
bool clsPDF::booCodificarBloques() {
  if (!booIniciado_) return false;
  bool resultado = false;
  interno::RegistroObjeto origen;
  interno::RegistroObjeto destino;
  plataforma::Ejecutar(
      kClase, "booCodificarBloques",
      [&] {
        codificador_->MPDFEnable();
        codificador_->MPDFBlockCount(-1);
        if (strNF_Comprimido_.empty()) {
          intError_ = kErrorSinComprimido;
        } else {
          codificador_->MakeFilenameObject(origen, 1, strNF_Comprimido_);
          codificador_->PDFEncode(origen, 0);
          // The count goes into a 16-bit number: one that does not fit is an
          // overflow (a run-time failure), never a count cut to its low bits.
          const int16_t bloques =
              plataforma::CInt(plataforma::Variant(codificador_->MPDFQueryBlockCount()));
          codificador_->PDFAbort(origen);
          if (bloques > intNum_Maximo_Bloques_) {
            intError_ = kErrorDemasiadosBloques;
          } else {
            int16_t ultimo = codificador_->MakeFilenameObject(origen, 1, strNF_Comprimido_);
            if (codificador_->PDFOutputAsDIBFile(kSalidaDib, 0) == 1) {
              resultado = booCodificarCadaBloque(origen, destino, bloques, ultimo);
            }
            if (ultimo < 0) intError_ = kErrorFilasColumnas;
          }
        }
      },
      [&] { intError_ = kErrorEjecucion; });
  codificador_->PDFAbort(destino);
  codificador_->PDFAbort(origen);
  return resultado;
}

// Encodes the symbols one by one, each into a new temporary image file. The
// run succeeds only when every block's image was written: the first failed
// block ends it.
bool clsPDF::booCodificarCadaBloque(interno::RegistroObjeto& origen,
                                    interno::RegistroObjeto& destino, int16_t bloques,
                                    int16_t& ultimoResultado) {
  for (int16_t i = 1; i <= bloques; ++i) {
    intNum_Bloques_ = i;
    bloques_.resize(i);
    bloques_[i - 1].clear();
    ultimoResultado = codificador_->PDFEncode(origen, 0);
    if (ultimoResultado <= 0) return false;
    bloques_[i - 1] = std::make_shared<clsFicTemporal>()->strCrear();
    int32_t reservado = 0;
    if (codificador_->MakeFilenameObject(destino, 2, bloques_[i - 1]) != 1 ||
        codificador_->PDFMakeImage(destino, reservado) != 0) {
      return false;
    }
  }
  return bloques > 0;
}

void clsPDF::Reiniciar() {
  intNum_Bloques_ = 0;
  bloques_.assign(1, std::string());
  intContador_ = 0;
  booGenerado_ = false;
}

void clsPDF::BorrarComprimido() {
  BorrarSinErrores(strNF_Comprimido_);
  booComprimidoBorrado_ = true;
}

std::string clsPDF::strNuevoComprimido() { return std::make_shared<clsFicTemporal>()->strCrear(); }

}  // namespace QZUtiles
