#include "host/FormNotaria.h"

#include "datos/servidor/clsDefPantalla.h"
#include "datos/servidor/clsServApp.h"
#include "pantallas/clsAgenteInterface.h"
#include "plataforma/Despacho.h"
#include "plataforma/formas/Picture.h"

namespace QZHost {

namespace {

using plataforma::Variant;
using plataforma::formas::Dibujo;
using plataforma::formas::Picture;

void AnadirImagen(plataforma::formas::ImageList& lista, const char* clave, Dibujo dibujo) {
  plataforma::Argumentos imagen{Variant(), Variant(clave), Variant(Picture::Dibujar(dibujo, 16))};
  lista.ListImages().Invocar("Add", plataforma::Invocacion::Metodo, imagen, {});
}

}  // namespace

FormNotaria::FormNotaria(std::shared_ptr<QZDatos::clsServApp> p_objSApp)
    : Form("frmNotaria"), objSApp_(std::move(p_objSApp)) {
  Width(6300);
  Height(2600);
  tlbBotonera->Move(0, 0, 6300, 450);
  for (int16_t i = 0; i < 3; ++i) {
    lblCampo(i).Move(120, 600 + i * 450, 1800, 300);
    txtCampo(i).Move(2040, 580 + i * 450, 3000, 330);
  }
  txtCampo(2).Width(600);
  cmdSiglas->Move(2700, 1480, 330, 330);
  cmdSiglas->Caption("...");
  for (int16_t i = 0; i < 5; ++i) mnuArchivo(i).MenuPadre(*mnuArchivoTop);
  mnuArchivoTop->Caption("&Archivo");
  mnuVerTop->Caption("&Ver");
  mnuVer(0).MenuPadre(*mnuVerTop);
  mnuVerNotaria->MenuPadre(*mnuVerTop);
  mnuVerNotaria->Caption("&Notaría");
  AnadirImagen(*imlBotones, "nuevo", Dibujo::Aplicacion);
  AnadirImagen(*imlBotones, "guardar", Dibujo::Informacion);
  AnadirImagen(*imlBotones, "imprimir", Dibujo::Impresora);
  cmdSiglas.Click = [this] { ElegirSiglas(); };
  mnuArchivo.Click = [this](int16_t i) { Ejecutar(mnuArchivo(i).Tag()); };
  tlbBotonera.ButtonClick = [this](int32_t i) { Ejecutar(tlbBotonera->Buttons().Item(i).Tag()); };
}

void FormNotaria::Form_Load() {
  auto agente = QZPantallas::clsAgenteInterface::Global();
  objDefPantalla_ = objSApp_->objGetDefPantalla("NOTARIA");
  agente->ItfConfigurarPantalla(Variant(shared_from_this()), objDefPantalla_, false);
  auto menu = objSApp_->objGetDefMenu("NOTARIA");
  agente->ItfConfigurarMenu(Variant(shared_from_this()), menu, kVista);
  agente->ItfConfigurarToolBar(Variant(Referencia(&*tlbBotonera)), menu, Variant(Referencia(&*imlBotones)), kVista);
}

void FormNotaria::ElegirSiglas() {
  bool descripcion = false;
  QZPantallas::clsAgenteInterface::Global()->ItfListarValores(Variant(shared_from_this()), objDefPantalla_, nullptr,
                                                              "txtCampo", 2, objSApp_, descripcion, nullptr,
                                                              intFilaSiglas_);
}

void FormNotaria::Ejecutar(const std::string& p_strAccion) {
  if (p_strAccion == "SALIR") Unload();
}

}  // namespace QZHost
