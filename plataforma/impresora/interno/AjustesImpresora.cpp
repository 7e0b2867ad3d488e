/*
 * Works out the printer code's margin and PDF folder from settings, falling back on defaults when
 * a setting is empty or, for the margin, unusable. Neither function keeps its answer, so each call
 * asks again.
 */
#include "plataforma/impresora/interno/AjustesImpresora.h"

#include <QStandardPaths>

#include <cstdlib>

#include "plataforma/Rutas.h"
#include "plataforma/Sistema.h"
#include "plataforma/impresora/AplicacionQt.h"

namespace plataforma::interno {

namespace {

constexpr double kMargenPorDefecto = 283;
constexpr long kMargenMaximo = 2000;

}  // namespace

double MargenImpresora() {
  std::string valor = Ajuste("QZ_MARGEN_IMPRESORA");
  if (valor.empty()) return kMargenPorDefecto;
  char* fin = nullptr;
  // On overflow strtol gives the largest or smallest long, which the range check refuses. "300"
  // gives 300, while "300mm" stops at the m and gives 283.
  long margen = std::strtol(valor.c_str(), &fin, 10);
  // A value that is not a whole number in range is ignored, not obeyed in part.
  if (*fin != '\0' || margen < 0 || margen > kMargenMaximo) return kMargenPorDefecto;
  return static_cast<double>(margen);
}

std::string CarpetaPdf() {
  std::string valor = Ajuste("QZ_PDFDIR");
  if (!valor.empty()) return RutaLocal(valor);
  qt::AsegurarAplicacion();
  QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documentos.isEmpty()) return documentos.toStdString();
  return Ajuste("HOME").empty() ? "/tmp" : Ajuste("HOME");
}

}  // namespace plataforma::interno
