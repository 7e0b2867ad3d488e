/*
 * Drives one clsRequerimiento from its taxpayer data to a PDF and checks the result.
 * RecorrerTramite sets up the folders and environment variables first, then fills the object and
 * calls its MostrarRequerimiento. Without a display, a ConductorPrueba passes the forms shown to
 * Usuario::Actuar, whose clicks on the hub open the step windows while the hub's own handler is
 * still running. Usuario and CajasDelRecorrido only collect what happened. The verdict comes after
 * the windows have closed, from their flags and from the PDFs that are new in the folder.
 */
#include "host/RecorridoTramite.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <vector>

#include "plataforma/Conversiones.h"
#include "plataforma/Despacho.h"
#include "plataforma/MsgBox.h"
#include "plataforma/Rutas.h"
#include "plataforma/Sistema.h"
#include "plataforma/Variant.h"
#include "plataforma/formas/ComboBox.h"
#include "plataforma/formas/Control.h"
#include "plataforma/formas/FlexGrid.h"
#include "plataforma/formas/Form.h"
#include "plataforma/impresora/AplicacionQt.h"
#include "plataforma/impresora/ServicioImpresion.h"
#include "tramites/Fabrica.h"
#include "tramites/tramite/clsRequerimiento.h"

namespace {

namespace fs = std::filesystem;
namespace pf = plataforma;
using pf::Variant;
using pf::formas::Control;
using pf::formas::Form;

// The letter is the check letter of a Spanish NIF: 11111111 modulo 23 is 18, which gives H.
// Another number needs its letter worked out again.
constexpr const char* kNIF = "11111111H";
constexpr int kLineasAlegacion = 30;
// The hub's buttons of an answer to a requirement.
constexpr int16_t kCabecera = 0;
constexpr int16_t kPersonas = 1;
constexpr int16_t kAlegaciones = 2;
constexpr int16_t kDocumentacion = 3;
constexpr int16_t kImprimir = 4;
constexpr int16_t kSalir = 5;
constexpr int16_t kLista = 6;

// Returns false in all cases, so a caller can return it directly or assign it to its success flag.
bool Fallo(const std::string& texto) {
  std::cerr << "qzhost: " << texto << "\n";
  return false;
}

// A variable already in the environment wins, even one set to an empty text, because only a null
// from getenv counts as missing.
void PonerSiFalta(const char* variable, const std::string& valor) {
  if (std::getenv(variable) == nullptr) ::setenv(variable, valor.c_str(), 1);
}

// The procedure data of the work folder: a copy of the one beside the
// library, made once, so that the procedures stored stay with the work.
bool PrepararDatos(const std::string& carpeta) {
  if (std::getenv("QZ_CARPETA_TRAMITES") != nullptr) return true;
  // The address of a function of the library tells CarpetaModulo which module's folder to look
  // for.
  const fs::path origen =
      fs::path(pf::RutaLocal(pf::CarpetaModulo(
          reinterpret_cast<const void*>(&QZTramites_CrearObjeto), "QZ_CARPETA_TRAMITES"))) /
      "_WJ";
  const fs::path destino = fs::path(carpeta) / "_WJ";
  std::error_code error;
  // An existing _WJ is left as it is: copying over it would replace the procedures stored by
  // earlier runs.
  if (!fs::exists(destino)) {
    // With an error_code the copy reports its failure here instead of throwing, so the road can
    // end with false and a reason.
    fs::copy(origen, destino, fs::copy_options::recursive, error);
    if (error)
      return Fallo("no se han podido copiar los datos del trámite de " + origen.string() + ": " +
                   error.message());
    std::cout << "Datos del trámite copiados en " << destino.string() << "\n";
  }
  ::setenv("QZ_CARPETA_TRAMITES", carpeta.c_str(), 1);
  return true;
}

// Looks only at the folder's own entries, not at subfolders, and the extension must be lower case:
// "a.PDF" is not counted. The result is a set so that one listing can be checked against another.
std::set<fs::path> Pdfs(const std::string& carpeta) {
  std::set<fs::path> pdfs;
  for (const auto& e : fs::directory_iterator(carpeta)) {
    if (e.path().extension() == ".pdf") pdfs.insert(e.path());
  }
  return pdfs;
}

// The line break goes before each line but the first, so 30 lines carry 29 breaks and the text
// does not end in an empty line.
std::string Alegacion() {
  std::string texto;
  for (int i = 1; i <= kLineasAlegacion; ++i) {
    texto += (i > 1 ? "\r\n" : "") + std::string("Alegación ") + std::to_string(i) +
             ": el importe requerido ya fue ingresado en plazo.";
  }
  return texto;
}

// Every box the component shows during the driven road is a step that
// failed; it is written out and counted.
class CajasDelRecorrido : public pf::PresentadorMensajes {
 public:
  // Answers OK at once, since without a display nobody could close the box and the road would wait
  // on it.
  int32_t Mostrar(const std::string& texto, int32_t, const std::string& titulo) override {
    std::cout << "Mensaje \"" << titulo << "\": " << texto << "\n";
    ++cajas;
    return pf::vbOK;
  }
  int cajas = 0;
};

// The user of the driven road: acts on each window by its name and its
// controls' names, as a person following the road would.
class Usuario {
 public:
  // Keeps a reference, so the procedure must outlive this object.
  explicit Usuario(QZTramites::clsRequerimiento& tramite) : tramite_(tramite) {}

  // May be entered again before it returns: a click made for the hub shows a step window, which
  // comes back here. A window with another name is left untouched.
  void Actuar(Form& f) {
    const std::string& nombre = f.Name();
    if (nombre == "F_REQUER") {
      Centro(f);
    } else if (nombre == "F_CAB_REQ") {
      Escribir(f.Control_("txt", 2), "R-2024/118");
      Aceptar(f, "Paso de los datos del requerimiento");
    } else if (nombre == "F_PERSONAS") {
      Aceptar(f, "Paso del contribuyente y el representante");
    } else if (nombre == "F_ALEG_DOCU") {
      // The allegation and the documentation share this window name; what is typed is whatever
      // Centro put in texto_ before pressing the button.
      Escribir(f.Control_("txtMemo", 0), texto_);
      Aceptar(f, "Paso " + f.Caption());
    } else if (nombre == "F_LISTA") {
      Lista(f);
    } else if (nombre == "F_IMPRESORA") {
      Impresion(f);
    }
  }

  // Starts true and is only ever set to false, so a later step that succeeds cannot hide an
  // earlier failure.
  bool booCorrecto = true;
  // Stays 0 until the hub has come back from the list.
  int32_t lngReabierto = 0;

 private:
  // Presses the hub's buttons in working order. Each text is set before its button, because the
  // window that types it is handled during the click. The list comes after the steps that save,
  // and leaving comes last.
  void Centro(Form& f) {
    std::cout << "Ventana del trámite abierta: " << f.Caption() << ", trámite "
              << tramite_.lngSecuencia() << "\n";
    Pulsar(f, kCabecera);
    Pulsar(f, kPersonas);
    texto_ = Alegacion();
    Pulsar(f, kAlegaciones);
    texto_ = "Copia del requerimiento y justificante del ingreso.";
    Pulsar(f, kDocumentacion);
    Pulsar(f, kLista);
    // The number is asked of the window by name, not of tramite_, so that the final check compares
    // two separate sources.
    lngReabierto = pf::CLng(pf::LeerMiembro(Variant(f.Referencia(&f)), "lngSecuencia"));
    Pulsar(f, kImprimir);
    Pulsar(f, kSalir);
  }

  // A disabled button is recorded as a failure and skipped; the road still goes on to the next
  // one.
  void Pulsar(Form& f, int16_t boton) {
    Control& c = f.Control_("cmd", boton);
    if (!c.Enabled()) {
      booCorrecto = Fallo("el botón " + std::to_string(boton) +
                          " de la ventana del trámite no se puede usar");
      return;
    }
    c.Clic();
  }

  // Aceptar closes a step that saved; one still open did not.
  void Aceptar(Form& f, const std::string& paso) {
    f.Control_("cmd", 0).Clic();
    if (f.Loaded() && f.Visible()) {
      booCorrecto = Fallo(paso + " no se ha aceptado");
      // The second button is pressed so that a refused step does not stay open and hold up the
      // rest of the road.
      f.Control_("cmd", 1).Clic();
      return;
    }
    std::cout << paso << " aceptado\n";
  }

  void Lista(Form& f) {
    auto* grid = dynamic_cast<pf::formas::FlexGrid*>(&f.Control_("grdLista"));
    const std::string numero = std::to_string(tramite_.lngSecuencia());
    // Row 0 is skipped as the heading. A control that is not a FlexGrid gives a null pointer,
    // which skips the loop and ends in the failure below.
    for (int32_t r = 1; grid != nullptr && r < grid->Rows(); ++r) {
      if (grid->TextMatrix(r, 8) != numero) continue;
      grid->ClicCelda(r, 1);
      f.Control_("cmd", 2).Clic();
      std::cout << "Trámite " << numero << " abierto de nuevo desde la lista de " << kNIF << "\n";
      return;
    }
    booCorrecto = Fallo("el trámite " + numero + " no está en la lista");
  }

  void Impresion(Form& f) {
    Escribir(f.Control_("txt", 0), "BILBAO");
    if (auto* impresoras = dynamic_cast<pf::formas::ComboBox*>(&f.Control_("cboImpresoras"))) {
      // The PDF printer is looked up by its name, as its position depends on the printers listed.
      for (int32_t i = 0; i < impresoras->ListCount(); ++i) {
        if (impresoras->List(i) == pf::kImpresoraPdf) impresoras->ListIndex(i);
      }
    }
    f.Control_("Cmd", 0).Clic();
    std::cout << "Opciones de impresión aceptadas: BILBAO, " << pf::kImpresoraPdf << "\n";
  }

  // Sets the text through the by-name call, so it serves different kinds of control without a cast
  // to each.
  static void Escribir(Control& c, const std::string& texto) {
    pf::Argumentos sinArgumentos;
    c.Invocar("Text", pf::Invocacion::Let, sinArgumentos, Variant(texto));
  }

  QZTramites::clsRequerimiento& tramite_;
  std::string texto_;
};

// Must run before the windows are shown: the driven road accepts the persons step without typing
// anything in it.
void DatosDelContribuyente(QZTramites::clsRequerimiento& tramite) {
  tramite.strOrgano("Hacienda Foral de Bizkaia");
  tramite.colConceptos()->Add(Variant("Modelo 130 - Pago fraccionado IRPF"));
  tramite.AsignarNIF(false, kNIF);
  tramite.AsignarNombre(false, "ZUBIRI ETXEBERRIA, MIREN");
  tramite.AsignarDomicilio(false, "Calle Mayor");
  tramite.AsignarNumero(false, "7");
  tramite.AsignarCPO(false, "48001");
  tramite.AsignarMunicipio(false, "Bilbao");
  tramite.AsignarProvincia(false, "Bizkaia");
}

}  // namespace

bool RecorrerTramite(const std::string& carpeta) {
  std::cout << "\nContestación a un requerimiento\n";
  // Without a display the windows are made offscreen and driven below.
  const bool pantalla = pf::qt::HayPantalla();
  if (!PrepararDatos(carpeta)) return false;
  PonerSiFalta("QZ_PDFDIR", carpeta);
  PonerSiFalta("QZ_WINDIR", carpeta);

  auto tramite = std::make_shared<QZTramites::clsRequerimiento>();
  DatosDelContribuyente(*tramite);
  if (pantalla) {
    // With a display the result is true once the user closes the window; neither the steps nor a
    // PDF are checked.
    tramite->MostrarRequerimiento("CAS", "130", false);
    std::cout << "Trámite " << tramite->lngSecuencia() << " cerrado por el usuario\n";
    return true;
  }

  // Listed before the road starts, so that a PDF left by an earlier run is not taken for this
  // one's.
  const std::set<fs::path> antes = Pdfs(carpeta);
  auto cajas = std::make_shared<CajasDelRecorrido>();
  auto anterior = pf::EstablecerPresentador(cajas);
  Usuario usuario(*tramite);
  {
    // The block limits the conductor's life to this call, so it is gone before the previous
    // message presenter is put back.
    pf::formas::ConductorPrueba conductor([&](Form& f) { usuario.Actuar(f); });
    tramite->MostrarRequerimiento("CAS", "130", false);
  }
  pf::EstablecerPresentador(anterior);

  bool correcto = usuario.booCorrecto;
  if (cajas->cajas > 0)
    correcto =
        Fallo("el trámite ha mostrado " + std::to_string(cajas->cajas) + " cajas de mensaje");
  // Equality alone is not enough: if nothing was saved or reopened, both numbers could be 0 and
  // would match.
  if (usuario.lngReabierto != tramite->lngSecuencia() || tramite->lngSecuencia() <= 0)
    correcto = Fallo("el trámite abierto de nuevo no es el que se guardó");
  // The document is named after its procedure; another run on the same
  // folder prints its own procedure under its own number.
  const std::string documento =
      "Contestación a Requerimiento " + std::to_string(tramite->lngSecuencia());
  std::vector<fs::path> nuevos;
  for (const fs::path& p : Pdfs(carpeta)) {
    const std::string nombre = p.stem().string();
    // For procedure 12 this takes a name ending in "12" or continuing "12 (2)", but not "123",
    // because a longer name must go on with a space and a parenthesis.
    const bool suyo = nombre == documento || nombre.rfind(documento + " (", 0) == 0;
    if (suyo && antes.count(p) == 0) nuevos.push_back(p);
  }
  // The size is read only when there is exactly one file, and an empty one counts as not printed.
  if (nuevos.size() != 1 || fs::file_size(nuevos[0]) == 0)
    return Fallo("el documento no se ha impreso en un único fichero PDF");
  std::cout << "Documento impreso: " << nuevos[0].string() << "\n";
  // A good PDF does not make up for a failure recorded earlier.
  return correcto;
}
