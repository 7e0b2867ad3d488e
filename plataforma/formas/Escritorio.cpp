/*
 * Carries out desktop requests through Qt: opening links and asking for file names. Each request
 * first makes sure that the Qt application exists and then gives up if there is no display, so
 * callers must expect "no result" as well as a cancelled dialog. The implementation in use sits in
 * one shared pointer, which EstablecerEscritorio swaps and EscritorioActual reads.
 */
#include "plataforma/formas/Escritorio.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

#include "plataforma/Cadenas.h"
#include "plataforma/Rutas.h"
#include "plataforma/formas/interno/Global.h"
#include "plataforma/formas/interno/Ventana.h"
#include "plataforma/formas/interno/Vista.h"
#include "plataforma/impresora/AplicacionQt.h"

namespace plataforma::formas {

namespace {

// The object is created on first use, and the pointer is returned by reference so that
// EstablecerEscritorio can replace it in place.
std::shared_ptr<Escritorio>& EnVigor() {
  static std::shared_ptr<Escritorio> e = std::make_shared<Escritorio>();
  return e;
}

QString Filtros(const std::vector<Escritorio::Filtro>& filtros) {
  QStringList partes;
  for (const auto& f : filtros) {
    QString patron = interno::QTexto(f.patron);
    patron.replace(u';', u' ');
    partes << interno::QTexto(f.descripcion) + QStringLiteral(" (") + patron + QStringLiteral(")");
  }
  return partes.join(QStringLiteral(";;"));
}

// With no active form the dialog opens without a parent.
QWidget* Propietario() {
  Form* activa = interno::Global().activa;
  return activa != nullptr ? interno::VentanaDe(*activa) : nullptr;
}

// Either part may be empty: a folder alone opens there, a name alone is only proposed, and both
// are joined with "/".
QString Inicial(const Escritorio::Dialogo& d) {
  QString carpeta = interno::QTexto(d.carpeta.empty() ? std::string() : RutaLocal(d.carpeta));
  if (d.nombre.empty()) return carpeta;
  if (carpeta.isEmpty()) return interno::QTexto(d.nombre);
  return carpeta + QStringLiteral("/") + interno::QTexto(d.nombre);
}

}  // namespace

// rfind with position 0 tests only the start of the text. Trimming and lower-casing first make
// outer blanks and capitals irrelevant.
bool Escritorio::EnlacePermitido(const std::string& enlace) {
  const std::string minusculas = LCase(Trim(enlace));
  return minusculas.rfind("mailto:", 0) == 0 || minusculas.rfind("http://", 0) == 0 ||
         minusculas.rfind("https://", 0) == 0;
}

bool Escritorio::AbrirEnlace(const std::string& enlace) {
  // Other kinds of link are refused before Qt is started.
  if (!EnlacePermitido(enlace)) return false;
  qt::AsegurarAplicacion();
  if (!qt::HayPantalla()) return false;
  return QDesktopServices::openUrl(QUrl(interno::QTexto(Trim(enlace)), QUrl::TolerantMode));
}

std::optional<std::string> Escritorio::GuardarComo(const Dialogo& d) {
  qt::AsegurarAplicacion();
  if (!qt::HayPantalla()) return std::nullopt;
  // DontConfirmOverwrite leaves the question about replacing an existing file to the caller.
  const QString r =
      QFileDialog::getSaveFileName(Propietario(), interno::QTexto(d.titulo), Inicial(d),
                                   Filtros(d.filtros), nullptr, QFileDialog::DontConfirmOverwrite);
  if (r.isEmpty()) return std::nullopt;
  return interno::Texto(r);
}

std::optional<std::string> Escritorio::Abrir(const Dialogo& d) {
  qt::AsegurarAplicacion();
  if (!qt::HayPantalla()) return std::nullopt;
  const QString r = QFileDialog::getOpenFileName(Propietario(), interno::QTexto(d.titulo),
                                                 Inicial(d), Filtros(d.filtros));
  if (r.isEmpty()) return std::nullopt;
  return interno::Texto(r);
}

std::shared_ptr<Escritorio> EstablecerEscritorio(std::shared_ptr<Escritorio> escritorio) {
  if (!escritorio) escritorio = std::make_shared<Escritorio>();
  // After the swap the parameter holds the former desktop, so the caller can keep it and put it
  // back later.
  std::swap(EnVigor(), escritorio);
  return escritorio;
}

// The reference lasts only while some shared_ptr still owns that desktop; do not keep it across
// EstablecerEscritorio.
Escritorio& EscritorioActual() { return *EnVigor(); }

}  // namespace plataforma::formas
